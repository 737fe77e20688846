// The travel agency: a seller who would trade anything for a smoke and an
// out-of-order vending machine with money inside.
#pragma once

#include "shell/frame.h"

class TravelAgency : public GameWindow {
public:
    static constexpr const char *Name = "Form12";
    TravelAgency();

    QLabel *P;
    QLabel *banka;
    Image *Image6;
    Image *Image5;
    Image *Image4;
    Image *Image3;
    Image *Image2;
    Image *Image1;
    QLabel *text;

private:
    void Image5_Click();
    void Image1_Click();
    void Image6_Click();
    void Image3_Click();
    void Image3_DragDrop(const QString &item);
    void Image6_DragDrop(const QString &item);
    void Image4_Click();
};
