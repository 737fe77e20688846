// The desktop the game runs on: whether there is one, where the windows lie
// and how big they may be, and what the game tells the window manager about
// them beyond Qt's window flags (X11 properties of each window; on any other
// platform there is nothing to tell).
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace desktop {

// Whether an X display can be opened where the environment points.
bool displayAnswers();

// Where every window lies: the top-left corner of the part of the screen
// that panels leave free (the screen's corner when there is no panel).
QPoint corner();

// How much the game must shrink to fit into the screen's free part: 1 where
// 800 x 600 fit, else the largest step of 1/200 at which they do, so that
// 800 x 600 stay whole pixels. Pixels as Qt counts them.
qreal fitScale(QSize area);
qreal fitScale();

// Called before each show, while the window is not on the screen: keeps it
// off the task bar and the pager, and lets the window manager neither move,
// resize, minimise nor maximise it. Closing stays allowed; the game answers
// it by ending.
void prepare(QWidget &window);

} // namespace desktop
