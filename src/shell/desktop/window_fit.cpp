// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/desktop/window_fit.h"

#include "shell/desktop/accessible_roles.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace kornblitz {

namespace {

const QString kScrollAreaName = QStringLiteral("windowScrollArea");
const QString kContentName = QStringLiteral("windowContent");

// The frame a window manager drew around the last of our decorated windows it
// showed: the best guess for the next one, before the manager has framed it.
QMargins& lastKnownDecoration() {
    static QMargins decoration;
    return decoration;
}

// Places its window each time it is shown, and again once the window manager
// has framed it, when the frame turns out other than expected.
class WindowPlacer final : public QObject {
public:
    WindowPlacer(QWidget* window, WindowPlacement placement, QWidget* content)
        : QObject(window), m_window(window), m_content(content), m_placement(placement) {
        setObjectName(QStringLiteral("windowPlacer"));
        window->installEventFilter(this);
    }

    void place() { placeWith(expectedFrame(), true); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show) {
            m_wantedFrame = m_window->pos();
            watchHandle();
            m_frameUnsure = decorated();
            place();
        } else if (watched == m_handle && event->type() == QEvent::Expose && m_frameUnsure &&
                   m_handle->isExposed()) {
            m_frameUnsure = false;
            const QMargins frame = m_handle->frameMargins();
            if (!frame.isNull())
                lastKnownDecoration() = frame;
            if (frame != m_assumedFrame)
                placeWith(frame, true);
        }
        return false;
    }

private:
    bool decorated() const { return !(m_window->windowFlags() & Qt::FramelessWindowHint); }

    QMargins expectedFrame() const {
        if (!decorated())
            return {};
        if (m_handle) {
            const QMargins known = m_handle->frameMargins();
            if (!known.isNull())
                return known;
        }
        return lastKnownDecoration();
    }

    void watchHandle() {
        QWindow* handle = m_window->windowHandle();
        if (!handle || handle == m_handle)
            return;
        m_handle = handle;
        handle->installEventFilter(this);
        // On another screen the window keeps its place and takes the size that fits there.
        connect(handle, &QWindow::screenChanged, this, [this] { placeWith(expectedFrame(), false); });
    }

    void placeWith(QMargins frame, bool reposition) {
        m_assumedFrame = frame;
        const QScreen* screen = m_window->screen();
        if (!screen)
            return;
        const QRect available = screen->availableGeometry();
        const QSize client =
            m_content ? fittedClientSize(m_content->size(), frame, available) : m_window->size();
        if (m_content && m_window->size() != client)
            m_window->setFixedSize(client);
        if (!reposition)
            return;
        const QPoint topLeft = m_placement == WindowPlacement::Centred
                                   ? centredClientPosition(client, frame, available)
                                   : clientPositionInside(m_wantedFrame, client, frame, available);
        m_window->setGeometry(QRect(topLeft, client));
    }

    QWidget* m_window;
    QWidget* m_content;
    WindowPlacement m_placement;
    QPointer<QWindow> m_handle;
    QPoint m_wantedFrame;
    QMargins m_assumedFrame;
    bool m_frameUnsure = false;
};

// Screen readers hear when a control scrolls into or out of the window's
// view: its state offscreen changes (see installAccessibleCorrections). Qt's
// AT-SPI bridge passes on no change of that state, but turns ObjectShow and
// ObjectHide into a change of "showing", which is what AT-SPI derives from
// it (qtbase src/gui/accessible/linux/atspiadaptor.cpp, AtSpiAdaptor::notify;
// qspi_constant_mappings.cpp, spiStatesFromQState).
class ViewAnnouncer final : public QObject {
public:
    explicit ViewAnnouncer(QScrollArea* area) : QObject(area), m_area(area), m_view(shownPart()) {
        connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, &ViewAnnouncer::follow);
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &ViewAnnouncer::follow);
        area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            follow();
        return false;
    }

private:
    // The part of the content in view, in the content's coordinates.
    QRect shownPart() const {
        const QWidget* content = m_area->widget();
        return QRect(content ? -content->pos() : QPoint(), m_area->viewport()->size());
    }

    void follow() {
        const QRect before = std::exchange(m_view, shownPart());
        QWidget* content = m_area->widget();
        if (!content || !QAccessible::isActive() || before == m_view)
            return;
        const QList<QWidget*> controls = content->findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (!control->isVisible())
                continue;
            const QRect place(control->mapTo(content, QPoint(0, 0)), control->size());
            const bool shown = m_view.intersects(place);
            if (shown == before.intersects(place))
                continue;
            QAccessible::State changed;
            changed.offscreen = true;
            announceStateChange(control, changed, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        }
    }

    QScrollArea* m_area;
    QRect m_view;
};

}  // namespace

QScrollArea* fitToScreen(QWidget* window, WindowPlacement placement) {
    installAccessibleCorrections();
    auto* content = new QWidget(window);
    content->setObjectName(kContentName);
    content->setAccessibleName(QCoreApplication::translate("WindowFit", "Fensterinhalt"));
    content->setFixedSize(window->size());
    // Moved in their order, so that they keep their stacking.
    const QObjectList children = window->children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == content || widget->isWindow())
            continue;
        const bool hidden = widget->isHidden();
        const QRect geometry = widget->geometry();
        widget->setParent(content);
        widget->setGeometry(geometry);
        widget->setVisible(!hidden);
    }

    auto* area = new QScrollArea(window);
    area->setObjectName(kScrollAreaName);
    area->setAccessibleName(QCoreApplication::translate("WindowFit", "Bildlauf des Fensters"));
    area->horizontalScrollBar()->setAccessibleName(
        QCoreApplication::translate("WindowFit", "Fensterinhalt waagrecht verschieben"));
    area->verticalScrollBar()->setAccessibleName(
        QCoreApplication::translate("WindowFit", "Fensterinhalt senkrecht verschieben"));
    area->setFrameShape(QFrame::NoFrame);
    // The controls take the focus, not the area: Tab goes on as before.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    area->setGeometry(window->rect());
    area->lower();

    // The area always covers the whole client area of the window.
    class FollowWindowSize final : public QObject {
    public:
        FollowWindowSize(QWidget* window, QScrollArea* area) : QObject(area), m_area(area) {
            window->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize)
                m_area->setGeometry(static_cast<QWidget*>(watched)->rect());
            return false;
        }

    private:
        QScrollArea* m_area;
    };
    new FollowWindowSize(window, area);

    // Keyboard users see where the focus went. The focus a window gets back on
    // activation (from no focus) leaves the view where the user left it.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget* before, QWidget* now) {
        if (before && now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now);
    });

    new ViewAnnouncer(area);
    new WindowPlacer(window, placement, content);
    return area;
}

void centreOnScreen(QWidget* window) {
    if (!window->findChild<WindowPlacer*>(QStringLiteral("windowPlacer"), Qt::FindDirectChildrenOnly))
        new WindowPlacer(window, WindowPlacement::Centred, nullptr);
}

void placeShownWindow(QWidget* window) {
    if (auto* placer =
            window->findChild<WindowPlacer*>(QStringLiteral("windowPlacer"), Qt::FindDirectChildrenOnly))
        placer->place();
}

QScrollArea* windowScrollArea(const QWidget* window) {
    return window->findChild<QScrollArea*>(kScrollAreaName, Qt::FindDirectChildrenOnly);
}

QWidget* windowContent(QWidget* window) {
    if (QScrollArea* area = windowScrollArea(window))
        return area->widget();
    return window;
}

bool outOfWindowView(const QWidget* widget) {
    const QScrollArea* area = windowScrollArea(widget->window());
    if (!area || !area->widget() || !area->widget()->isAncestorOf(widget))
        return false;
    const QRect inViewport(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return !area->viewport()->rect().intersects(inViewport);
}

QSize fittedClientSize(QSize content, QMargins frame, const QRect& available) {
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    return content.boundedTo(room).expandedTo(QSize(1, 1));
}

QPoint centredClientPosition(QSize client, QMargins frame, const QRect& available) {
    const QSize outer = client.grownBy(frame);
    const QPoint frameTopLeft(available.x() + std::max(0, (available.width() - outer.width()) / 2),
                              available.y() + std::max(0, (available.height() - outer.height()) / 2));
    return frameTopLeft + QPoint(frame.left(), frame.top());
}

QPoint clientPositionInside(QPoint framePosition, QSize client, QMargins frame, const QRect& available) {
    const QSize outer = client.grownBy(frame);
    const int x =
        std::max(available.left(), std::min(framePosition.x(), available.right() + 1 - outer.width()));
    const int y =
        std::max(available.top(), std::min(framePosition.y(), available.bottom() + 1 - outer.height()));
    return QPoint(x + frame.left(), y + frame.top());
}

}  // namespace kornblitz
