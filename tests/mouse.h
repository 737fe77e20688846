// Mouse input routed the way the player's mouse is: to the topmost visible
// control under the point, or to the window where there is none.
#pragma once

#include "shell/frame.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

namespace mouse {

inline QWidget *at(QWidget &w, QPoint p)
{
    QWidget *c = w.childAt(p);
    return c ? c : &w;
}

inline QWidget *at(const QString &window, QPoint p) { return at(windows::get(window), p); }

inline void send(QWidget &w, QPoint p, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget *target = at(w, p);
    const QPointF local = target->mapFrom(&w, p);
    QMouseEvent e(type, local, w.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

inline void click(QWidget &w, QPoint p)
{
    send(w, p, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(w, p, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}
inline void click(const QString &window, QPoint p) { click(windows::get(window), p); }

inline void move(QWidget &w, QPoint p) { send(w, p, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); }
inline void move(const QString &window, QPoint p) { move(windows::get(window), p); }

// Drops the bar item called `item` at the point: as in Qt, the drag goes to
// the widget under the point or the nearest ancestor that accepts drops.
// Returns whether anything took the drop.
inline bool drop(QWidget &w, QPoint p, const QString &item)
{
    QWidget *target = at(w, p);
    while (target && !target->acceptDrops())
        target = target->isWindow() ? nullptr : target->parentWidget();
    if (!target)
        return false;
    QMimeData mime;
    mime.setData(Image::DragFormat, item.toUtf8());
    const QPointF local = target->mapFrom(&w, QPointF(p));
    QDragEnterEvent enter(local.toPoint(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(local, Qt::MoveAction, &mime, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted();
}
inline bool drop(const QString &window, QPoint p, const QString &item) { return drop(windows::get(window), p, item); }

} // namespace mouse
