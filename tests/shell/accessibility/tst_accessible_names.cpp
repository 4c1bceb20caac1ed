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
#include <QRegularExpression>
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
    void everyObjectNameIsCamelCase();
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

// Tests and the screen-reader scripts find controls by object name: one
// spelling (lower camel case, as Qt's own properties) keeps them guessable.
// Qt's inner parts ("qt_…") and unnamed helpers are left out.
void TestAccessibleNames::everyObjectNameIsCamelCase() {
    testing::FakeServices fakes;
    testing::AllWindows all(fakes.services);
    const QRegularExpression camelCase(QStringLiteral("^[a-z][A-Za-z0-9]*$"));
    int named = 0;
    QStringList otherwise;
    for (QWidget* window : all.list()) {
        QList<QObject*> objects = window->findChildren<QObject*>();
        objects.prepend(window);
        for (const QObject* object : objects) {
            const QString name = object->objectName();
            if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
                continue;
            ++named;
            if (!camelCase.match(name).hasMatch())
                otherwise << window->metaObject()->className() + QStringLiteral(": ") + name;
        }
    }
    QVERIFY2(otherwise.isEmpty(), qPrintable(otherwise.join(QStringLiteral(", "))));
    QVERIFY(named > 300);
}

KORNBLITZ_WINDOW_TEST(TestAccessibleNames);

#include "tst_accessible_names.moc"
