// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessible_text.h"
#include "support/all_windows.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QtTest>

#include <memory>

using namespace kornblitz;

// Every control a user or a screen reader can reach, in every window, says
// what it is: its caption or a short German name.
class TestAccessibleNames : public QObject {
    Q_OBJECT

private slots:
    void everyControlOfEveryWindowIsNamed();
    void everyTextLabelOfEveryWindowIsReadByItsText();
};

namespace {

// Scroll bars and viewports that Qt builds inside a scroll area belong to it;
// the area itself carries the name. The controls of a window's content, which
// a scroll area holds on small screens, are controls of their own.
bool isPartOfAScrollArea(const QWidget* widget) {
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<const QScrollArea*>(parent);
            area && area->widget()->isAncestorOf(widget))
            return false;
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget);
}

}  // namespace

void TestAccessibleNames::everyControlOfEveryWindowIsNamed() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    int controls = 0;
    for (QWidget* window : all.list()) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!isControl(widget) || isPartOfAScrollArea(widget))
                continue;
            ++controls;
            QVERIFY2(
                !widget->accessibleName().trimmed().isEmpty(),
                qPrintable(window->metaObject()->className() + QStringLiteral(" ") + widget->objectName() +
                           QStringLiteral(" (") + widget->metaObject()->className() + QStringLiteral(")")));
        }
    }
    QVERIFY(controls > 300);
}

// A fixed name would hide what a label shows (a value, a status, a question)
// from a screen reader: it is read by its text, and its description says
// what it is. Labels that show a picture keep their name.
void TestAccessibleNames::everyTextLabelOfEveryWindowIsReadByItsText() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    int textLabels = 0;
    for (QWidget* window : all.list()) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            const QString where =
                window->metaObject()->className() + QStringLiteral(" ") + label->objectName();
            if (label->text().isEmpty()) {
                // Empty now: a picture (named) or a text still to come (described).
                QVERIFY2(testing::saysWhatItIs(label), qPrintable(where));
                continue;
            }
            ++textLabels;
            const QString fixedName = label->accessibleName();
            QVERIFY2(fixedName.isEmpty(), qPrintable(where + QStringLiteral(": fixed name ") + fixedName));
            QCOMPARE(testing::spokenName(label), label->text());
            QVERIFY2(!label->accessibleDescription().isEmpty(), qPrintable(where));
        }
    }
    QVERIFY(textLabels >= 8);
}

KORNBLITZ_WINDOW_TEST(TestAccessibleNames);

#include "tst_accessible_names.moc"
