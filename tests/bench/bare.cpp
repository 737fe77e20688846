// The yardstick for the game's start: Qt Widgets and one frameless 800 x 600
// window called Form1 at the top-left corner, nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setFixedSize(800, 600);
    window.move(0, 0);
    window.show();
    return app.exec();
}
