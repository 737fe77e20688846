// The game's 24 windows by name.
#include "scenes/armyshop.h"
#include "scenes/bankfront.h"
#include "scenes/bankhall.h"
#include "scenes/firstscene.h"
#include "scenes/streetmap.h"
#include "scenes/travelagency.h"
#include "sequences/slides.h"
#include "shell/bar.h"
#include "shell/info.h"

// Each window type's Name string serves as its key, so building by name matches the type looked
// up.
template <class W> static bool is(const QString &name) { return name == QLatin1String(W::Name); }

// Builds one window from its name: slide names are checked first, then each scene type.
GameWindow *windows::create(const QString &name)
{
    if (const SlideData *slide = slideData(name))
        return new Slide(*slide);
    if (is<FirstScene>(name))
        return new FirstScene;
    if (is<InventoryBar>(name))
        return new InventoryBar;
    if (is<StreetMap>(name))
        return new StreetMap;
    if (is<ArmyShop>(name))
        return new ArmyShop;
    if (is<TravelAgency>(name))
        return new TravelAgency;
    if (is<BankFront>(name))
        return new BankFront;
    if (is<BankHall>(name))
        return new BankHall;
    if (is<InfoScreen>(name))
        return new InfoScreen;
    // An unknown name aborts the program instead of returning null.
    qFatal("no window is called %s", qPrintable(name));
}
