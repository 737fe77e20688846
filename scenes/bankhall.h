// The bank hall: a policeman on guard and a clerk behind the counter. Here
// the game ends in the arrest or turns towards the closing slides.
#pragma once

#include "shell/frame.h"

class BankHall : public GameWindow {
public:
    static constexpr const char *Name = "Form14";
    BankHall();

    Image *Image6;
    QLabel *Zbanka;
    QLabel *smrt;
    QLabel *tlumic;
    Image *Image4;
    Image *Image3;
    QLabel *text;
    Image *policajt;
    Image *policajtm;
    Image *usmevNR;
    Image *usmevR;

private:
    void policajt_Click();
    void policajt_DragDrop(const QString &item);
    void policajtm_Click();
    void Image6_Click();
    void Image6_DragDrop(const QString &item);
    void Image4_Click();
};
