// The frame every window of the game is built on: the window itself, the one
// window per name, show/hide/navigation, the end of the program, the image
// control with its pointer, tooltip, click, move, drop and drag, and the look
// of message and flag labels.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class GameWindow;

// The four pointer icons; Arrow means the system's standard arrow.
enum class Pointer { Arrow, Walk, Look, Talk, Take };

// A picture built into the program, by its file name under assets/. Decoded
// pictures are shared through a small cache rather than held by every hidden
// window.
// No file name, no picture.
QPixmap picture(const QString &file);

// The canvas on the screen: a canvas pixel takes this many of the screen's
// pixels (as Qt counts them), 1 unless the screen is too small for the game.
// Set once at the start, before the first window is made.
void setCanvasScale(qreal scale);
// A place or a size of the canvas, on the screen.
QRect onScreen(QRect canvas);
QSize onScreen(QSize canvas);

// One window per name, created hidden on the first reference.
namespace windows {
// The window of that name, created hidden with its initial values if nothing
// has referred to it yet.
GameWindow &get(const QString &name);
template <class W> W &get() { return static_cast<W &>(get(W::Name)); }
// The window if it exists already; never creates it.
GameWindow *find(const QString &name);
// Builds a new window of that name (the table of all 24 windows).
GameWindow *create(const QString &name);
// Tests start each case from a fresh game.
void destroyAll();
} // namespace windows

// Comes in front and becomes the active window, also when already visible.
void showWindow(GameWindow &w);
void showWindow(const QString &name);
// Invisible at once; every control keeps its value.
void hideWindow(GameWindow &w);

// Ends the program at once: every window gone, exit status 0. Tests replace
// the last step to observe it without ending the test process.
void endProgram();
void setProgramEnd(std::function<void()> quit);

class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(const QString &name, QSize size = {800, 600}, const QString &background = {});
    // A navigation step: show the target, make the changes, hide this window.
    void goTo(GameWindow &target, const std::function<void()> &between = {});
    void goTo(const QString &target);

    QPixmap background() const;
    // Gives back the native window and its buffer while the window is hidden.
    void releaseScreenBuffer();

protected:
    void paintEvent(QPaintEvent *) override;
    void moveEvent(QMoveEvent *) override;
    void closeEvent(QCloseEvent *) override;

    // Children are declared in layout order; each new one goes below those
    // declared before it, so the first listed lies on top.
    template <class C> C *declare(C *control)
    {
        control->lower();
        return control;
    }
    class Image *image(const char *name, QRect place, Pointer pointer = Pointer::Arrow,
                       const QString &tooltip = {}, const QString &pictureFile = {});
    QLabel *messageLabel(const char *name, int height, const QString &text, QPalette::ColorRole background);
    QLabel *flagLabel(const char *name, QPoint at);
    // A picture-less strip along the top edge whose mouse move shows the bar.
    class Image *revealStrip(const char *name);

private:
    QString background_;
};

// An image control: a picture at its own size (or none, an invisible
// rectangle that still takes the mouse), a pointer, a tooltip and handlers.
class Image : public QWidget {
    Q_OBJECT
public:
    Image(QWidget *parent, const char *name, QRect place, Pointer pointer, const QString &tooltip,
          const QString &pictureFile);

    std::function<void()> onClick;
    std::function<void()> onMove;
    void onDrop(std::function<void(const QString &item)> handler);
    // Inventory items: a press starts the drag at once.
    bool draggable = false;

    QPixmap pixmap() const;
    Pointer pointer() const { return pointer_; }
    const QString &pictureFile() const { return pictureFile_; }

    // The mime type a dragged item travels as; its data is the item's name.
    static const char *const DragFormat;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void dragEnterEvent(QDragEnterEvent *) override;
    void dragMoveEvent(QDragMoveEvent *) override;
    void dropEvent(QDropEvent *) override;

private:
    void startDrag(QPoint grab);

    QString pictureFile_;
    Pointer pointer_;
    std::function<void(const QString &)> drop_;
    bool pressed_ = false;
};

// The text colour of the active title bar has no palette role; white is what
// the classic desktop scheme gives it.
QColor activeTitleTextColour();

// Message-label look: bold Arial with a 16-pixel em (the money box: 15).
QFont gameFont(int pixelSize);
