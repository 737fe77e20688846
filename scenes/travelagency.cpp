/*
 * Runs the travel agency. Dropping the cigarette butt on the seller trades it for the screwdriver
 * and sets P. Dropping the screwdriver on the vending machine adds 12000 to the money and sets
 * banka. When the hero walks out through Image4, banka becomes the bank's entry on the street map.
 */
#include "travelagency.h"

#include "scenes/gamestate.h"
#include "scenes/streetmap.h"
#include "shell/bar.h"

TravelAgency::TravelAgency()
    : GameWindow(Name, {800, 600}, "Form12.jpg")
{
    P = flagLabel("P", {0, 30});
    banka = flagLabel("banka", {0, 10});
    Image6 = image("Image6", {0, 210, 201, 321}, Pointer::Look, "Cola Automat");
    Image5 = image("Image5", {150, 60, 461, 71}, Pointer::Look, "Napis");
    Image4 = image("Image4", {430, 460, 371, 71}, Pointer::Walk, "Tahni");
    Image3 = image("Image3", {410, 180, 81, 91}, Pointer::Talk, "Mysli se že je tvrďak");
    Image2 = revealStrip("Image2");
    Image1 = image("Image1", {340, 340, 101, 71}, Pointer::Look, "Napis číslo 2");
    text = messageLabel("text", 91, "Jsi v cestovní kancelaři", QPalette::WindowText);

    Image5->onClick = [this] { Image5_Click(); };
    Image1->onClick = [this] { Image1_Click(); };
    Image6->onClick = [this] { Image6_Click(); };
    Image3->onClick = [this] { Image3_Click(); };
    Image3->onDrop([this](const QString &item) { Image3_DragDrop(item); });
    Image6->onDrop([this](const QString &item) { Image6_DragDrop(item); });
    Image4->onClick = [this] { Image4_Click(); };
}

void TravelAgency::Image5_Click() { text->setText("Nejdebilnější název co sem kdy viděl"); }

void TravelAgency::Image1_Click() { text->setText("Dobrý den zakazníku co to je za pičus"); }

void TravelAgency::Image6_Click() { text->setText("Obyčejný automat, ale je bohužel mimo provoz"); }

void TravelAgency::Image3_Click()
{
    // P is set only by the trade, so the seller asks for a smoke until he has had one.
    if (state::is(P, "1"))
        text->setText("Prodavač: Dík, ale už nic nepotřebuju");
    if (state::is(P, "0"))
        text->setText("Prodavač: Ty vole zakouřil bych si");
}

// The butt for a screwdriver.
void TravelAgency::Image3_DragDrop(const QString &item)
{
    // Only the butt counts, and the trade puts the screwdriver on the bar for the machine below.
    if (item != QLatin1String("vajgl"))
        return;
    InventoryBar &bar = windows::get<InventoryBar>();
    bar.vajgl->hide();
    text->setText("Prodavač: Díky za cigaro, tady jsem včera našel šroubovák jestli ti k něčemu bude");
    bar.sroubovak->show();
    state::set(P);
}

// The screwdriver takes the machine apart: 12000 and the bank's address.
void TravelAgency::Image6_DragDrop(const QString &item)
{
    // Any other item, the butt included, leaves the machine alone.
    if (item != QLatin1String("sroubovak"))
        return;
    text->setText("Prodavač byl tak zažranej do cigara, že si tě vubec nevšimnul, že jsi rozebral automat. Šroubovák "
                  "se při rozebiraní rozbil, ale v automatu jsi našel 12 000 Kč a zastrčenou adresu Banky. ");
    windows::get<InventoryBar>().sroubovak->hide();
    // Reads the box afresh and writes whole digits: 0 becomes "12000", and 350000 would become
    // "362000".
    state::setMoney(state::money() + 12000);
    state::set(banka);
}

void TravelAgency::Image4_Click()
{
    // The callback given to goTo shows the map's bank entry (Form13) once banka is set.
    goTo(windows::get<StreetMap>(), [this] {
        if (state::is(banka, "1"))
            windows::get<StreetMap>().Image4->show();
    });
}
