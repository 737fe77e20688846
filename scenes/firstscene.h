// The street corner where the hero used to get his drugs: the first scene.
#pragma once

#include "shell/frame.h"

class FirstScene : public GameWindow {
public:
    static constexpr const char *Name = "Form8";
    FirstScene();

    Image *Image6;
    Image *Image5;
    Image *Image4;
    Image *Image2;
    Image *Image1;
    QLabel *text;

private:
    void Image1_Click();
    void Image2_Click(int index);
    void Image6_Click();
    void Image5_Click();
};
