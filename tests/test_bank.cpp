// The bank front and the bank hall: the man, his body and the door outside;
// the policeman, the clerk and the three ways out inside.
#include "mouse.h"
#include "playthrough.h"
#include "scenes/bankfront.h"
#include "scenes/bankhall.h"
#include "shell/bar.h"

#include <QTest>

namespace {
// Where a case starts, reached by playing a fresh game.
enum Spot {
    // The first three spots are listed in story order, and reach() relies on it: `spot >=
    // ShardTaken` adds the shard pickup, and `spot >= ManKilled` adds the shard drop on the head
    // as well.
    FrontFresh,    // bank front first entered: shard on the ground, man alive
    ShardTaken,
    ManKilled,
    BodySearched,
    FrontAfterRobbery,
    HallUnarmed,   // licence on the bar, no pistol
    HallPistol,    // plain pistol on the bar, tlumic still "0"
    HallSilenced,
    PolicemanDead,
    Robbed,
};

// Points in scene pixels, shared by reach() and the cases. Head serves both as the talk hotspot
// and as the only place where the shard kills. DeadPoliceman, lower than Policeman, is the point
// the cases use once the policeman has been shot.
const QPoint Head(305, 370), Body(250, 500), Door(480, 450), Policeman(400, 250), DeadPoliceman(400, 400),
    Clerk(210, 150), HallExit(100, 500);

// Lets reach() and the tests pass plain string literals as window names to mouse::click.
void click(const char *window, QPoint p) { mouse::click(QString::fromLatin1(window), p); }

// Plays a fresh game with play::to, then adds a few clicks or drops to land on `spot`. It returns
// true only if play::to succeeded and the expected scene is the one showing: Form13 for the front
// spots that return early, Form14 for the hall spots that break out of the switch. Spots whose
// stage already ends in place return play::to's result directly.
bool reach(int spot)
{
    using S = play::Stage;
    // From the army shop back through the map into the bank hall.
    auto walkIn = [] {
        click("Form11", {100, 500});
        click("Form10", {140, 385});
        click("Form13", Door);
    };
    // Keeps play::to's result so the extra clicks still run. The final check then combines it with
    // which scene is showing.
    bool played = true;
    switch (spot) {
    case FrontFresh:
    case ShardTaken:
    case ManKilled:
        // Paid leaves the hero on the map with the bank link. The click at (140, 385) enters the
        // bank front, where the shard and the man are still untouched.
        played = play::to(S::Paid);
        click("Form10", {140, 385});
        if (spot >= ShardTaken)
            click("Form13", {95, 515});
        if (spot >= ManKilled)
            mouse::drop("Form13", Head, "flaska");
        // The bank-front spots are checked against Form13 here, because the shared check after the
        // switch expects the hall.
        return played && play::current() == QLatin1String("Form13");
    // The LicenceFound stage already ends on the bank front with the body searched, so no further
    // clicks are needed.
    case BodySearched: return play::to(S::LicenceFound);
    case FrontAfterRobbery: return play::to(S::LeftBank);
    case HallUnarmed:
        played = play::to(S::LicenceFound);
        // From the bank front after the search, the door leads straight into the hall with no
        // pistol on the bar.
        click("Form13", Door);
        break;
    case HallPistol:
        played = play::to(S::PistolBought);
        walkIn();
        break;
    case HallSilenced:
        played = play::to(S::SilencerFitted);
        walkIn();
        break;
    // PolicemanShot and Robbed end in the hall, so play::to alone reaches these spots.
    case PolicemanDead: return play::to(S::PolicemanShot);
    case Robbed: return play::to(S::Robbed);
    }
    return played && play::current() == QLatin1String("Form14");
}

// Convenience accessors for the tests. The scene accessors go through windows::get, whereas
// snapshot() uses windows::find so that it does not bring a scene into being.
InventoryBar &bar() { return windows::get<InventoryBar>(); }
BankFront &front() { return windows::get<BankFront>(); }
BankHall &hall() { return windows::get<BankHall>(); }
// The label named "text" in `window`. The hotspot test looks it up only when its row gives a line,
// because the map has no such label.
QLabel *messageOf(const QString &window) { return windows::get(window).findChild<QLabel *>("text"); }

// Everything a handler here may change, without creating a window that does
// not exist yet; equal snapshots mean nothing changed.
QString snapshot()
{
    // Starts with the showing scene, so a handler that switches scenes also changes the snapshot.
    QStringList s{play::current()};
    // Appends the widget's objectName with "-" if it is hidden and "+" if it is not, so any show
    // or hide alters the joined string.
    auto shown = [&s](const QWidget *w) { s << w->objectName() + (w->isHidden() ? "-" : "+"); };
    // The money text on the bar, so a handler that pays or robs cannot go unnoticed.
    s << bar().penize->text();
    for (const Image *item : {bar().vajgl, bar().sroubovak, bar().flaska, bar().zbrojpr, bar().pistole, bar().pistoleatl})
        shown(item);
    // Null until the bank front has been created. In that case its labels and images simply add
    // nothing to the snapshot.
    if (auto *f = static_cast<BankFront *>(windows::find("Form13"))) {
        s << f->text->text() << f->P->text();
        for (const Image *image : {f->typek, f->smrtt, f->flaskai, f->Image1})
            shown(image);
    }
    if (auto *h = static_cast<BankHall *>(windows::find("Form14"))) {
        // The hall's four labels. Their texts include the flags the hall handlers set: tlumic,
        // smrt and Zbanka.
        s << h->text->text() << h->tlumic->text() << h->smrt->text() << h->Zbanka->text();
        for (const Image *image : {h->policajt, h->policajtm, h->usmevR, h->usmevNR})
            shown(image);
    }
    return s.join('|');
}

// Exact texts the scenes write into their message labels. Several rows and tests compare against
// the same line, so it is kept here once.
const char *const Talk = "Franta: Jak to jde? Týpek: Nahovno někdo mi vybral z učtu všechny prachy";
const char *const Kill = "Podřezal jsi ho jsi nelítostní";
const char *const Licence = "U mrtvého těla jsi našel zbrojní průkaz";
const char *const NothingMore = "U mrtvého těla už si nic nenašel";
const char *const GetRidOfHim = "Fizl je potřebá se ho nějak zbavit";
const char *const NeedSilencer = "Chtělo by to sehnat nějakej tlumič, ale kde...";
const char *const HaveSilencer = "Tlumič už máš a jestli nevíš co dál tak si pěknej vtír";
const char *const Shot = "Bezvahaní si to fizla zastřelim, ale musels";
const char *const ClerkAlive =
    "Naše banka je nejspolehlivější v celé české republice. Franta(potají): Ha Ha He He Ha";
const char *const ClerkScared = "ÁÁÁÁÁÁÁ, slitování nezabijej te mě";
const char *const Robbery = "Franta: Naval všechny penize co máš a dělej ty svině!!!!!!!!! Bankeřka: Mame tady nejvíc "
                            "350 000,- Franta: Cože tak málo, ale dejto sem";
const char *const ClosingLine = "Raději si zabil i bankeřku aby nezavolala fizly. Už je šest hodin a ty tich 450 000,- "
                                "nemáš co teď. S dilerem ste se domluvily na dodaní peněz v mistech kam si chodil pro "
                                "drogy";
} // namespace

class TestBank : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before every test function and before every data row. Each case therefore
    // starts from a fresh game with every window gone, and nothing one row changes reaches the
    // next.
    void init() { play::newGame(); }
    void cleanupTestCase() { windows::destroyAll(); }

    // Pointer and tooltip at a point, then what a click (or a drop of `item`)
    // there leaves on screen: the window showing and its message label.
    void everyHotspotAnswers_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("showing");
        QTest::addColumn<QString>("line"); // null: the window has no message label

        // Pointer kinds stored as int so they fit the int column. "arrow" also covers a point with
        // no Image under it (see the comparison in the test body).
        const int walk = int(Pointer::Walk), look = int(Pointer::Look), talk = int(Pointer::Talk),
                  take = int(Pointer::Take), arrow = int(Pointer::Arrow);
        const QString f13 = "Form13", f14 = "Form14";
        // Bank front.
        QTest::newRow("brickwork") << int(FrontFresh) << f13 << QPoint(680, 250) << "" << look << "Hnus" << f13
                         << "Je to teda v stavu sem bych penize v životě nedal";
        QTest::newRow("name board") << int(FrontFresh) << f13 << QPoint(480, 180) << "" << look << "Další napis" << f13
                          << "Hmm napis";
        QTest::newRow("man's head") << int(FrontFresh) << f13 << Head << "" << talk << "Mluv hajzle" << f13 << Talk;
        // Just below the head's hotspot the figure gives no pointer and no tooltip, and a click
        // leaves the front's first line in place.
        QTest::newRow("man's figure below the head") << int(FrontFresh) << f13 << QPoint(300, 450) << "" << arrow << ""
                                           << f13 << "Jsi u banky";
        QTest::newRow("dead man's head still talks") << int(ManKilled) << f13 << Head << "" << talk << "Mluv hajzle" << f13
                                           << Talk;
        QTest::newRow("shard") << int(FrontFresh) << f13 << QPoint(95, 515) << "" << take << "Lahev kriple" << f13
                     << "Sebral jsi kus lahve";
        // Once the shard has been taken, its spot is inert, and the label keeps the line from the
        // pickup.
        QTest::newRow("where the shard lay") << int(ShardTaken) << f13 << QPoint(95, 515) << "" << arrow << "" << f13
                                   << "Sebral jsi kus lahve";
        // A second piece of glass is drawn beside the shard, but it is not a hotspot.
        QTest::newRow("second shard") << int(FrontFresh) << f13 << QPoint(140, 518) << "" << arrow << "" << f13
                            << "Jsi u banky";
        QTest::newRow("shard on the head") << int(ShardTaken) << f13 << Head << "flaska" << talk << "Mluv hajzle" << f13
                                 << Kill;
        QTest::newRow("first search") << int(ManKilled) << f13 << Body << "" << look << "Mrtvéj týpek" << f13 << Licence;
        QTest::newRow("later search") << int(BodySearched) << f13 << Body << "" << look << "Mrtvéj týpek" << f13
                            << NothingMore;
        QTest::newRow("door") << int(BodySearched) << f13 << Door << "" << walk << "Řek bych dveře" << f14 << "Jsi v bance";
        // At y = 530 the door still takes the mouse above the message label's top row.
        QTest::newRow("door on the label's top row") << int(BodySearched) << f13 << QPoint(480, 530) << "" << walk
                                           << "Řek bych dveře" << f14 << "Jsi v bance";
        // After the robbery the door refuses entry and the hero stays on the front.
        QTest::newRow("door after the robbery") << int(FrontAfterRobbery) << f13 << Door << "" << walk << "Řek bych dveře"
                                      << f13 << "Raději do banky už nepudeš";
        // The exit leads to the street map, which has no message label, so the line is a null
        // QString and goes unchecked.
        QTest::newRow("exit") << int(FrontFresh) << f13 << QPoint(700, 500) << "" << walk << "Tahni" << "Form10" << QString();
        QTest::newRow("exit over the door's left column") << int(FrontFresh) << f13 << QPoint(570, 500) << "" << walk
                                                << "Tahni" << "Form10" << QString();
        // 800 - 1 = 799 is the rightmost column, so the exit reaches the right edge of the scene.
        QTest::newRow("exit on the label's top row") << int(FrontFresh) << f13 << QPoint(800 - 1, 530) << "" << walk
                                           << "Tahni" << "Form10" << QString();
        // Bank hall.
        QTest::newRow("policeman") << int(HallUnarmed) << f14 << Policeman << "" << look << "Policajt" << f14 << GetRidOfHim;
        QTest::newRow("policeman, plain pistol") << int(HallPistol) << f14 << Policeman << "" << look << "Policajt" << f14
                                       << NeedSilencer;
        QTest::newRow("policeman, silenced pistol") << int(HallSilenced) << f14 << Policeman << "" << look << "Policajt"
                                          << f14 << HaveSilencer;
        // Dropping the silenced pistol is the shot itself; the tooltip is the one read before the
        // drop.
        QTest::newRow("policeman shot") << int(HallSilenced) << f14 << Policeman << "pistoleatl" << look << "Policajt" << f14
                              << Shot;
        QTest::newRow("dead policeman") << int(PolicemanDead) << f14 << DeadPoliceman << "" << look << "Mrtvej policajt"
                              << f14 << "U policajta si nic nenašel";
        QTest::newRow("clerk") << int(HallUnarmed) << f14 << Clerk << "" << talk << "Bankeřka bankeři" << f14 << ClerkAlive;
        // Points over the smile and mouth images still answer as the clerk, so those images do not
        // take the mouse from her hotspot.
        QTest::newRow("clerk over her smile") << int(HallUnarmed) << f14 << QPoint(215, 180) << "" << talk
                                    << "Bankeřka bankeři" << f14 << ClerkAlive;
        QTest::newRow("frightened clerk") << int(PolicemanDead) << f14 << Clerk << "" << talk << "Bankeřka bankeři" << f14
                                << ClerkScared;
        QTest::newRow("clerk over her screaming mouth") << int(PolicemanDead) << f14 << QPoint(214, 182) << "" << talk
                                              << "Bankeřka bankeři" << f14 << ClerkScared;
        QTest::newRow("robbery") << int(PolicemanDead) << f14 << Clerk << "pistoleatl" << talk << "Bankeřka bankeři" << f14
                       << Robbery;
        QTest::newRow("robbery over her mouth") << int(PolicemanDead) << f14 << QPoint(200, 175) << "pistoleatl" << talk
                                      << "Bankeřka bankeři" << f14 << Robbery;
        // Leaving with the money returns the hero to the front, which then shows the closing line.
        QTest::newRow("exit with the money") << int(Robbed) << f14 << HallExit << "" << walk << "Tahni" << f13
                                   << ClosingLine;
        QTest::newRow("exit with the money, label's top row") << int(Robbed) << f14 << QPoint(700, 530) << "" << walk << "Tahni"
                                           << f13 << ClosingLine;
        // With the policeman alive, the exit returns to the front with its last line, the licence
        // message from the search.
        QTest::newRow("plain exit") << int(HallUnarmed) << f14 << HallExit << "" << walk << "Tahni" << f13 << Licence;
    }
    void everyHotspotAnswers()
    {
        QFETCH(int, spot);
        QFETCH(QString, window);
        QFETCH(QPoint, point);
        QFETCH(QString, item);
        QFETCH(int, pointer);
        QFETCH(QString, tooltip);
        QFETCH(QString, showing);
        QFETCH(QString, line);
        // Every row starts from a fresh game at its spot, and the start itself is verified before
        // the point is probed.
        QVERIFY(reach(spot));
        QCOMPARE(play::current(), window);
        QWidget *under = mouse::at(window, point);
        auto *image = qobject_cast<Image *>(under);
        // A widget that is not an Image counts as the plain arrow, which is what the "arrow" rows
        // expect.
        QCOMPARE(image ? int(image->pointer()) : int(Pointer::Arrow), pointer);
        // The tooltip is read from whatever widget lies under the point, including the scene
        // itself when no hotspot covers it.
        QCOMPARE(under->toolTip(), tooltip);
        // An empty item means a click. A drop must also be accepted, since mouse::drop returns
        // whether the drop took place.
        if (item.isEmpty())
            mouse::click(window, point);
        else
            QVERIFY(mouse::drop(window, point, item));
        QCOMPARE(play::current(), showing);
        // A null line skips the label check for windows that have no message label.
        if (!line.isNull())
            QCOMPARE(messageOf(showing)->text(), line);
    }

    // Only the shard kills, and only on the head; the figure around it and
    // every other item leave everything as it was.
    void aDropOnTheMan_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("kills");
        // The head hotspot spans from (280, 340) to (330, 400) inclusive. The rows below probe one
        // pixel outside each edge.
        QTest::newRow("head, top left") << QPoint(280, 340) << "flaska" << true;
        QTest::newRow("head, bottom right") << QPoint(330, 400) << "flaska" << true;
        QTest::newRow("cap beside the head") << QPoint(279, 340) << "flaska" << false;
        QTest::newRow("shoulder") << QPoint(331, 400) << "flaska" << false;
        QTest::newRow("chest") << QPoint(305, 401) << "flaska" << false;
        QTest::newRow("feet") << QPoint(360, 525) << "flaska" << false;
        // Every other droppable item, dropped exactly where the shard kills.
        for (const char *other : {"vajgl", "sroubovak", "pistole", "pistoleatl"})
            QTest::addRow("%s on the head", other) << Head << other << false;
    }
    void aDropOnTheMan()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, item);
        QFETCH(bool, kills);
        // ShardTaken puts the shard on the bar while the man is still alive.
        QVERIFY(reach(ShardTaken));
        const QString before = snapshot();
        mouse::drop("Form13", point, item);
        // A drop that does not kill must leave every label, flag and image as it was, including
        // the shard on the bar.
        if (!kills) {
            QCOMPARE(snapshot(), before);
            return;
        }
        QCOMPARE(front().text->text(), QString(Kill));
        // The living man's image gives way to the body image, smrtt.
        QVERIFY(front().typek->isHidden());
        QVERIFY(!front().smrtt->isHidden());
        // The shard is not used up by the kill; it stays on the bar.
        QVERIFY(!bar().flaska->isHidden());
        // P still reads "0": the kill alone does not change it, and the search test shows it
        // turning to "1".
        QCOMPARE(front().P->text(), QString("0"));
    }

    // The head's hotspot outlives the man: it still talks, and the shard
    // dropped there again only repeats the line.
    void theHeadStillAnswersAfterTheKill()
    {
        QVERIFY(reach(ManKilled));
        const QString killed = snapshot();
        // After the kill, the widget under the head is Image1 rather than the hidden typek, which
        // is why the head keeps its hotspot.
        QCOMPARE(mouse::at("Form13", Head), static_cast<QWidget *>(front().Image1));
        mouse::click("Form13", Head);
        QCOMPARE(front().text->text(), QString(Talk));
        // The drop is accepted, yet the snapshot shows that nothing changes.
        QVERIFY(mouse::drop("Form13", Head, "flaska"));
        QCOMPARE(snapshot(), killed);
    }

    void theFirstSearchFindsTheLicence()
    {
        QVERIFY(reach(ManKilled));
        QCOMPARE(front().P->text(), QString("0"));
        QVERIFY(bar().zbrojpr->isHidden());
        // The first search shows the licence on the bar and turns P's text from "0" to "1".
        mouse::click("Form13", Body);
        QCOMPARE(front().text->text(), QString(Licence));
        QVERIFY(!bar().zbrojpr->isHidden());
        QCOMPARE(front().P->text(), QString("1"));
        // Two further clicks check that the "nothing more" answer repeats and undoes nothing.
        for (int again = 0; again < 2; ++again) {
            mouse::click("Form13", Body);
            QCOMPARE(front().text->text(), QString(NothingMore));
            QCOMPARE(front().P->text(), QString("1"));
            QVERIFY(!bar().zbrojpr->isHidden());
        }
    }

    // Once visible the body lies above the message label's top four rows and
    // the right columns of the second shard; before, it takes nothing.
    void theBodyTakesTheMouseOverLabelAndShard_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("body");
        // The body covers x 150..341 on label rows y 530..533. The rows below probe one step past
        // each of those edges.
        QTest::newRow("label, left end of the top rows") << true << QPoint(150, 530) << true;
        QTest::newRow("label, right end of the fourth row") << true << QPoint(341, 533) << true;
        QTest::newRow("label, fifth row") << true << QPoint(250, 534) << false;
        QTest::newRow("label, left of the body") << true << QPoint(149, 531) << false;
        QTest::newRow("label, right of the body") << true << QPoint(342, 531) << false;
        // The body also covers the second shard's right part, from x = 150 and y 507..529.
        QTest::newRow("second shard, top left of its right part") << true << QPoint(150, 507) << true;
        QTest::newRow("second shard, bottom right") << true << QPoint(161, 529) << true;
        QTest::newRow("second shard, left part") << true << QPoint(149, 520) << false;
        QTest::newRow("label before the kill") << false << QPoint(250, 531) << false;
        QTest::newRow("second shard before the kill") << false << QPoint(155, 520) << false;
    }
    void theBodyTakesTheMouseOverLabelAndShard()
    {
        QFETCH(bool, killed);
        QFETCH(QPoint, point);
        QFETCH(bool, body);
        // Without the kill, the body is hidden and the same points belong to the label or the
        // shard.
        QVERIFY(reach(killed ? ManKilled : ShardTaken));
        // Each point is checked first for whether smrtt takes the mouse there, and only then
        // clicked.
        QCOMPARE(mouse::at("Form13", point) == front().smrtt, body);
        const QString before = snapshot();
        mouse::click("Form13", point);
        // Where the body does not take the mouse, a click there changes nothing at all.
        if (!body) {
            QCOMPARE(snapshot(), before);
            return;
        }
        QCOMPARE(front().text->text(), QString(Licence));
        QVERIFY(!bar().zbrojpr->isHidden());
    }

    // The door's read of the bank hall's flag is the hall's first reference:
    // it comes into being in its initial state, and the hero walks in.
    void theDoorLeadsIntoABankHallNeverReferredTo()
    {
        QVERIFY(reach(FrontFresh));
        // find, unlike get, does not create the window, so this proves the hall does not exist
        // yet.
        QVERIFY(!windows::find("Form14"));
        mouse::click("Form13", Door);
        QCOMPARE(play::current(), QString("Form14"));
        // The newly created hall starts with Zbanka at "0", its opening line and the living
        // policeman.
        QCOMPARE(hall().Zbanka->text(), QString("0"));
        QCOMPARE(hall().text->text(), QString("Jsi v bance"));
        QVERIFY(!hall().policajt->isHidden() && hall().policajtm->isHidden());
        // Walking in leaves the front's own line untouched.
        QCOMPARE(front().text->text(), QString("Jsi u banky"));
    }

    // The later line wins: plain pistol over silenced over the first hint.
    void clickingThePoliceman_data()
    {
        QTest::addColumn<QString>("pistol"); // the bar's pistol, if any
        QTest::addColumn<QString>("tlumicBefore");
        QTest::addColumn<QString>("line"); // null: the label keeps its caption
        QTest::addColumn<QString>("tlumicAfter");
        QTest::newRow("no pistol") << "" << "0" << GetRidOfHim << "0";
        // With the hint heard and no pistol, the click writes nothing, so the label keeps the
        // marker caption set below.
        QTest::newRow("no pistol, hint heard") << "" << "1" << QString() << "1";
        // The plain pistol gives its hint and sets tlumic to "1". The silenced rows leave tlumic
        // as they found it.
        QTest::newRow("plain pistol") << "pistole" << "0" << NeedSilencer << "1";
        QTest::newRow("plain pistol, hint heard") << "pistole" << "1" << NeedSilencer << "1";
        QTest::newRow("silenced pistol") << "pistoleatl" << "1" << HaveSilencer << "1";
        QTest::newRow("silenced pistol, no hint") << "pistoleatl" << "0" << HaveSilencer << "0";
    }
    void clickingThePoliceman()
    {
        QFETCH(QString, pistol);
        QFETCH(QString, tlumicBefore);
        QFETCH(QString, line);
        QFETCH(QString, tlumicAfter);
        QVERIFY(reach(HallUnarmed));
        // Shows the chosen pistol on the bar directly, looked up by objectName, instead of playing
        // the story to it.
        if (!pistol.isEmpty())
            bar().findChild<Image *>(pistol)->show();
        hall().tlumic->setText(tlumicBefore);
        // A marker caption, so a click that writes no line can be told apart from one that writes
        // something.
        hall().text->setText("před");
        mouse::click("Form14", Policeman);
        QCOMPARE(hall().text->text(), line.isNull() ? QString("před") : line);
        QCOMPARE(hall().tlumic->text(), tlumicAfter);
        // No click on the policeman changes the scene.
        QCOMPARE(play::current(), QString("Form14"));
    }

    void theShotSwapsPolicemanAndMouth()
    {
        QVERIFY(reach(HallSilenced));
        QVERIFY(!hall().policajt->isHidden() && hall().policajtm->isHidden());
        QVERIFY(!hall().usmevR->isHidden() && hall().usmevNR->isHidden());
        // The shot is a drop of the silenced pistol on the living policeman.
        QVERIFY(mouse::drop("Form14", Policeman, "pistoleatl"));
        // The living policeman and the smiling mouth give way to his body and the screaming mouth.
        QVERIFY(hall().policajt->isHidden() && !hall().policajtm->isHidden());
        QVERIFY(hall().usmevR->isHidden() && !hall().usmevNR->isHidden());
        // The shot does not use up the pistol. It also sets none of the money, smrt or Zbanka,
        // which only the robbery and the exit change.
        QVERIFY(!bar().pistoleatl->isHidden());
        QCOMPARE(bar().penize->text(), QString("0"));
        QCOMPARE(hall().smrt->text(), QString("0"));
        QCOMPARE(hall().Zbanka->text(), QString("0"));
        // The body now takes the mouse at the policeman's old point.
        QCOMPARE(mouse::at("Form14", Policeman), static_cast<QWidget *>(hall().policajtm));
    }

    // Drops that no handler names, or on controls without a drop handler.
    void dropsThatChangeNothingInTheHall_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("item");
        // The butt, screwdriver and shard have no effect on either person in the hall.
        for (const char *item : {"vajgl", "sroubovak", "flaska"}) {
            QTest::addRow("%s on the policeman", item) << int(HallPistol) << Policeman << item;
            QTest::addRow("%s on the clerk", item) << int(HallPistol) << Clerk << item;
        }
        // After the shot, only the silenced pistol robs the clerk; the plain one changes nothing.
        QTest::newRow("plain pistol on the clerk after the shot") << int(PolicemanDead) << Clerk << "pistole";
        QTest::newRow("silenced pistol on the body") << int(PolicemanDead) << DeadPoliceman << "pistoleatl";
        QTest::newRow("plain pistol on the body") << int(PolicemanDead) << DeadPoliceman << "pistole";
        QTest::newRow("pistol on the exit strip") << int(HallPistol) << HallExit << "pistole";
        // Drops on the exit strip and the message label, which take no drops.
        QTest::newRow("pistol on the label") << int(HallPistol) << QPoint(400, 560) << "pistole";
    }
    void dropsThatChangeNothingInTheHall()
    {
        QFETCH(int, spot);
        QFETCH(QPoint, point);
        QFETCH(QString, item);
        QVERIFY(reach(spot));
        // Every part of the snapshot must be identical after the drop.
        const QString before = snapshot();
        mouse::drop("Form14", point, item);
        QCOMPARE(snapshot(), before);
    }

    void everyArrestRoadLeavesForTheArrestSlide_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("item"); // empty: a click
        QTest::newRow("plain pistol on the policeman") << int(HallPistol) << Policeman << "pistole";
        QTest::newRow("plain pistol on the clerk") << int(HallPistol) << Clerk << "pistole";
        QTest::newRow("silenced pistol on the clerk") << int(HallSilenced) << Clerk << "pistoleatl";
        QTest::newRow("out after the shot") << int(PolicemanDead) << HallExit << "";
        QTest::newRow("out after the shot, label's top row") << int(PolicemanDead) << QPoint(400, 530) << "";
    }
    void everyArrestRoadLeavesForTheArrestSlide()
    {
        QFETCH(int, spot);
        QFETCH(QPoint, point);
        QFETCH(QString, item);
        QVERIFY(reach(spot));
        // Captured before the action, so the test can show that the road to arrest changes neither
        // the policeman nor tlumic.
        const bool policemanAlive = !hall().policajt->isHidden();
        const QString tlumic = hall().tlumic->text();
        if (item.isEmpty())
            mouse::click("Form14", point);
        else
            QVERIFY(mouse::drop("Form14", point, item));
        // Form15 is the slide every arrest road leads to, and the hall is hidden behind it.
        QCOMPARE(play::current(), QString("Form15"));
        QVERIFY(hall().isHidden());
        QCOMPARE(!hall().policajt->isHidden(), policemanAlive);
        QCOMPARE(hall().tlumic->text(), tlumic);
        // No arrest road robs the bank or marks the leaving. The program is not ended either; it
        // only moves to the slide.
        QCOMPARE(hall().smrt->text(), QString("0"));
        QCOMPARE(hall().Zbanka->text(), QString("0"));
        QCOMPARE(play::endings(), 0);
    }

    // The robbery assigns, it does not add; a second one changes nothing more.
    void theRobberySetsTheMoney_data()
    {
        QTest::addColumn<QString>("held");
        QTest::newRow("empty pockets") << "0";
        QTest::newRow("some money") << "12000";
        QTest::newRow("already robbed") << "350000";
        // Values below, equal to and above the haul, to show that the robbery overwrites the money
        // instead of adding to it.
        QTest::newRow("more than the bank has") << "999999";
    }
    void theRobberySetsTheMoney()
    {
        QFETCH(QString, held);
        QVERIFY(reach(PolicemanDead));
        // The money is written straight onto the bar, bypassing the story, to set the amount held
        // before the robbery.
        bar().penize->setText(held);
        QVERIFY(mouse::drop("Form14", Clerk, "pistoleatl"));
        // Whatever was held, the robbery sets the money to 350000. For example, "12000" becomes
        // "350000", not "362000".
        QCOMPARE(bar().penize->text(), QString("350000"));
        QCOMPARE(hall().smrt->text(), QString("1"));
        // smrt turns to "1" here, while Zbanka stays "0" until the exit is used.
        QCOMPARE(hall().Zbanka->text(), QString("0"));
        const QString robbed = snapshot();
        // After the robbery, a plain click on the clerk still gets her frightened line.
        mouse::click("Form14", Clerk);
        QCOMPARE(hall().text->text(), QString(ClerkScared));
        // A second robbery is accepted as a drop but changes nothing compared with the snapshot.
        QVERIFY(mouse::drop("Form14", Clerk, "pistoleatl"));
        QCOMPARE(snapshot(), robbed);
    }

    void theExitHasThreeOutcomes_data()
    {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QString>("showing");
        QTest::addColumn<QString>("zbanka");
        QTest::addColumn<QString>("frontLine"); // null: as it was
        // Zbanka reads "1" only after leaving with the money. Leaving after the shot alone goes to
        // the arrest slide instead.
        QTest::newRow("with the money") << int(Robbed) << "Form13" << "1" << ClosingLine;
        QTest::newRow("after the shot alone") << int(PolicemanDead) << "Form15" << "0" << QString();
        QTest::newRow("policeman alive") << int(HallUnarmed) << "Form13" << "0" << QString();
    }
    void theExitHasThreeOutcomes()
    {
        QFETCH(int, spot);
        QFETCH(QString, showing);
        QFETCH(QString, zbanka);
        QFETCH(QString, frontLine);
        QVERIFY(reach(spot));
        // The front's line before leaving, which the rows without money expect to be kept.
        const QString before = front().text->text();
        mouse::click("Form14", HallExit);
        QCOMPARE(play::current(), showing);
        // The hall is hidden on every outcome, whether the hero reaches the front or the arrest
        // slide.
        QVERIFY(hall().isHidden());
        QCOMPARE(hall().Zbanka->text(), zbanka);
        QCOMPARE(front().text->text(), frontLine.isNull() ? before : frontLine);
    }

    // Leaving while the policeman lives and coming back: each scene shows the
    // last line written into it.
    void comingBackShowsTheLastLines()
    {
        QVERIFY(reach(HallUnarmed));
        // The policeman's line is written into the hall's label before the hero leaves.
        mouse::click("Form14", Policeman);
        mouse::click("Form14", HallExit);
        // The front shows its last line, from the search, not a fresh greeting.
        QCOMPARE(front().text->text(), QString(Licence));
        mouse::click("Form13", Door);
        QCOMPARE(play::current(), QString("Form14"));
        // Coming back in, the hall still shows the policeman's line, not its opening one.
        QCOMPARE(hall().text->text(), QString(GetRidOfHim));
    }
};

// Creates the QApplication and runs TestBank's slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestBank)
#include "test_bank.moc"
