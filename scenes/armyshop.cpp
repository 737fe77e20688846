/*
 * Runs the army shop scene. The constructor lays out the images and the message line, then binds
 * the clicks and the seller's drop to the handlers. The handlers share state with other windows:
 * the bar's money box and items, this window's kancelar flag and the bank hall's tlumic flag.
 * Reading the leaflet sets kancelar. Buying the pistol needs the bar's zbrojpr licence and 7000.
 * Once tlumic is set, the seller turns a dropped plain pistol into the silenced one.
 */
#include "armyshop.h"

#include "scenes/bankhall.h"
#include "scenes/gamestate.h"
#include "scenes/streetmap.h"
#include "shell/bar.h"

namespace {
const char *const Refusal = "Prodavač: Hele až budeš mit prachy a zbrojak tak přiď, ale teď Vypadni";
const char *const BuySomething = "Prodavač: Něco si kup nebo vypadni";
} // namespace

ArmyShop::ArmyShop()
    : GameWindow(Name, {800, 600}, "Form11.jpg")
{
    Image2 = image("Image2", {30, 110, 111, 61}, Pointer::Look, "Granaty");
    kancelar = flagLabel("kancelar", {0, 10});
    Image7 = revealStrip("Image7");
    Image6 = image("Image6", {0, 460, 1001, 71}, Pointer::Walk);
    Image5 = image("Image5", {360, 140, 91, 101}, Pointer::Talk, "Ten prodáváč je divnej");
    pistole = image("pistole", {245, 115, 57, 67}, Pointer::Take, "Pistole HHaKK 9mm s uzamčeným zavěrem",
                    "Form11_pistole.gif");
    bazuka = image("bazuka", {480, 10, 228, 195}, Pointer::Take, "Americká Bazuka", "Form11_bazuka.gif");
    Image1 = image("Image1", {260, 340, 161, 111}, Pointer::Look, "Nějakej kretenskej letak");
    Text2 = messageLabel("Text2", 91, "Nachazíš se v Army Shopu.", QPalette::ButtonText);

    Image2->onClick = [this] { Image2_Click(); };
    Image1->onClick = [this] { Image1_Click(); };
    Image6->onClick = [this] { Image6_Click(); };
    pistole->onClick = [this] { pistole_Click(); };
    bazuka->onClick = [this] { bazuka_Click(); };
    Image5->onClick = [this] { Image5_Click(); };
    Image5->onDrop([this](const QString &item) { Image5_DragDrop(item); });
}

void ArmyShop::Image2_Click() { Text2->setText("Škoda"); }

void ArmyShop::Image1_Click()
{
    Text2->setText("Cestovní kancelař K.N.S.N. s.r.o a je tady i adresa");
    state::set(kancelar);
}

void ArmyShop::Image6_Click()
{
    // The callback given to goTo shows the map's way to the travel agency (Form12), but only once
    // the leaflet has set kancelar.
    goTo(windows::get<StreetMap>(), [this] {
        if (state::is(kancelar, "1"))
            windows::get<StreetMap>().Image3->show();
    });
}

// Refusal and purchase are tested separately. With the licence and 6999, only the refusal shows.
// With the licence and 7000, the refusal test fails and the purchase leaves 0 and moves the pistol
// from the shelf to the bar.
void ArmyShop::pistole_Click()
{
    InventoryBar &bar = windows::get<InventoryBar>();
    if (state::money() < 7000 || !state::visible(bar.zbrojpr))
        Text2->setText(Refusal);
    if (state::visible(bar.zbrojpr)) {
        if (state::money() > 6999) {
            Text2->setText("Koupil sis pisloli HHaKK 9mm");
            state::setMoney(state::money() - 7000);
            pistole->hide();
            bar.pistole->show();
        }
    }
}

void ArmyShop::bazuka_Click()
{
    InventoryBar &bar = windows::get<InventoryBar>();
    if (state::visible(bar.zbrojpr)) {
        // Both tests split at the same whole amount. With the licence, 600000 passes this test and
        // skips the refusal below. With 599999, it fails here and gets the refusal.
        if (state::money() > 599999)
            bazuka->hide();
    }
    if (state::money() < 600000 || !state::visible(bar.zbrojpr))
        Text2->setText(Refusal);
}

// Until the bank hall sets tlumic, the seller only asks for a purchase. Once tlumic is set, he
// offers the silencer only after the pistol has left his shelf. A tlumic holding neither "0" nor
// "1" leaves the line as it was.
void ArmyShop::Image5_Click()
{
    if (state::is(windows::get<BankHall>().tlumic, "1") && state::visible(pistole))
        Text2->setText(BuySomething);
    if (state::is(windows::get<BankHall>().tlumic, "1") && !state::visible(pistole))
        Text2->setText("Franta: Vedete tlumiče Prodavač: Ano za 5 000 Kč jestli máte zajem tak mi dejte pistoli a ja "
                       "vám tam ten tlumič namontuju");
    if (state::is(windows::get<BankHall>().tlumic, "0"))
        Text2->setText(BuySomething);
}

// Fitting the silencer: the amount is not tested, the pistol was paid for.
void ArmyShop::Image5_DragDrop(const QString &item)
{
    const bool needsSilencer = state::is(windows::get<BankHall>().tlumic, "1");
    const bool plainPistol = item == QLatin1String("pistole");
    // Only the plain pistol counts. Another item, or a drop before the bank's policeman has given
    // the silencer hint, changes nothing.
    if (needsSilencer && plainPistol) {
        InventoryBar &bar = windows::get<InventoryBar>();
        bar.pistole->hide();
        bar.pistoleatl->show();
        state::setMoney(state::money() - 5000);
    }
}
