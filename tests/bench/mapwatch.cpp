// Stopwatch for tools/benchmark, on the X server's side of the game:
//   mapwatch NAME       prints "ready" once it listens, then the wall-clock time
//                       (microseconds since the epoch, like bash's
//                       EPOCHREALTIME) at which a top-level window called NAME
//                       is mapped;
//   mapwatch NAME X Y   clicks at X,Y with the real pointer (XTest) and prints
//                       the microseconds from the release reaching the server
//                       to the map of NAME.
// xdotool's own wait (search --sync) polls twice a second, too coarse here.
// Exits 1 if no such window is mapped within 10 seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <poll.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

static long long now()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return tv.tv_sec * 1000000LL + tv.tv_usec;
}

// A window may be gone by the time its name is asked for.
static int ignoreErrors(Display *, XErrorEvent *) { return 0; }

static std::string windowName(Display *d, Window w)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    std::string name;
    if (XGetWindowProperty(d, w, XA_WM_NAME, 0, 64, False, AnyPropertyType, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        name.assign(reinterpret_cast<char *>(data), count);
        XFree(data);
    }
    return name;
}

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: mapwatch NAME [X Y]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "mapwatch: no display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    long long start = 0;
    if (argc == 4) {
        // Like a player's click: the pointer arrives, then a short press.
        XTestFakeMotionEvent(d, -1, std::atoi(argv[2]), std::atoi(argv[3]), 0);
        XSync(d, False);
        usleep(50000);
        XTestFakeButtonEvent(d, 1, True, 0);
        XSync(d, False);
        usleep(10000);
        XTestFakeButtonEvent(d, 1, False, 0);
        XSync(d, False);
        start = now();
    } else {
        std::printf("ready\n");
        std::fflush(stdout);
    }

    const long long deadline = now() + 10000000;
    pollfd connection = {ConnectionNumber(d), POLLIN, 0};
    while (now() < deadline) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            const long long mapped = now();
            if (e.type == MapNotify && windowName(d, e.xmap.window) == wanted) {
                std::printf("%lld\n", argc == 4 ? mapped - start : mapped);
                return 0;
            }
        }
        poll(&connection, 1, 100);
    }
    std::fprintf(stderr, "mapwatch: %s was not mapped\n", wanted.c_str());
    return 1;
}
