#include "frame.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>

#include <map>
#include <memory>

QPixmap picture(const QString &file)
{
    QPixmap p;
    if (file.isEmpty())
        return p;
    if (!QPixmapCache::find(file, &p) && p.load(QStringLiteral(":/assets/") + file))
        QPixmapCache::insert(file, p);
    return p;
}

static QCursor pointerCursor(Pointer p)
{
    static const std::map<Pointer, const char *> files = {
        {Pointer::Walk, "walk.ico"}, {Pointer::Look, "look.ico"}, {Pointer::Talk, "talk.ico"}, {Pointer::Take, "take.ico"}};
    static std::map<Pointer, QCursor> cache;
    auto it = cache.find(p);
    if (it == cache.end())
        it = cache.emplace(p, QCursor(picture(files.at(p)), 16, 16)).first;
    return it->second;
}

QColor activeTitleTextColour() { return Qt::white; }

QFont gameFont(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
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

// Without a window manager nothing raises a window the player clicks on; the
// game relies on that (a click on the scene puts it in front of the bar).
class FrontOnPress : public QObject {
public:
    bool eventFilter(QObject *obj, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && obj->isWidgetType()) {
            if (auto *w = qobject_cast<GameWindow *>(static_cast<QWidget *>(obj)->window());
                w && !w->isActiveWindow()) {
                w->raise();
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

void windows::destroyAll() { registry().clear(); }

void showWindow(GameWindow &w)
{
    // A hidden window keeps its controls and values but need not keep its
    // screen buffer: give those back, and the window gets a new one when it
    // shows again. Only windows hidden before this event are released, so
    // none of them is in the middle of handling it.
    for (auto &[name, other] : registry())
        if (other.get() != &w && other->isHidden() && other->testAttribute(Qt::WA_WState_Created))
            other->releaseScreenBuffer();
    w.show();
    w.raise();
    w.activateWindow();
}

void showWindow(const QString &name) { showWindow(windows::get(name)); }

void hideWindow(GameWindow &w) { w.hide(); }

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
    setFixedSize(size);
    if (auto *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().topLeft());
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
    QPainter(this).drawPixmap(0, 0, background());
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
    label->setGeometry(0, 530, 801, height);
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
    label->setGeometry(at.x(), at.y(), 11, 21);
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
    setGeometry(place);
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
    QPainter(this).drawPixmap(0, 0, pixmap());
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

void Image::startDrag(QPoint grab)
{
    // The item stays where it is; an outline of its size follows the pointer.
    QPixmap outline(size());
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(outline.rect().adjusted(0, 0, -1, -1));
    }
    auto *mime = new QMimeData;
    mime->setData(DragFormat, objectName().toUtf8());
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(outline);
    drag->setHotSpot(grab);
    drag->exec(Qt::MoveAction);
}
