// Renders windows offscreen to PNG files so that pictures can be checked
// against the controls laid over them.
//   snapshot [--outline] [--dir DIR] [FormN ...]   (default: all 24 windows)
// --outline draws every visible control's rectangle and name on top.
#include "shell/frame.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool outline = args.removeAll("--outline") > 0;
    QString dir = ".";
    if (int i = args.indexOf("--dir"); i >= 0 && i + 1 < args.size()) {
        dir = args[i + 1];
        args.remove(i, 2);
    }
    if (args.isEmpty())
        for (int n = 1; n <= 24; ++n)
            args << QStringLiteral("Form%1").arg(n);
    QDir().mkpath(dir);

    for (const QString &name : args) {
        GameWindow &w = windows::get(name);
        QPixmap shot = w.grab();
        if (outline) {
            QPainter p(&shot);
            p.setFont(QFont("Liberation Sans", 9));
            for (QWidget *c : w.findChildren<QWidget *>()) {
                if (c->isHidden() || c->objectName().isEmpty() || c->objectName().startsWith("qt_"))
                    continue;
                QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
                p.setPen(QPen(Qt::red, 1));
                p.drawRect(r.adjusted(0, 0, -1, -1));
                p.fillRect(QRect(r.topLeft(), QSize(p.fontMetrics().horizontalAdvance(c->objectName()) + 4, 13)),
                           QColor(255, 255, 255, 200));
                p.drawText(r.topLeft() + QPoint(2, 10), c->objectName());
            }
        }
        const QString file = dir + "/" + name + ".png";
        shot.save(file);
        qInfo("%s", qPrintable(file));
    }
    windows::destroyAll();
    return 0;
}
