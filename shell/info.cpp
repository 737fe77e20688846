/*
 * Builds the credits window over its full picture; a click anywhere hides it again.
 */
#include "info.h"

InfoScreen::InfoScreen()
    : GameWindow(Name, {800, 600}, "Form24.jpg")
{
    Image1 = image("Image1", {0, 0, 1001, 741}, Pointer::Arrow, "Tahni do prdele");
    Image1->onClick = [this] { Image1_Click(); };
}

void InfoScreen::Image1_Click() { hideWindow(*this); }
