// The story slides: seven intro slides, the arrest slide and eight closing
// slides. All are one window configured by data: a picture, a click area with
// its tooltip, and where a click leads (the next window, or the end).
#pragma once

#include "shell/frame.h"

struct SlideData {
    const char *name;
    const char *picture;
    bool pictureOnClickArea; // the intro slides carry their picture on Image1
    const char *tooltip;
    const char *next;        // nullptr: the click ends the game
    const char *caption;     // the arrest slide's line, else nullptr
};

// The slide of that name, or nullptr if the name is no slide.
const SlideData *slideData(const QString &name);

class Slide : public GameWindow {
public:
    explicit Slide(const SlideData &data);

    Image *Image1;
    QLabel *Label1 = nullptr;

private:
    void Image1_Click();

    const SlideData &data_;
};
