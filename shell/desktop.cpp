/*
 * Answers the questions the shell puts to the X11 desktop. It checks whether a display can be
 * opened before Qt starts and where the primary screen's usable area begins. It also works out how
 * far the 800 by 600 canvas must shrink to fit that area, and marks each window for the window
 * manager. prepare reaches the X connection through Qt's native interface, and it does nothing
 * when Qt does not run on X11.
 */
#include "desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

bool desktop::displayAnswers()
{
    // With a null display name, xcb connects to the display that DISPLAY names. The call returns a
    // connection object even on failure, so it is disconnected either way.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const bool answers = !xcb_connection_has_error(c);
    xcb_disconnect(c);
    return answers;
}

QPoint desktop::corner()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, the windows are placed at the origin.
    return screen ? screen->availableGeometry().topLeft() : QPoint(0, 0);
}

qreal desktop::fitScale(QSize area)
{
    // Integer division picks the smaller of the width and height in 4:3 steps, measured against
    // 200 per step. For a 640 by 480 area, min(160, 160) = 160 gives 0.8. For 1024 by 500,
    // min(256, 166) = 166 gives 0.83. The max keeps a tiny area at 1/200.
    if (area.width() >= 800 && area.height() >= 600)
        return 1;
    return std::max(1, std::min(area.width() / 4, area.height() / 3)) / 200.0;
}

qreal desktop::fitScale()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? fitScale(screen->availableSize()) : 1;
}

namespace {

xcb_connection_t *x11()
{
    auto *x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // The cache lives for the whole process and is keyed only by name. A failed lookup is cached
    // as XCB_ATOM_NONE too.
    static std::map<std::string, xcb_atom_t> known;
    auto it = known.find(name);
    if (it != known.end())
        return it->second;
    xcb_atom_t a = XCB_ATOM_NONE;
    // only_if_exists is 0, so the server creates the atom if it does not exist yet.
    if (auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr)) {
        a = reply->atom;
        free(reply);
    }
    return known.emplace(name, a).first->second;
}

// Adds the states to those the window carries already (Qt keeps its own
// there). The window is unmapped, so the property may be written directly.
void addNetWmStates(xcb_connection_t *c, xcb_window_t w, std::initializer_list<xcb_atom_t> states)
{
    const xcb_atom_t property = atom(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> all;
    // Reads at most 1024 32-bit values. The length comes in bytes, so it is divided by the atom
    // size. A property of another type or format is treated as empty.
    if (auto *reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_ATOM, 0, 1024), nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            all.assign(values, values + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
        }
        free(reply);
    }
    // Appends only the states that are not there yet, so calling this twice leaves no duplicates.
    for (xcb_atom_t s : states)
        if (std::find(all.begin(), all.end(), s) == all.end())
            all.push_back(s);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_ATOM, 32, uint32_t(all.size()), all.data());
}

// The Motif hints, which every common window manager reads: which of its
// functions it may offer for the window, and which decorations it draws.
void setMotifHints(xcb_connection_t *c, xcb_window_t w)
{
    enum : uint32_t { Functions = 1u << 0, Decorations = 1u << 1 };
    enum : uint32_t { Close = 1u << 5 };
    // The first word marks the functions and decorations words as valid. The window manager may
    // then offer only closing and draws no decorations.
    const uint32_t hints[5] = {Functions | Decorations, Close, 0, 0, 0};
    const xcb_atom_t property = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, property, 32, 5, hints);
}

} // namespace

void desktop::prepare(QWidget &window)
{
    xcb_connection_t *c = x11();
    if (!c)
        return;
    // Asking for winId makes Qt create the native window if it has none yet.
    const auto w = xcb_window_t(window.winId());
    addNetWmStates(c, w, {atom(c, "_NET_WM_STATE_SKIP_TASKBAR"), atom(c, "_NET_WM_STATE_SKIP_PAGER")});
    setMotifHints(c, w);
    // Sends the queued property changes to the server at once instead of leaving them in the
    // client's buffer.
    xcb_flush(c);
}
