/*
 * Runs the scene in front of the bank. Here the robbed man can be killed with the bottle shard
 * picked up from the ground, and his body then gives the gun licence once, a step recorded in the
 * numeric flag P. The door enters the bank hall (Form14) only while the hall's Zbanka flag reads
 * "0". Image7 returns to the street map (Form10).
 */
#include "bankfront.h"

#include "scenes/bankhall.h"
#include "scenes/gamestate.h"
#include "shell/bar.h"

BankFront::BankFront()
    : GameWindow(Name, {800, 600}, "Form13.jpg")
{
    Image7 = image("Image7", {570, 470, 231, 61}, Pointer::Walk, "Tahni");
    P = flagLabel("P", {0, 10});
    smrtt = image("smrtt", {150, 490, 192, 44}, Pointer::Look, "Mrtvéj týpek", "Form13_smrtt.gif");
    Image6 = image("Image6", {390, 350, 181, 181}, Pointer::Walk, "Řek bych dveře");
    Image5 = image("Image5", {640, 220, 81, 71}, Pointer::Look, "Hnus");
    Image4 = image("Image4", {360, 150, 241, 61}, Pointer::Look, "Další napis");
    Image2 = revealStrip("Image2");
    Image3 = image("Image3", {130, 507, 32, 23}, Pointer::Arrow, {}, "Form13_Image3.gif");
    flaskai = image("flaskai", {80, 507, 38, 23}, Pointer::Take, "Lahev kriple", "Form9_flaska.gif");
    text = messageLabel("text", 91, "Jsi u banky", QPalette::WindowText);
    Image1 = image("Image1", {280, 340, 51, 61}, Pointer::Talk, "Mluv hajzle");
    typek = image("typek", {260, 332, 104, 198}, Pointer::Arrow, {}, "Form13_typek.gif");
    // The body stays hidden until the bottle shard is dropped on the man.
    smrtt->hide();

    Image5->onClick = [this] { Image5_Click(); };
    Image4->onClick = [this] { Image4_Click(); };
    Image1->onClick = [this] { Image1_Click(); };
    flaskai->onClick = [this] { flaskai_Click(); };
    Image1->onDrop([this](const QString &item) { Image1_DragDrop(item); });
    smrtt->onClick = [this] { smrtt_Click(); };
    Image6->onClick = [this] { Image6_Click(); };
    Image7->onClick = [this] { Image7_Click(); };
}

void BankFront::Image5_Click() { text->setText("Je to teda v stavu sem bych penize v životě nedal"); }

void BankFront::Image4_Click() { text->setText("Hmm napis"); }

void BankFront::Image1_Click()
{
    text->setText("Franta: Jak to jde? Týpek: Nahovno někdo mi vybral z učtu všechny prachy");
}

// The shard moves from the ground to the bar, where it can be dragged onto the man.
void BankFront::flaskai_Click()
{
    flaskai->hide();
    windows::get<InventoryBar>().flaska->show();
    text->setText("Sebral jsi kus lahve");
}

void BankFront::Image1_DragDrop(const QString &item)
{
    // Any item other than the shard is ignored. The talk area Image1 stays in place after the
    // killing, so it still answers clicks.
    if (item != QLatin1String("flaska"))
        return;
    text->setText("Podřezal jsi ho jsi nelítostní");
    typek->hide();
    smrtt->show();
}

// The 1-test runs before the 0-test sets the flag: one line per click.
void BankFront::smrtt_Click()
{
    // P is read as a number, so text that is not a number counts as 0 and still yields the
    // licence. First click: the licence appears on the bar and P becomes "1". Every later click
    // gives only the empty-body line.
    if (state::number(P) == 1)
        text->setText("U mrtvého těla už si nic nenašel");
    if (state::number(P) == 0) {
        text->setText("U mrtvého těla jsi našel zbrojní průkaz");
        windows::get<InventoryBar>().zbrojpr->show();
        state::setNumber(P, 1);
    }
}

void BankFront::Image6_Click()
{
    // Zbanka is set when the hero leaves the hall after the robbery, so from then on the door only
    // refuses.
    if (state::is(windows::get<BankHall>().Zbanka, "1"))
        text->setText("Raději do banky už nepudeš");
    if (state::is(windows::get<BankHall>().Zbanka, "0"))
        goTo("Form14");
}

void BankFront::Image7_Click() { goTo("Form10"); }
