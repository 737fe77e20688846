#include "slides.h"

#include <iterator>

namespace {
const char *const Away = "Tahni do prdele";

const SlideData slides[] = {
    // The intro, shown from the start; its last slide leads into the first scene.
    {"Form1", "Form1_Image1.jpg", true, Away, "Form2", nullptr},
    {"Form2", "Form2_Image1.jpg", true, Away, "Form3", nullptr},
    {"Form3", "Form3_Image1.jpg", true, Away, "Form4", nullptr},
    {"Form4", "Form4_Image1.jpg", true, Away, "Form5", nullptr},
    {"Form5", "Form5_Image1.jpg", true, Away, "Form6", nullptr},
    {"Form6", "Form6_Image1.jpg", true, Away, "Form7", nullptr},
    {"Form7", "Form7_Image1.jpg", true, Away, "Form8", nullptr},
    // Caught in the bank.
    {"Form15", "Form15.jpg", false, Away, nullptr, "Policajt: Tak a teď pudeš za katr"},
    // After the robbery.
    {"Form16", "Form16.jpg", false, Away, "Form17", nullptr},
    {"Form17", "Form17.jpg", false, Away, "Form18", nullptr},
    {"Form18", "Form18.jpg", false, Away, "Form19", nullptr},
    {"Form19", "Form19.jpg", false, Away, "Form20", nullptr},
    {"Form20", "Form20.jpg", false, Away, "Form21", nullptr},
    {"Form21", "Form21.jpg", false, Away, "Form22", nullptr},
    {"Form22", "Form22.jpg", false, Away, "Form23", nullptr},
    {"Form23", "Form23.jpg", false, "Klikni pro konec(Do věčných lovišť)", nullptr, nullptr},
};
} // namespace

const SlideData *slideData(const QString &name)
{
    for (const SlideData &s : slides)
        if (name == QLatin1String(s.name))
            return &s;
    return nullptr;
}

Slide::Slide(const SlideData &data)
    : GameWindow(data.name, {800, 600}, data.pictureOnClickArea ? QString() : data.picture), data_(data)
{
    // The intro's click area is its picture; elsewhere it reaches past the
    // window so that every point of it is a click on Image1.
    if (data.pictureOnClickArea)
        Image1 = image("Image1", {0, 0, 800, 600}, Pointer::Arrow, data.tooltip, data.picture);
    else
        Image1 = image("Image1", {0, 0, 1001, 741}, Pointer::Arrow, data.tooltip);
    Image1->onClick = [this] { Image1_Click(); };

    if (data.caption)
        Label1 = messageLabel("Label1", 81, QString::fromUtf8(data.caption), QPalette::WindowText);
}

void Slide::Image1_Click()
{
    if (data_.next)
        goTo(data_.next);
    else
        endProgram();
}
