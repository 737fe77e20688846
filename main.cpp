#include "shell/frame.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    // The windows must sit at the screen's top-left corner, which Wayland
    // does not let a client choose: ask for X11 unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The game takes no command line.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/app.ico")));

    showWindow(QStringLiteral("Form1"));
    const int status = app.exec();
    windows::destroyAll();
    return status;
}
