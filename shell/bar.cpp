#include "bar.h"

#include <QKeyEvent>

InventoryBar::InventoryBar()
    : GameWindow(Name, {800, 75})
{
    penize = declare(new QLineEdit(QStringLiteral("0"), this));
    penize->setObjectName("penize");
    penize->setGeometry(onScreen(QRect(710, 40, 81, 24)));
    penize->setFont(gameFont(15));
    penize->setEnabled(false);
    // Greyed, as a disabled box is, but the desktop's own disabled grey is
    // too faint for the one number the player must read: halfway between
    // the text and the box's background instead.
    QPalette money = penize->palette();
    const QColor text = money.color(QPalette::Active, QPalette::Text);
    const QColor back = money.color(QPalette::Disabled, QPalette::Base);
    money.setColor(QPalette::Disabled, QPalette::Text,
                   QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2, (text.blue() + back.blue()) / 2));
    penize->setPalette(money);

    Picture1 = declare(new QFrame(this));
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(onScreen(QRect(10, 10, 641, 51)));
    // Tab reaches the box; a press on it or on an item leaves the focus be.
    Picture1->setFocusPolicy(Qt::TabFocus);
    Picture1->setAutoFillBackground(true);
    QPalette box = Picture1->palette();
    box.setColor(QPalette::Window, activeTitleTextColour());
    Picture1->setPalette(box);

    pistoleatl = item("pistoleatl", {130, 10, 79, 27}, "Pistole s tlumičem", "Form9_pistoleatl.gif");
    pistole = item("pistole", {130, 0, 38, 37}, "Pistole bez tlumiče", "Form9_pistole.gif");
    zbrojpr = item("zbrojpr", {60, 0, 50, 33}, "Zbrojní průkaz", "Form9_zbrojpr.gif");
    zbrojpr->draggable = false;
    flaska = item("flaska", {0, 0, 38, 23}, "Kus lahve", "Form9_flaska.gif");
    sroubovak = item("sroubovak", {0, 0, 36, 35}, "Šroubodák", "Form9_sroubovak.gif");
    vajgl = item("vajgl", {0, 0, 37, 29}, "Vajgl", "Form9_vajgl.gif");

    Command2 = button("Command2", "info", {660, 10, 61, 21});
    Command2->setAutoDefault(true);
    Command1 = button("Command1", "Konec", {730, 10, 61, 21});
    Command1->setAutoDefault(true);

    Label1 = declare(new QLabel(QStringLiteral("Penize:"), this));
    Label1->setObjectName("Label1");
    Label1->setGeometry(onScreen(QRect(660, 40, 51, 21)));

    Image1 = image("Image1", {0, 70, 791, 11});
    Image1->onMove = [this] { Image1_MouseMove(); };

    // Text box, buttons and picture box lie above the images and labels,
    // among themselves still in layout order.
    for (QWidget *w : QList<QWidget *>{Command1, Command2, Picture1, penize})
        w->raise();

    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The controls that take the keyboard focus, in their tab order.
    const QList<QWidget *> focusable{Command1, Command2, Picture1};
    for (qsizetype i = 0; i < focusable.size(); ++i) {
        if (i > 0)
            setTabOrder(focusable[i - 1], focusable[i]);
        focusable[i]->installEventFilter(this);
    }
    // The focus waits on "Konec" for the first time the bar is active.
    Command1->setFocus();
}

Image *InventoryBar::item(const char *name, QRect place, const QString &tooltip, const QString &pictureFile)
{
    auto *it = declare(new Image(Picture1, name, place, Pointer::Arrow, tooltip, pictureFile));
    it->draggable = true;
    it->hide();
    return it;
}

QPushButton *InventoryBar::button(const char *name, const QString &caption, QRect place)
{
    auto *b = declare(new QPushButton(caption, this));
    b->setObjectName(name);
    b->setGeometry(onScreen(place));
    return b;
}

bool InventoryBar::eventFilter(QObject *, QEvent *e)
{
    // Tab and Shift+Tab move the focus, the space bar and Enter press the
    // focused button, and no other key does anything (a push button would
    // move the focus on the arrow keys).
    if (e->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<QKeyEvent *>(e)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return false;
    default:
        return true;
    }
}

void InventoryBar::Image1_MouseMove() { hideWindow(*this); }

void InventoryBar::Command2_Click() { showWindow(QStringLiteral("Form24")); }

void InventoryBar::Command1_Click() { endProgram(); }
