#include "shell/tform1.h"
#include "shell/tform3.h"
#include "shell/tform4.h"
#include "shell/tform5.h"
#include "shell/tform6.h"
#include "shell/tform7.h"
#include "shell/tpfaddialog1.h"
#include "support/fake_services.h"
#include "support/window_test_main.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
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
};

namespace {

// Scroll bars and viewports that Qt builds inside a scroll area belong to it;
// the area itself carries the name. The controls of a window's content, which
// a scroll area holds on small screens, are controls of their own.
bool isPartOfAScrollArea(const QWidget* widget) {
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<const QScrollArea*>(parent); area && area->widget()->isAncestorOf(widget))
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
    TForm4 splash(fakes.services);
    TForm1 main(fakes.services);
    TPfadDialog1 finder(fakes.services, main);
    TForm3 chooser(fakes.services, main);
    TForm5 backups(fakes.services, main);
    TForm6 voices(fakes.services, main);
    TForm7 addons(fakes.services, main);

    const QList<QWidget*> windows = {&splash, &main, &finder, &chooser, &backups, &voices, &addons};
    int controls = 0;
    for (QWidget* window : windows) {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!isControl(widget) || isPartOfAScrollArea(widget))
                continue;
            ++controls;
            QVERIFY2(!widget->accessibleName().trimmed().isEmpty(),
                     qPrintable(window->metaObject()->className() + QStringLiteral(" ") + widget->objectName() +
                                QStringLiteral(" (") + widget->metaObject()->className() + QStringLiteral(")")));
        }
    }
    QVERIFY(controls > 300);
}

KORNBLITZ_WINDOW_TEST(TestAccessibleNames);

#include "tst_accessible_names.moc"
