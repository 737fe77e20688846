#include "streetmap.h"

#include "scenes/bankhall.h"
#include "scenes/gamestate.h"

StreetMap::StreetMap()
    : GameWindow(Name, {800, 600}, "Form10.jpg")
{
    Image4 = image("Image4", {100, 370, 92, 35}, Pointer::Walk, "Hmm si odvažní", "Form10_Image4.jpg");
    Image3 = image("Image3", {490, 480, 249, 45}, Pointer::Walk, "Ty chceš cestovat?", "Form10_Image3.jpg");
    Image2 = image("Image2", {320, 130, 161, 41}, Pointer::Walk, "Zbrojní sklad");
    Image1 = image("Image1", {80, 90, 81, 31}, Pointer::Walk, "Jdi na ulici");
    // The bank and the travel agency are found along the game.
    Image4->hide();
    Image3->hide();

    Image2->onClick = [this] { goTo("Form11"); };
    Image3->onClick = [this] { goTo("Form12"); };
    Image4->onClick = [this] { goTo("Form13"); };
    Image1->onClick = [this] { Image1_Click(); };
}

// Once the hero has left the bank with the money, the street leads to the end.
void StreetMap::Image1_Click()
{
    if (state::is(windows::get<BankHall>().Zbanka, "1"))
        goTo("Form16");
    if (state::is(windows::get<BankHall>().Zbanka, "0"))
        goTo("Form8");
}
