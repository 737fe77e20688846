// The army shop: a leaflet with the travel agency's address, a pistol for
// 7000 with a gun licence, a bazooka nobody can afford, and a seller who fits
// silencers for 5000.
#pragma once

#include "shell/frame.h"

class ArmyShop : public GameWindow {
public:
    static constexpr const char *Name = "Form11";
    ArmyShop();

    Image *Image2;
    QLabel *kancelar;
    Image *Image7;
    Image *Image6;
    Image *Image5;
    Image *pistole;
    Image *bazuka;
    Image *Image1;
    QLabel *Text2;

private:
    void Image2_Click();
    void Image1_Click();
    void Image6_Click();
    void pistole_Click();
    void bazuka_Click();
    void Image5_Click();
    void Image5_DragDrop(const QString &item);
};
