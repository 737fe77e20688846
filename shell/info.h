// The info screen: a credits page over everything, clicked away again.
#pragma once

#include "shell/frame.h"

class InfoScreen : public GameWindow {
public:
    static constexpr const char *Name = "Form24";
    InfoScreen();

    Image *Image1;

private:
    void Image1_Click();
};
