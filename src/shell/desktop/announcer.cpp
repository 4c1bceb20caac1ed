// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/announcer.h"

#include "shell/desktop/accessible_roles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace kornblitz {

namespace {

constexpr const char* kAnnouncementName = "announcement";
constexpr const char* kAnnouncesValueProperty = "kornblitzAnnouncesValue";

AnnouncementSink& sinkInUse() {
    static AnnouncementSink sink = nullptr;
    return sink;
}

QWidget* notificationOf(QWidget* window) {
    if (auto* made = window->findChild<QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly))
        return made;
    auto* notification = new QWidget(window);
    notification->setObjectName(kAnnouncementName);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setGeometry(0, 0, 1, 1);
    readAsNotification(notification);
    notification->hide();
    return notification;
}

}  // namespace

void announce(QWidget* where, const QString& text) {
    if (!where || text.isEmpty())
        return;
    QWidget* window = where->window();
    QWidget* notification = notificationOf(window);
    setNotificationText(notification, text);
    // A screen reader reads a notification as it shows; the same text twice
    // is read twice. The widget itself stays hidden, so that Qt's own events
    // of showing and hiding widgets never read it out of turn; the event is
    // sent here, even while no screen reader listens.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    if (AnnouncementSink sink = sinkInUse())
        sink(&shown);
    else
        QAccessible::updateAccessibility(&shown);
}

AnnouncementSink setAnnouncementSink(AnnouncementSink sink) { return std::exchange(sinkInUse(), sink); }

QString lastAnnouncement(const QWidget* window) {
    const auto* notification =
        window->findChild<const QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly);
    return notification ? notificationText(notification) : QString();
}

QString shownValue(const QWidget* box) {
    QString value;
    if (const auto* field = box->findChild<const QLineEdit*>())
        value = field->text();
    if (value.isEmpty()) {
        for (const QLabel* label : box->findChildren<const QLabel*>()) {
            if (!label->isHidden() && !label->text().isEmpty()) {
                value = label->text();
                break;
            }
        }
    }
    if (value.isEmpty()) {
        if (const auto* bar = box->findChild<const QScrollBar*>())
            value = QString::number(bar->value());
    }
    if (value.isEmpty()) {
        for (const QAbstractButton* button : box->findChildren<const QAbstractButton*>()) {
            if (button->isCheckable() && button->isChecked())
                return button->accessibleName().isEmpty() ? button->text() : button->accessibleName();
        }
    }
    if (value.isEmpty() && box->findChild<const QLineEdit*>())
        return QCoreApplication::translate("Announcer", "leer");
    return value;
}

void announceValuesAfterPresses(QWidget* window) {
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        // A scroll bar whose display shows its value in words (the speaker
        // type): a screen reader reads the number only, so the words follow.
        auto* bar = box->findChild<QScrollBar*>();
        if (bar && !bar->property(kAnnouncesValueProperty).toBool()) {
            bar->setProperty(kAnnouncesValueProperty, true);
            QObject::connect(bar, &QScrollBar::valueChanged, box, [box = QPointer<QGroupBox>(box), bar] {
                QTimer::singleShot(0, box, [box, bar] {
                    const QString value = box ? shownValue(box) : QString();
                    if (!value.isEmpty() && value != QString::number(bar->value()))
                        announce(box, value);
                });
            });
        }
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            // A choice is heard as checked by itself.
            if (button->isCheckable() || button->property(kAnnouncesValueProperty).toBool())
                continue;
            button->setProperty(kAnnouncesValueProperty, true);
            // After every handler of the press, the value the box then shows.
            QObject::connect(button, &QAbstractButton::clicked, box, [box = QPointer<QGroupBox>(box)] {
                QTimer::singleShot(0, box, [box] {
                    if (box)
                        announce(box, QCoreApplication::translate("Announcer", "%1: %2")
                                          .arg(box->title().trimmed(), shownValue(box)));
                });
            });
        }
    }
}

}  // namespace kornblitz
