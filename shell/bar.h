// The inventory bar: money, the items the hero holds, "info" and "Konec".
// It pops up when the pointer touches a scene's top edge (the scenes' reveal
// strips) and hides when the pointer crosses its own bottom edge.
#pragma once

#include "shell/frame.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

class InventoryBar : public GameWindow {
public:
    static constexpr const char *Name = "Form9";
    InventoryBar();

    QLineEdit *penize;
    QFrame *Picture1;
    Image *pistoleatl;
    Image *pistole;
    Image *zbrojpr;
    Image *flaska;
    Image *sroubovak;
    Image *vajgl;
    QPushButton *Command2;
    QPushButton *Command1;
    QLabel *Label1;
    Image *Image1;

protected:
    bool eventFilter(QObject *, QEvent *) override;

private:
    Image *item(const char *name, QRect place, const QString &tooltip, const QString &pictureFile);
    QPushButton *button(const char *name, const QString &caption, QRect place);

    void Image1_MouseMove();
    void Command2_Click();
    void Command1_Click();
};
