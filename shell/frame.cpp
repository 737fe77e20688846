#include "frame.h"

#include "desktop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

QPixmap picture(const QString &file)
{
    QPixmap p;
    if (file.isEmpty())
        return p;
    if (!QPixmapCache::find(file, &p) && p.load(QStringLiteral(":/assets/") + file))
        QPixmapCache::insert(file, p);
    return p;
}

// ---- the canvas on the screen -------------------------------------------------

namespace {
qreal &scale()
{
    static qreal s = 1;
    return s;
}
} // namespace

void setCanvasScale(qreal s)
{
    // At the full size nothing changes, the desktop's fonts included.
    static const QFont base = QApplication::font();
    if (s == scale())
        return;
    scale() = s;
    // The toolkit's own font (buttons, "Penize:", tooltips) shrinks alike.
    QFont f = base;
    if (base.pointSizeF() > 0)
        f.setPointSizeF(base.pointSizeF() * s);
    else
        f.setPixelSize(std::max(1, qRound(base.pixelSize() * s)));
    QApplication::setFont(f);
}

QRect onScreen(QRect canvas)
{
    // Edges are scaled rather than sizes, so that neighbours stay neighbours.
    const auto at = [](int v) { return qRound(v * scale()); };
    return QRect(QPoint(at(canvas.left()), at(canvas.top())),
                 QPoint(at(canvas.left() + canvas.width()) - 1, at(canvas.top() + canvas.height()) - 1));
}

QSize onScreen(QSize canvas) { return onScreen(QRect(QPoint(0, 0), canvas)).size(); }

// A picture at its own size on the canvas, from the top-left corner.
static void drawPicture(QPainter &p, const QPixmap &picture)
{
    if (scale() != 1)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), onScreen(picture.size())), picture);
}

static QCursor pointerCursor(Pointer p)
{
    static const std::map<Pointer, const char *> files = {
        {Pointer::Walk, "walk.ico"}, {Pointer::Look, "look.ico"}, {Pointer::Talk, "talk.ico"}, {Pointer::Take, "take.ico"}};
    // Drawn in the screen's own pixels at the canvas scale, from the icon's
    // nearest size at or above that, with the hot spot at the centre. The
    // X11 platform takes the picture's pixels as they are but would not scale
    // the hot spot, so both are given in the screen's pixels.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal dpr = screen ? screen->devicePixelRatio() : 1;
    const int side = std::max(1, qRound(32 * scale() * dpr));
    static std::map<std::pair<Pointer, int>, QCursor> cache;
    auto it = cache.find({p, side});
    if (it == cache.end()) {
        QPixmap pixmap = QIcon(QStringLiteral(":/assets/") + files.at(p)).pixmap(QSize(side, side), 1.0);
        if (pixmap.width() != side) // an icon never grows by itself
            pixmap = pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = cache.emplace(std::pair{p, side}, QCursor(pixmap, side / 2, side / 2)).first;
    }
    return it->second;
}

QColor activeTitleTextColour() { return Qt::white; }

QFont gameFont(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, qRound(pixelSize * scale())));
    f.setBold(true);
    return f;
}

// ---- one window per name -------------------------------------------------

namespace {
std::map<QString, std::unique_ptr<GameWindow>> &registry()
{
    static std::map<QString, std::unique_ptr<GameWindow>> all;
    return all;
}

// The game's windows from the front backwards, as the game stacks them: a
// show or a click puts a window in front of the others.
std::vector<GameWindow *> &stacking()
{
    static std::vector<GameWindow *> order;
    return order;
}

void toFront(GameWindow &w)
{
    auto &order = stacking();
    order.erase(std::remove(order.begin(), order.end(), &w), order.end());
    order.insert(order.begin(), &w);
}

// A click on a window puts it in front and makes it active; the game relies
// on that (a click on the scene puts it in front of the bar). Without a
// window manager nothing does it, and some window managers activate the
// window without raising it.
class FrontOnPress : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && obj->isWidgetType()) {
            if (auto *w = qobject_cast<GameWindow *>(static_cast<QWidget *>(obj)->window())) {
                toFront(*w);
                w->raise();
                if (!w->isActiveWindow())
                    w->activateWindow();
            }
        }
        return false;
    }
};

void installFrontOnPress()
{
    static FrontOnPress *filter = nullptr;
    if (!filter && qApp) {
        filter = new FrontOnPress;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}
} // namespace

GameWindow &windows::get(const QString &name)
{
    auto &all = registry();
    auto it = all.find(name);
    if (it == all.end()) {
        installFrontOnPress();
        std::unique_ptr<GameWindow> w(create(name));
        Q_ASSERT(w);
        it = all.emplace(name, std::move(w)).first;
    }
    return *it->second;
}

GameWindow *windows::find(const QString &name)
{
    auto &all = registry();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second.get();
}

void windows::destroyAll()
{
    stacking().clear();
    registry().clear();
}

void showWindow(GameWindow &w)
{
    // A hidden window keeps its controls and values but need not keep its
    // screen buffer: give those back, and the window gets a new one when it
    // shows again. Only windows hidden before this event are released, so
    // none of them is in the middle of handling it.
    for (auto &[name, other] : registry())
        if (other.get() != &w && other->isHidden() && other->testAttribute(Qt::WA_WState_Created))
            other->releaseScreenBuffer();
    if (w.isHidden()) {
        // At the corner before every show: a native window made again must
        // come back where the first one was.
        w.move(desktop::corner());
        desktop::prepare(w);
    }
    // A window manager may have minimised it; showing brings it back.
    if (w.isMinimized())
        w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    w.activateWindow();
    toFront(w);
}

void showWindow(const QString &name) { showWindow(windows::get(name)); }

void hideWindow(GameWindow &w)
{
    const bool wasActive = QApplication::activeWindow() == &w;
    w.hide();
    // Left alone, the desktop might make no window active, or another
    // program's: the game's frontmost window takes over.
    if (wasActive)
        for (GameWindow *other : stacking())
            if (other->isVisible()) {
                other->activateWindow();
                break;
            }
}

namespace {
std::function<void()> &programEnd()
{
    static std::function<void()> quit = [] { QCoreApplication::exit(0); };
    return quit;
}
} // namespace

void setProgramEnd(std::function<void()> quit) { programEnd() = std::move(quit); }

void endProgram()
{
    // The windows are destroyed once the event loop has returned: the handler
    // that ends the game is still running inside one of them.
    for (auto &[name, w] : registry())
        w->hide();
    programEnd()();
}

// ---- the window ------------------------------------------------------------

GameWindow::GameWindow(const QString &name, QSize size, const QString &background)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), background_(background)
{
    setObjectName(name);
    setWindowTitle(name);
    setFixedSize(onScreen(size));
    // Tooltips show on every window of the game, not only on the active one
    // (after a drop the bar stays active over the scene).
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    setPalette(p);
    setAutoFillBackground(true);
}

QPixmap GameWindow::background() const { return picture(background_); }

void GameWindow::releaseScreenBuffer() { destroy(); }

void GameWindow::goTo(GameWindow &target, const std::function<void()> &between)
{
    showWindow(target);
    if (between)
        between();
    hideWindow(*this);
}

void GameWindow::goTo(const QString &target) { goTo(windows::get(target)); }

void GameWindow::paintEvent(QPaintEvent *)
{
    const QPixmap picture = background();
    QPainter p(this);
    drawPicture(p, picture);
}

void GameWindow::moveEvent(QMoveEvent *)
{
    // The player cannot move a window; if a window manager moves one anyway,
    // it goes back to its corner.
    if (isVisible() && pos() != desktop::corner())
        move(desktop::corner());
}

void GameWindow::closeEvent(QCloseEvent *e)
{
    // The game never closes a window of its own; a close command from the
    // desktop (Alt+F4 and the like) ends the game, as "Konec" does, rather
    // than leave it running with no window.
    e->ignore();
    endProgram();
}

Image *GameWindow::image(const char *name, QRect place, Pointer pointer, const QString &tooltip,
                         const QString &pictureFile)
{
    return declare(new Image(this, name, place, pointer, tooltip, pictureFile));
}

QLabel *GameWindow::messageLabel(const char *name, int height, const QString &text,
                                 QPalette::ColorRole background)
{
    auto *label = declare(new QLabel(text, this));
    label->setObjectName(name);
    label->setGeometry(onScreen(QRect(0, 530, 801, height)));
    label->setFont(gameFont(16));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    const QPalette &system = QApplication::palette();
    p.setColor(QPalette::WindowText, system.color(QPalette::HighlightedText));
    p.setColor(QPalette::Window, system.color(background));
    label->setPalette(p);
    return label;
}

QLabel *GameWindow::flagLabel(const char *name, QPoint at)
{
    auto *label = declare(new QLabel(QStringLiteral("0"), this));
    label->setObjectName(name);
    label->setGeometry(onScreen(QRect(at.x(), at.y(), 11, 21)));
    label->hide();
    return label;
}

Image *GameWindow::revealStrip(const char *name)
{
    Image *strip = image(name, {0, 0, 1001, 11});
    strip->onMove = [] { showWindow(QStringLiteral("Form9")); };
    return strip;
}

// ---- the image control -------------------------------------------------------

const char *const Image::DragFormat = "application/x-game-item";

Image::Image(QWidget *parent, const char *name, QRect place, Pointer pointer, const QString &tooltip,
             const QString &pictureFile)
    : QWidget(parent), pictureFile_(pictureFile), pointer_(pointer)
{
    setObjectName(name);
    setGeometry(onScreen(place));
    if (pointer != Pointer::Arrow)
        setCursor(pointerCursor(pointer));
    if (!tooltip.isEmpty())
        setToolTip(tooltip);
    setMouseTracking(true);
}

void Image::onDrop(std::function<void(const QString &)> handler)
{
    drop_ = std::move(handler);
    setAcceptDrops(true);
}

QPixmap Image::pixmap() const { return picture(pictureFile_); }

void Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawPicture(p, pixmap());
}

void Image::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    if (draggable)
        startDrag(e->position().toPoint());
    else
        pressed_ = true;
}

void Image::mouseReleaseEvent(QMouseEvent *e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && onClick)
        onClick();
}

void Image::mouseMoveEvent(QMouseEvent *e)
{
    if (onMove && rect().contains(e->position().toPoint()))
        onMove();
}

void Image::dragEnterEvent(QDragEnterEvent *e)
{
    if (e->mimeData()->hasFormat(DragFormat))
        e->acceptProposedAction();
}

void Image::dragMoveEvent(QDragMoveEvent *e)
{
    if (e->mimeData()->hasFormat(DragFormat))
        e->acceptProposedAction();
}

void Image::dropEvent(QDropEvent *e)
{
    if (!e->mimeData()->hasFormat(DragFormat))
        return;
    e->acceptProposedAction();
    drop_(QString::fromUtf8(e->mimeData()->data(DragFormat)));
}

namespace {
// What the game's drag asks beyond Qt's drag loop, for as long as a drag
// lasts: only the primary button's release ends it, with its drop (Qt's loop
// would also end it on another button and cancel it on Escape), no key or
// other button does anything, and only the outline covers what lies below.
class DragRules : public QObject {
public:
    explicit DragRules(const QRegion &outline)
        : outline_(outline)
    {
        qApp->installEventFilter(this);
        // Qt's loop puts its own filter in front of ours once it runs;
        // installing ours once more puts it back in front. This leans on how
        // Qt runs its drag; the real-desktop test drags with Escape and the
        // other button pressed midway, and with the scene behind the outline.
        QTimer::singleShot(0, this, [this] { qApp->installEventFilter(this); });
    }

    bool eventFilter(QObject *obj, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::Show:
            // The window that carries the drag picture. Without a compositing
            // manager Qt paints it whole, clear parts included.
            if (auto *w = qobject_cast<QWindow *>(obj); w && w->flags().testFlag(Qt::WindowTransparentForInput))
                w->setMask(outline_);
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton;
        default:
            return false;
        }
    }

private:
    QRegion outline_;
};
} // namespace

void Image::startDrag(QPoint grab)
{
    // The item stays where it is; an outline of its size follows the pointer:
    // black dashes on white, which show on dark and light scenes alike.
    QPixmap outline(size());
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        const QRect edge = outline.rect().adjusted(0, 0, -1, -1);
        p.setPen(Qt::white);
        p.drawRect(edge);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(edge);
    }
    auto *mime = new QMimeData;
    mime->setData(DragFormat, objectName().toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(outline);
    drag->setHotSpot(grab);
    DragRules rules(QRegion(rect()) - QRegion(rect().adjusted(1, 1, -1, -1)));
    drag->exec(Qt::MoveAction);
}
