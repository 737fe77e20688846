/*
 * Runs the bank hall. Its flags tlumic, smrt and Zbanka are also read by the army shop, the bank
 * front and the street map. Clicking the policeman while the plain pistol is held sets tlumic,
 * which unlocks the army shop's silencer offer. Dropping the silenced pistol on him swaps in the
 * dead policeman and the changed smile. A pistol dropped on the clerk while the policeman stands
 * leads to the arrest slide Form15. After he is dead, the silenced one gets the money and sets
 * smrt. Leaving after that sets Zbanka.
 */
#include "bankhall.h"

#include "scenes/bankfront.h"
#include "scenes/gamestate.h"
#include "shell/bar.h"

BankHall::BankHall()
    : GameWindow(Name, {800, 600}, "Form14.jpg")
{
    Image6 = image("Image6", {180, 130, 61, 71}, Pointer::Talk, "Bankeřka bankeři");
    Zbanka = flagLabel("Zbanka", {0, 50});
    smrt = flagLabel("smrt", {0, 30});
    tlumic = flagLabel("tlumic", {0, 10});
    Image4 = image("Image4", {0, 470, 1001, 61}, Pointer::Walk, "Tahni");
    Image3 = revealStrip("Image3");
    text = messageLabel("text", 91, "Jsi v bance", QPalette::WindowText);
    policajt = image("policajt", {360, 140, 97, 229}, Pointer::Look, "Policajt", "Form14_policajt.gif");
    policajtm = image("policajtm", {340, 210, 154, 244}, Pointer::Look, "Mrtvej policajt", "Form14_policajtm.gif");
    usmevNR = image("usmevNR", {200, 175, 15, 8}, Pointer::Arrow, {}, "Form14_usmevNR.gif");
    usmevR = image("usmevR", {200, 175, 16, 6}, Pointer::Arrow, {}, "Form14_usmevR.gif");
    // The dead policeman and the second smile stay hidden until the silenced pistol is used on the
    // policeman.
    policajtm->hide();
    usmevNR->hide();

    policajt->onClick = [this] { policajt_Click(); };
    policajt->onDrop([this](const QString &item) { policajt_DragDrop(item); });
    policajtm->onClick = [this] { policajtm_Click(); };
    Image6->onClick = [this] { Image6_Click(); };
    Image6->onDrop([this](const QString &item) { Image6_DragDrop(item); });
    Image4->onClick = [this] { Image4_Click(); };
}

// Later lines win: the plain pistol's hint over the silencer's, over the first.
void BankHall::policajt_Click()
{
    InventoryBar &bar = windows::get<InventoryBar>();
    // Example: holding only the silenced pistol gives the second line. Holding the plain pistol
    // gives the third line and sets tlumic, even if a flag test above already wrote a line.
    if (state::is(tlumic, "0"))
        text->setText("Fizl je potřebá se ho nějak zbavit");
    if (state::visible(bar.pistoleatl))
        text->setText("Tlumič už máš a jestli nevíš co dál tak si pěknej vtír");
    if (state::visible(bar.pistole)) {
        text->setText("Chtělo by to sehnat nějakej tlumič, ale kde...");
        state::set(tlumic);
    }
}

void BankHall::policajt_DragDrop(const QString &item)
{
    // The silenced pistol kills the policeman and swaps the clerk's smile images. The plain pistol
    // goes straight to the arrest slide.
    if (item == QLatin1String("pistoleatl")) {
        policajt->hide();
        policajtm->show();
        text->setText("Bezvahaní si to fizla zastřelim, ale musels");
        usmevR->hide();
        usmevNR->show();
    }
    if (item == QLatin1String("pistole"))
        goTo("Form15");
}

void BankHall::policajtm_Click() { text->setText("U policajta si nic nenašel"); }

void BankHall::Image6_Click()
{
    if (state::visible(policajt))
        text->setText("Naše banka je nejspolehlivější v celé české republice. Franta(potají): Ha Ha He He Ha");
    if (!state::visible(policajt))
        text->setText("ÁÁÁÁÁÁÁ, slitování nezabijej te mě");
}

void BankHall::Image6_DragDrop(const QString &item)
{
    // The arrest branches need the living policeman, and the robbery needs the dead one, so at
    // most one of them runs per drop.
    if (item == QLatin1String("pistole") && state::visible(policajt))
        goTo("Form15");
    if (item == QLatin1String("pistoleatl") && state::visible(policajt))
        goTo("Form15");
    if (item == QLatin1String("pistoleatl") && state::visible(policajtm)) {
        text->setText("Franta: Naval všechny penize co máš a dělej ty svině!!!!!!!!! Bankeřka: Mame tady nejvíc "
                      "350 000,- Franta: Cože tak málo, ale dejto sem");
        // Replaces the amount instead of adding to it: a box holding 12000 reads 350000
        // afterwards.
        state::setMoneyText("350000");
        state::set(smrt);
    }
}

void BankHall::Image4_Click()
{
    // smrt is only set while the dead policeman shows, so after the robbery only this first branch
    // applies. The captured front is a reference to the window that windows::get returns.
    // Otherwise, a dead policeman without the robbery means arrest, and a living one lets the hero
    // walk back out to the bank front.
    if (state::is(smrt, "1")) {
        state::set(Zbanka);
        BankFront &front = windows::get<BankFront>();
        goTo(front, [&front] {
            front.text->setText("Raději si zabil i bankeřku aby nezavolala fizly. Už je šest hodin a ty tich "
                                "450 000,- nemáš co teď. S dilerem ste se domluvily na dodaní peněz v mistech kam si "
                                "chodil pro drogy");
        });
    }
    if (state::visible(policajtm) && state::is(smrt, "0"))
        goTo("Form15");
    if (!state::visible(policajtm))
        goTo("Form13");
}
