// In front of the bank: a man robbed of his savings, a broken bottle, and the
// bank's door.
#pragma once

#include "shell/frame.h"

class BankFront : public GameWindow {
public:
    static constexpr const char *Name = "Form13";
    BankFront();

    Image *Image7;
    QLabel *P;
    Image *smrtt;
    Image *Image6;
    Image *Image5;
    Image *Image4;
    Image *Image2;
    Image *Image3;
    Image *flaskai;
    QLabel *text;
    Image *Image1;
    Image *typek;

private:
    void Image5_Click();
    void Image4_Click();
    void Image1_Click();
    void flaskai_Click();
    void Image1_DragDrop(const QString &item);
    void smrtt_Click();
    void Image6_Click();
    void Image7_Click();
};
