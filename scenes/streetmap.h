// The street map: black, with the names of the places the hero can walk to.
#pragma once

#include "shell/frame.h"

class StreetMap : public GameWindow {
public:
    static constexpr const char *Name = "Form10";
    StreetMap();

    Image *Image4;
    Image *Image3;
    Image *Image2;
    Image *Image1;

private:
    void Image1_Click();
};
