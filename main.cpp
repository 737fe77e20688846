#include "shell/desktop.h"
#include "shell/frame.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char **argv)
{
    // The windows must sit at the screen's top-left corner, which Wayland
    // does not let a client choose: ask for X11 unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // Qt would abort with a long story; one line says what is wrong.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("xcb") && !desktop::displayAnswers()) {
        std::fprintf(stderr, "fetak-franta: no display to open; run the game on a desktop or set DISPLAY\n");
        return 1;
    }
    // The game takes no command line.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/app.ico")));

    setCanvasScale(desktop::fitScale());
    showWindow(QStringLiteral("Form1"));
    const int status = app.exec();
    windows::destroyAll();
    return status;
}
