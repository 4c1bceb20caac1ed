// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QString>
#include <QWidget>

namespace kornblitz::testing {

// Where a widget sits: the object names from its window down, an unnamed one
// by its class and place among its siblings, so that the same control of two
// window instances has the same path.
inline QString widgetPath(const QWidget* widget) {
    QString path;
    for (const QObject* object = widget; object; object = object->parent()) {
        QString step = object->objectName();
        if (step.isEmpty()) {
            step = QString::fromLatin1(object->metaObject()->className());
            if (const QObject* parent = object->parent())
                step += QLatin1Char('#') +
                        QString::number(parent->children().indexOf(const_cast<QObject*>(object)));
        }
        path.prepend(QLatin1Char('/') + step);
        if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow())
            break;
    }
    return path;
}

// Every text a person sees or hears of a window and its children: titles,
// captions, tool tips, accessible names and descriptions, list entries,
// placeholders. Keyed by "<path> <kind>".
inline QMap<QString, QString> shownTexts(QWidget* window) {
    QMap<QString, QString> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        const QString path = widgetPath(widget);
        const auto add = [&](const char* kind, const QString& text) {
            if (!text.isEmpty())
                texts.insert(path + QLatin1Char(' ') + QLatin1String(kind), text);
        };
        if (widget->isWindow())
            add("title", widget->windowTitle());
        add("toolTip", widget->toolTip());
        add("accessibleName", widget->accessibleName());
        add("accessibleDescription", widget->accessibleDescription());
        add("whatsThis", widget->whatsThis());
        add("statusTip", widget->statusTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add("text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add("text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            add("text", box->title());
        // A field's text is the player's or the config's, never the program's.
        if (auto* field = qobject_cast<QLineEdit*>(widget))
            add("placeholder", field->placeholderText());
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            add("placeholder", edit->placeholderText());
        if (auto* gauge = qobject_cast<QProgressBar*>(widget))
            add("format", gauge->format());
        if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int row = 0; row < list->count(); ++row) {
                add(qPrintable(QStringLiteral("item%1").arg(row)), list->item(row)->text());
                add(qPrintable(QStringLiteral("itemToolTip%1").arg(row)), list->item(row)->toolTip());
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int row = 0; row < combo->count(); ++row)
                add(qPrintable(QStringLiteral("item%1").arg(row)), combo->itemText(row));
        }
    }
    return texts;
}

}  // namespace kornblitz::testing
