// The street map, the army shop and the travel agency: what each hotspot
// shows and says, the links the map gains, buying, fitting and trading.
#include "mouse.h"
#include "playthrough.h"
#include "scenes/armyshop.h"
#include "scenes/bankhall.h"
#include "scenes/streetmap.h"
#include "scenes/travelagency.h"
#include "shell/bar.h"

#include <QTest>

using play::Stage;

namespace {
// The shop's answer whenever a purchase is refused: for the pistol without the licence or below
// 7000, and for the bazooka without the licence or below 600000.
const QString Refusal = "Prodavač: Hele až budeš mit prachy a zbrojak tak přiď, ale teď Vypadni";
// Shown after the pistol sells; buyingThePistol uses equality with this line to decide whether a
// row expects a sale.
const QString Bought = "Koupil sis pisloli HHaKK 9mm";
const QString BuySomething = "Prodavač: Něco si kup nebo vypadni";
// Only reached when the bank hall's tlumic reads "1" and the pistol is no longer on sale, as the
// talkingToTheShopSeller rows pin.
const QString Offer = "Franta: Vedete tlumiče Prodavač: Ano za 5 000 Kč jestli máte zajem tak mi dejte pistoli a ja "
                      "vám tam ten tlumič namontuju";
const QString ShopWelcome = "Nachazíš se v Army Shopu.";
const QString AgencyWelcome = "Jsi v cestovní kancelaři";
const QString MachineLine = "Obyčejný automat, ale je bohužel mimo provoz";
const QString Thanks = "Prodavač: Díky za cigaro, tady jsem včera našel šroubovák jestli ti k něčemu bude";
// The trailing space is part of the expected text; the length check in
// theAgencyTradesTheButtAndThenPaysOut makes trimming this constant fail the test.
const QString Payout = "Prodavač byl tak zažranej do cigara, že si tě vubec nevšimnul, že jsi rozebral automat. "
                       "Šroubovák se při rozebiraní rozbil, ale v automatu jsi našel 12 000 Kč a zastrčenou adresu "
                       "Banky. ";

// Points in the shop's own coordinates, shared by the table rows and the drop tests so that each
// aims at the same hotspot.
const QPoint ShopExit{100, 500}, ShopSeller{400, 190}, ShopPistol{270, 150}, Bazooka{600, 100}, Leaflet{300, 400};
const QPoint AgencyExit{600, 500}, AgencySeller{450, 220}, Machine{100, 300};

// The bar is where the scenes keep state the tests read: the penize text, zbrojpr's visibility and
// each carried item's visibility.
InventoryBar &bar() { return windows::get<InventoryBar>(); }

// Makes `name` the one scene showing, by a navigation step from the current one.
void enter(const QString &name)
{
    // An empty name means nothing is showing yet, so the window is shown directly; otherwise goTo
    // leaves the current scene, and the early return avoids a goTo onto itself.
    const QString here = play::current();
    if (here == name)
        return;
    if (here.isEmpty())
        showWindow(name);
    else
        windows::get(here).goTo(name);
}

QLabel *message(const QString &window)
{
    // The shop calls its message label Text2, while the other scenes tested here use "text".
    return windows::get(window).findChild<QLabel *>(window == QLatin1String("Form11") ? "Text2" : "text");
}

// The shop with the money and the licence the case needs; playing there
// would take the whole bank front for each amount.
ArmyShop &openShop(const QString &money, bool licence)
{
    // Both are set before entering, so the first click in the shop already sees them; the licence
    // counts only by zbrojpr being visible.
    bar().penize->setText(money);
    bar().zbrojpr->setVisible(licence);
    enter("Form11");
    return windows::get<ArmyShop>();
}

// Finds a bar item by the same object name that mouse::drop takes; it gives null for an unknown
// name, which fittingTheSilencer checks.
Image *barItem(const QString &name) { return bar().Picture1->findChild<Image *>(name); }

// Everything a drop in the agency could change.
QStringList agencyState()
{
    // Snapshot taken before and after a drop; equal lists prove the drop changed none of the
    // labels, the money, the scene or the six items' visibility.
    TravelAgency &agency = windows::get<TravelAgency>();
    QStringList s{agency.text->text(), agency.P->text(), agency.banka->text(), bar().penize->text(),
                  play::current()};
    for (Image *item : {bar().vajgl, bar().sroubovak, bar().flaska, bar().zbrojpr, bar().pistole, bar().pistoleatl})
        s << item->objectName() + (item->isHidden() ? " hidden" : " shown");
    return s;
}
} // namespace

// Each test and each data row starts from play::newGame, so changes made by one row never reach
// the next; the windows are destroyed once at the end.
class TestTownScenes : public QObject {
    Q_OBJECT
private slots:
    void init() { play::newGame(); }
    void cleanupTestCase() { windows::destroyAll(); }

    // One row per hotspot: the stage reached with play::to, the window, the point, the pointer and
    // tooltip expected there, the message after a click and the scene it leads to.
    void everyHotspotLooksAndAnswers_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("line"); // the message after the click, "" where none is checked
        QTest::addColumn<QString>("goes"); // the scene showing after the click
        // A row without a destination expects the click to stay in the same window.
        auto row = [](const char *name, Stage stage, const char *window, QPoint p, Pointer pointer,
                      const QString &tooltip, const QString &line, const char *goes = nullptr) {
            QTest::newRow(name) << int(stage) << QString(window) << p << int(pointer) << tooltip << line
                                << QString(goes ? goes : window);
        };
        // The map with both hidden links revealed by play.
        row("map: street link", Stage::Paid, "Form10", {100, 100}, Pointer::Walk, "Jdi na ulici", "", "Form8");
        row("map: army shop link", Stage::Paid, "Form10", {400, 150}, Pointer::Walk, "Zbrojní sklad", "", "Form11");
        row("map: agency link", Stage::Paid, "Form10", {600, 500}, Pointer::Walk, "Ty chceš cestovat?", "", "Form12");
        row("map: bank link", Stage::Paid, "Form10", {140, 385}, Pointer::Walk, "Hmm si odvažní", "", "Form13");
        // No control lies at this point, so the map itself answers, counting as the plain arrow
        // with no tooltip.
        row("map: bare background", Stage::Paid, "Form10", {600, 300}, Pointer::Arrow, "", "");

        // Clicking the message label itself leaves the welcome text in place.
        row("shop: message label", Stage::ButtTaken, "Form11", {100, 560}, Pointer::Arrow, "", ShopWelcome);
        row("shop: grenade sign", Stage::ButtTaken, "Form11", {80, 140}, Pointer::Look, "Granaty", "Škoda");
        row("shop: leaflet", Stage::ButtTaken, "Form11", Leaflet, Pointer::Look, "Nějakej kretenskej letak",
            "Cestovní kancelař K.N.S.N. s.r.o a je tady i adresa");
        row("shop: seller", Stage::ButtTaken, "Form11", ShopSeller, Pointer::Talk, "Ten prodáváč je divnej",
            BuySomething);
        // The same click as the row above gives the offer once play has reached HintHeard.
        row("shop: seller, silencer wanted", Stage::HintHeard, "Form11", ShopSeller, Pointer::Talk,
            "Ten prodáváč je divnej", Offer);
        row("shop: pistol without licence", Stage::ButtTaken, "Form11", ShopPistol, Pointer::Take,
            "Pistole HHaKK 9mm s uzamčeným zavěrem", Refusal);
        // Going by buyingThePistol, the LicenceFound stage must leave the hero with the licence
        // and at least 7000.
        row("shop: pistol with licence", Stage::LicenceFound, "Form11", ShopPistol, Pointer::Take,
            "Pistole HHaKK 9mm s uzamčeným zavěrem", Bought);
        row("shop: bazooka", Stage::ButtTaken, "Form11", Bazooka, Pointer::Take, "Americká Bazuka", Refusal);
        // The thin strip along the top takes the click without changing the message;
        // theShopsRevealStripLiesOverTheBazookasTopRow shows what it covers.
        row("shop: reveal strip", Stage::ButtTaken, "Form11", {300, 5}, Pointer::Arrow, "", ShopWelcome);
        row("shop: exit strip", Stage::ButtTaken, "Form11", ShopExit, Pointer::Walk, "", "", "Form10");
        // This row and the next pin the border to one pixel: y 530 still belongs to the exit
        // strip, y 531 to the label.
        row("shop: exit strip over the label's top row", Stage::ButtTaken, "Form11", {300, 530}, Pointer::Walk, "",
            "", "Form10");
        row("shop: the label below it", Stage::ButtTaken, "Form11", {300, 531}, Pointer::Arrow, "", ShopWelcome);

        row("agency: message label", Stage::ButtTaken, "Form12", {100, 560}, Pointer::Arrow, "", AgencyWelcome);
        row("agency: name sign", Stage::ButtTaken, "Form12", {300, 90}, Pointer::Look, "Napis",
            "Nejdebilnější název co sem kdy viděl");
        row("agency: note", Stage::ButtTaken, "Form12", {380, 370}, Pointer::Look, "Napis číslo 2",
            "Dobrý den zakazníku co to je za pičus");
        row("agency: vending machine", Stage::ButtTaken, "Form12", Machine, Pointer::Look, "Cola Automat",
            MachineLine);
        // The payout does not change what the machine says.
        row("agency: machine after the payout", Stage::Paid, "Form12", Machine, Pointer::Look, "Cola Automat",
            MachineLine);
        // The machine, too, lies over the label's top row and wins there.
        row("agency: machine over the label's top row", Stage::ButtTaken, "Form12", {100, 530}, Pointer::Look,
            "Cola Automat", MachineLine);
        row("agency: seller before the trade", Stage::ButtTaken, "Form12", AgencySeller, Pointer::Talk,
            "Mysli se že je tvrďak", "Prodavač: Ty vole zakouřil bych si");
        row("agency: seller after the trade", Stage::Traded, "Form12", AgencySeller, Pointer::Talk,
            "Mysli se že je tvrďak", "Prodavač: Dík, ale už nic nepotřebuju");
        row("agency: exit", Stage::ButtTaken, "Form12", AgencyExit, Pointer::Walk, "Tahni", "", "Form10");
        row("agency: exit over the label's top row", Stage::ButtTaken, "Form12", {600, 530}, Pointer::Walk, "Tahni",
            "", "Form10");
        row("agency: reveal strip", Stage::ButtTaken, "Form12", {300, 5}, Pointer::Arrow, "", AgencyWelcome);
    }
    void everyHotspotLooksAndAnswers()
    {
        QFETCH(int, stage);
        QFETCH(QString, window);
        QFETCH(QPoint, point);
        QFETCH(int, pointer);
        QFETCH(QString, tooltip);
        QFETCH(QString, line);
        QFETCH(QString, goes);
        QVERIFY(play::to(Stage(stage)));
        enter(window);
        QWidget *w = mouse::at(window, point);
        auto *image = qobject_cast<Image *>(w);
        // Widgets other than Image have no pointer of their own, so they count as the standard
        // arrow.
        QCOMPARE(image ? int(image->pointer()) : int(Pointer::Arrow), pointer);
        QCOMPARE(w->toolTip(), tooltip);
        mouse::click(window, point);
        QCOMPARE(play::current(), goes);
        // An empty line means only the pointer, tooltip and destination are checked.
        if (!line.isEmpty())
            QCOMPARE(message(window)->text(), line);
    }

    // A link stays dead while the hero leaves before learning the address,
    // and takes the mouse as soon as the map shows after he has learnt it.
    void aHiddenLinkAppearsOnTheFirstExitAfterItsClue_data()
    {
        // Each row names the scene holding a clue, the map point that enters it, the clue, how to
        // trigger it, the scene's exit, and the hidden link on the map with its destination.
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QPoint>("entrance"); // on the map
        QTest::addColumn<QPoint>("clue");
        QTest::addColumn<QString>("item"); // dropped on the clue; "" to click it
        QTest::addColumn<QPoint>("exit");
        QTest::addColumn<QPoint>("link");
        QTest::addColumn<QString>("goes");
        // The agency link appears after the leaflet in the shop is clicked; the bank link appears
        // after sroubovak is dropped on the agency's machine.
        QTest::newRow("agency link, leaflet") << int(Stage::ButtTaken) << "Form11" << QPoint(400, 150) << Leaflet
                                              << "" << ShopExit << QPoint(600, 500) << "Form12";
        QTest::newRow("bank link, vending machine") << int(Stage::Traded) << "Form12" << QPoint(600, 500) << Machine
                                                    << "sroubovak" << AgencyExit << QPoint(140, 385) << "Form13";
    }
    void aHiddenLinkAppearsOnTheFirstExitAfterItsClue()
    {
        QFETCH(int, stage);
        QFETCH(QString, scene);
        QFETCH(QPoint, entrance);
        QFETCH(QPoint, clue);
        QFETCH(QString, item);
        QFETCH(QPoint, exit);
        QFETCH(QPoint, link);
        QFETCH(QString, goes);
        QVERIFY(play::to(Stage(stage)));
        // A stage may leave the hero on the street, whose point (600, 480) leads to the map;
        // otherwise the scene's own exit does.
        if (play::current() == QLatin1String("Form8"))
            mouse::click("Form8", {600, 480});
        else
            mouse::click(scene, exit);
        StreetMap &map = windows::get<StreetMap>();
        // The first round leaves without the clue and must find the link dead; the second finds
        // the clue, and the link must show on the exit that follows.
        for (bool clueFound : {false, true}) {
            QCOMPARE(play::current(), QString("Form10"));
            // Nothing there yet: bare map, standard arrow, no tooltip, no walk.
            QCOMPARE(mouse::at(map, link), static_cast<QWidget *>(&map));
            mouse::click(map, link);
            QCOMPARE(play::current(), QString("Form10"));
            mouse::click(map, entrance);
            QCOMPARE(play::current(), scene);
            if (clueFound) {
                if (item.isEmpty())
                    mouse::click(scene, clue);
                else
                    QVERIFY(mouse::drop(scene, clue, item));
            }
            mouse::click(scene, exit);
        }
        QCOMPARE(play::current(), QString("Form10"));
        // After the loop the map shows for the first time since the clue, so the link must now be
        // a visible Image with the walk pointer.
        auto *shown = qobject_cast<Image *>(mouse::at(map, link));
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->pointer(), Pointer::Walk);
        mouse::click(map, link);
        QCOMPARE(play::current(), goes);
    }

    // The street link decides its destination from BankHall's Zbanka, building the hall hidden
    // when it does not exist yet.
    void theStreetLinkReadsTheBankHallWithoutEnteringIt()
    {
        QVERIFY(play::to(Stage::ButtTaken));
        mouse::click("Form8", {600, 480});
        QCOMPARE(play::current(), QString("Form10"));
        // Form14 does not exist before the street link is used.
        QVERIFY(!windows::find("Form14"));
        mouse::click("Form10", {100, 100});
        QCOMPARE(play::current(), QString("Form8"));
        auto *hall = static_cast<BankHall *>(windows::find("Form14"));
        QVERIFY(hall && hall->isHidden());
        // A freshly built hall reads "0", which sends the hero back to the street.
        QCOMPARE(hall->Zbanka->text(), QString("0"));
        // Once the hero has left the bank with the money, the street leads to the end.
        mouse::click("Form8", {600, 480});
        // Set directly, so no bank visit has to be played.
        hall->Zbanka->setText("1");
        mouse::click("Form10", {100, 100});
        QCOMPARE(play::current(), QString("Form16"));
    }

    void buyingThePistol_data()
    {
        QTest::addColumn<QString>("money");
        QTest::addColumn<bool>("licence");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("left");
        // The pistol costs 7000: 6999 is refused, 7000 leaves 0, 12000 leaves 5000; without the
        // licence the amount makes no difference.
        QTest::newRow("licence, 6999") << "6999" << true << Refusal << "6999";
        QTest::newRow("licence, 7000") << "7000" << true << Bought << "0";
        QTest::newRow("licence, 12000") << "12000" << true << Bought << "5000";
        QTest::newRow("no licence, 6999") << "6999" << false << Refusal << "6999";
        QTest::newRow("no licence, 7000") << "7000" << false << Refusal << "7000";
        QTest::newRow("no licence, 12000") << "12000" << false << Refusal << "12000";
    }
    void buyingThePistol()
    {
        QFETCH(QString, money);
        QFETCH(bool, licence);
        QFETCH(QString, line);
        QFETCH(QString, left);
        const bool bought = line == Bought;
        ArmyShop &shop = openShop(money, licence);
        // The second click finds the pistol gone if it was sold.
        for (int n = 0; n < 2; ++n) {
            mouse::click(shop, ShopPistol);
            QCOMPARE(shop.Text2->text(), line);
            QCOMPARE(bar().penize->text(), left);
            // The shop's pistol and the bar's pistol swap visibility only on a sale, and the
            // licence stays shown as it was.
            QCOMPARE(shop.pistole->isHidden(), bought);
            QCOMPARE(bar().pistole->isHidden(), !bought);
            QCOMPARE(bar().zbrojpr->isHidden(), !licence);
        }
    }

    void tryingTheBazooka_data()
    {
        QTest::addColumn<QString>("money");
        QTest::addColumn<bool>("licence");
        QTest::addColumn<bool>("gone");
        // The bazooka needs 600000 and the licence; when it goes, only the shop's picture is
        // hidden, the money stays, no pistol reaches the bar and the message returns to the
        // welcome.
        QTest::newRow("licence, 599999") << "599999" << true << false;
        QTest::newRow("licence, 600000") << "600000" << true << true;
        QTest::newRow("licence, 750000") << "750000" << true << true;
        QTest::newRow("no licence, 599999") << "599999" << false << false;
        QTest::newRow("no licence, 600000") << "600000" << false << false;
        QTest::newRow("no licence, 750000") << "750000" << false << false;
    }
    void tryingTheBazooka()
    {
        QFETCH(QString, money);
        QFETCH(bool, licence);
        QFETCH(bool, gone);
        ArmyShop &shop = openShop(money, licence);
        mouse::click(shop, Bazooka);
        QCOMPARE(shop.bazuka->isHidden(), gone);
        QCOMPARE(shop.Text2->text(), gone ? ShopWelcome : Refusal);
        QCOMPARE(bar().penize->text(), money);
        QVERIFY(bar().pistole->isHidden() && bar().pistoleatl->isHidden());
    }

    // The strip takes the bazooka's top row: with the licence and the money a
    // click that reached the bazooka would take it away.
    void theShopsRevealStripLiesOverTheBazookasTopRow()
    {
        ArmyShop &shop = openShop("600000", true);
        // At y 10 the strip is the top control; at y 11 the bazooka is.
        QCOMPARE(mouse::at(shop, {600, 10}), static_cast<QWidget *>(shop.Image7));
        // Hovering the bazooka leaves the bar hidden; hovering the strip at y 10 shows it.
        mouse::move(shop, {600, 11});
        QVERIFY(bar().isHidden());
        // The click on the strip must not reach the bazooka even though the licence and money
        // would let it go.
        mouse::click(shop, {600, 10});
        QVERIFY(!shop.bazuka->isHidden());
        QCOMPARE(shop.Text2->text(), ShopWelcome);
        mouse::move(shop, {600, 10});
        QVERIFY(bar().isVisible());
        mouse::click(shop, {600, 11});
        QVERIFY(shop.bazuka->isHidden());
    }

    void talkingToTheShopSeller_data()
    {
        // Only "1" with the pistol already sold brings the offer; every other combination gets the
        // plain answer.
        QTest::addColumn<QString>("tlumic"); // "" leaves the bank hall unbuilt
        QTest::addColumn<bool>("onSale");
        QTest::addColumn<QString>("line");
        QTest::newRow("bank hall never entered") << "" << true << BuySomething;
        QTest::newRow("0, pistol on sale") << "0" << true << BuySomething;
        QTest::newRow("0, pistol sold") << "0" << false << BuySomething;
        QTest::newRow("1, pistol on sale") << "1" << true << BuySomething;
        QTest::newRow("1, pistol sold") << "1" << false << Offer;
    }
    void talkingToTheShopSeller()
    {
        QFETCH(QString, tlumic);
        QFETCH(bool, onSale);
        QFETCH(QString, line);
        // windows::get builds the hall, so the value is in place before the shop reads it.
        if (!tlumic.isEmpty())
            windows::get<BankHall>().tlumic->setText(tlumic);
        ArmyShop &shop = openShop("0", false);
        shop.pistole->setVisible(onSale);
        mouse::click(shop, ShopSeller);
        QCOMPARE(shop.Text2->text(), line);
        // The seller's answer builds the hall hidden if needed and leaves tlumic as it was, "0" on
        // a fresh hall.
        auto *hall = static_cast<BankHall *>(windows::find("Form14"));
        QVERIFY(hall && hall->isHidden());
        QCOMPARE(hall->tlumic->text(), tlumic.isEmpty() ? QString("0") : tlumic);
    }

    void fittingTheSilencer_data()
    {
        QTest::addColumn<QString>("tlumic"); // "" leaves the bank hall unbuilt
        QTest::addColumn<QString>("item");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("money");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("left"); // "" for nothing fitted
        // Fitting costs 5000: 5000 leaves 0, 12000 leaves 7000; it needs tlumic "1" and the plain
        // pistol, and any other item the seller takes does nothing.
        QTest::newRow("pistol, silencer wanted") << "1" << "pistole" << ShopSeller << "5000" << true << "0";
        QTest::newRow("pistol, from 12000") << "1" << "pistole" << ShopSeller << "12000" << true << "7000";
        QTest::newRow("pistol, not wanted yet") << "0" << "pistole" << ShopSeller << "5000" << true << "";
        QTest::newRow("pistol, bank hall never entered") << "" << "pistole" << ShopSeller << "5000" << true << "";
        QTest::newRow("silenced pistol") << "1" << "pistoleatl" << ShopSeller << "5000" << true << "";
        QTest::newRow("butt") << "1" << "vajgl" << ShopSeller << "5000" << true << "";
        QTest::newRow("screwdriver") << "1" << "sroubovak" << ShopSeller << "5000" << true << "";
        QTest::newRow("shard") << "1" << "flaska" << ShopSeller << "5000" << true << "";
        // The leaflet and the bazooka do not take the drop at all.
        QTest::newRow("pistol on the leaflet") << "1" << "pistole" << Leaflet << "5000" << false << "";
        QTest::newRow("pistol on the bazooka") << "1" << "pistole" << Bazooka << "5000" << false << "";
    }
    void fittingTheSilencer()
    {
        QFETCH(QString, tlumic);
        QFETCH(QString, item);
        QFETCH(QPoint, point);
        QFETCH(QString, money);
        QFETCH(bool, taken);
        QFETCH(QString, left);
        const bool fitted = !left.isEmpty();
        if (!tlumic.isEmpty())
            windows::get<BankHall>().tlumic->setText(tlumic);
        // As after the purchase: the pistol on the bar, not in the shop.
        ArmyShop &shop = openShop(money, true);
        shop.pistole->hide();
        bar().pistole->show();
        Image *dropped = barItem(item);
        QVERIFY(dropped);
        dropped->show();
        // mouse::drop reports whether a control took the dropped item.
        QCOMPARE(mouse::drop(shop, point, item), taken);
        QCOMPARE(bar().pistole->isHidden(), fitted);
        // The silenced pistol shows after a fitting, and also when it was itself the item shown
        // for the drop.
        QCOMPARE(bar().pistoleatl->isHidden(), !fitted && item != QLatin1String("pistoleatl"));
        // The dropped item disappears only when it was the pistol that was fitted.
        QCOMPARE(dropped->isHidden(), fitted);
        QCOMPARE(bar().penize->text(), fitted ? left : money);
        // No drop in these rows changes the shop's message.
        QCOMPARE(shop.Text2->text(), ShopWelcome);
    }

    void theAgencyTradesTheButtAndThenPaysOut()
    {
        // LeafletRead leaves the hero on the map, where (600, 500) enters the agency.
        QVERIFY(play::to(Stage::LeafletRead));
        mouse::click("Form10", {600, 500});
        QCOMPARE(play::current(), QString("Form12"));
        TravelAgency &agency = windows::get<TravelAgency>();

        // Trading vajgl swaps it for sroubovak and sets P to "1", while banka and the money are
        // untouched.
        QVERIFY(mouse::drop(agency, AgencySeller, "vajgl"));
        QCOMPARE(agency.text->text(), Thanks);
        QVERIFY(bar().vajgl->isHidden());
        QVERIFY(!bar().sroubovak->isHidden());
        QCOMPARE(agency.P->text(), QString("1"));
        QCOMPARE(agency.banka->text(), QString("0"));
        QCOMPARE(bar().penize->text(), QString("0"));

        // The payout adds exactly 12000 to an empty purse, sets banka to "1" and keeps the hero in
        // the agency.
        QVERIFY(mouse::drop(agency, Machine, "sroubovak"));
        QCOMPARE(Payout.size(), 186);
        QCOMPARE(agency.text->text(), Payout);
        QVERIFY(bar().sroubovak->isHidden() && bar().vajgl->isHidden());
        QCOMPARE(bar().penize->text(), QString("12000"));
        QCOMPARE(agency.P->text(), QString("1"));
        QCOMPARE(agency.banka->text(), QString("1"));
        QCOMPARE(play::current(), QString("Form12"));
    }

    void theAgencyRefusesOtherDrops_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("taken");
        // taken is true where a hotspot accepts drops but ignores this item, false where nothing
        // accepts; in both cases the snapshot must not change.
        QTest::newRow("butt on the machine") << int(Stage::LeafletRead) << Machine << "vajgl" << true;
        QTest::newRow("butt on the name sign") << int(Stage::LeafletRead) << QPoint(300, 90) << "vajgl" << false;
        QTest::newRow("screwdriver on the seller") << int(Stage::Traded) << AgencySeller << "sroubovak" << true;
        QTest::newRow("screwdriver on the note") << int(Stage::Traded) << QPoint(380, 370) << "sroubovak" << false;
        QTest::newRow("screwdriver on the exit") << int(Stage::Traded) << AgencyExit << "sroubovak" << false;
        QTest::newRow("shard on the seller") << int(Stage::Paid) << AgencySeller << "flaska" << true;
        QTest::newRow("pistol on the seller") << int(Stage::Paid) << AgencySeller << "pistole" << true;
        QTest::newRow("silenced pistol on the machine") << int(Stage::Paid) << Machine << "pistoleatl" << true;
    }
    void theAgencyRefusesOtherDrops()
    {
        QFETCH(int, stage);
        QFETCH(QPoint, point);
        QFETCH(QString, item);
        QFETCH(bool, taken);
        QVERIFY(play::to(Stage(stage)));
        // Stages that leave the hero on the map need one click to enter the agency.
        if (play::current() == QLatin1String("Form10"))
            mouse::click("Form10", {600, 500});
        QCOMPARE(play::current(), QString("Form12"));
        // The item is shown so the drop has something on the bar to pick up.
        barItem(item)->show();
        const QStringList before = agencyState();
        QCOMPARE(mouse::drop("Form12", point, item), taken);
        QCOMPARE(agencyState(), before);
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTownScenes)
#include "test_townscenes.moc"
