/*
 * Runs the first scene, where the game starts after the intro slides. The cigarette butt moves
 * into the bar, to be traded later at the travel agency. The blood and the writing only change the
 * message line. Image5 walks to the street map (Form10).
 */
#include "firstscene.h"

#include "scenes/gamestate.h"
#include "shell/bar.h"

FirstScene::FirstScene()
    : GameWindow(Name, {800, 600}, "Form8.jpg")
{
    Image6 = image("Image6", {300, 370, 37, 29}, Pointer::Take, "Vajgl kretene", "Form9_vajgl.gif");
    Image5 = image("Image5", {400, 430, 401, 101}, Pointer::Walk, "Tahni");
    Image4 = revealStrip("Image4");
    Image2 = image("Image2", {80, 410, 101, 81}, Pointer::Look, "Krev");
    Image1 = image("Image1", {280, 20, 521, 321}, Pointer::Look, "Napis nevidiš");
    text = messageLabel("text", 81, "Jsi na mistě kam si chodil pro drogy.", QPalette::ButtonText);

    Image6->onClick = [this] { Image6_Click(); };
    Image5->onClick = [this] { Image5_Click(); };
    // The blood stain is the one member of a control array.
    Image2->onClick = [this] { Image2_Click(0); };
    Image1->onClick = [this] { Image1_Click(); };
}

void FirstScene::Image1_Click() { text->setText("Nějaký napisy a čteš tady dole www.fetakfranta.cz"); }

void FirstScene::Image2_Click(int /*index*/) { text->setText("Tvoje krev když tě ten zasranej zmrd zmlatil"); }

void FirstScene::Image6_Click()
{
    // The butt leaves the scene and appears on the bar, where it can be dragged onto the travel
    // agency's seller.
    Image6->hide();
    windows::get<InventoryBar>().vajgl->show();
    text->setText("Sebral jsi vajgla");
}

void FirstScene::Image5_Click() { goTo("Form10"); }
