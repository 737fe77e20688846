// The inventory bar: its controls, how the scenes call it up and it hides
// again, its keyboard focus, the info screen and "Konec".
#include "mouse.h"
#include "playthrough.h"
#include "shell/bar.h"
#include "shell/info.h"

#include <QTest>

#include <cmath>

namespace {
InventoryBar &bar() { return windows::get<InventoryBar>(); }

// All six item images on the bar, in the order they are declared; overlaps() shows each one.
QList<Image *> items()
{
    InventoryBar &b = bar();
    return {b.pistoleatl, b.pistole, b.zbrojpr, b.flaska, b.sroubovak, b.vajgl};
}

// Where an item's place, counted from the box's inner corner, lies on the bar.
QPoint onBar(QPoint inBox)
{
    // Items sit inside the box's frame, so the contents' top-left corner is added before mapping
    // into bar coordinates. Both the controls test and the item probes use this.
    return bar().Picture1->mapTo(&bar(), bar().Picture1->contentsRect().topLeft() + inBox);
}

// No pointer icon and no cursor of its own (a disabled control shows none).
bool arrow(QWidget *w)
{
    // Arrow means the widget sets no pointer icon and no cursor of its own. A disabled widget
    // counts even if it has a cursor set, because it shows none.
    auto *image = qobject_cast<Image *>(w);
    return (!image || image->pointer() == Pointer::Arrow)
           && (!w->testAttribute(Qt::WA_SetCursor) || !w->isEnabled());
}

// The bar came up in front and took the keyboard.
bool barActive() { return QTest::qWaitFor([] { return QApplication::activeWindow() == &bar(); }); }
} // namespace

class TestBar : public QObject {
    Q_OBJECT
private slots:
    // A fresh game before every function and row: the bar exists only once something asks for it,
    // and it starts hidden.
    void init() { play::newGame(); }
    void cleanupTestCase() { windows::destroyAll(); }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("tooltip");
        // 1 or 0 for an item's draggable flag; -1 for controls that are not items and are never
        // hidden.
        QTest::addColumn<int>("draggable"); // -1: not an item
        QTest::newRow("money box") << "penize" << "Form9" << QRect(710, 40, 81, 24) << "" << -1;
        QTest::newRow("item box") << "Picture1" << "Form9" << QRect(10, 10, 641, 51) << "" << -1;
        QTest::newRow("silenced pistol") << "pistoleatl" << "Picture1" << QRect(130, 10, 79, 27)
                                         << "Pistole s tlumičem" << 1;
        QTest::newRow("pistol") << "pistole" << "Picture1" << QRect(130, 0, 38, 37) << "Pistole bez tlumiče" << 1;
        QTest::newRow("licence") << "zbrojpr" << "Picture1" << QRect(60, 0, 50, 33) << "Zbrojní průkaz" << 0;
        QTest::newRow("shard") << "flaska" << "Picture1" << QRect(0, 0, 38, 23) << "Kus lahve" << 1;
        QTest::newRow("screwdriver") << "sroubovak" << "Picture1" << QRect(0, 0, 36, 35) << "Šroubodák" << 1;
        QTest::newRow("butt") << "vajgl" << "Picture1" << QRect(0, 0, 37, 29) << "Vajgl" << 1;
        QTest::newRow("info") << "Command2" << "Form9" << QRect(660, 10, 61, 21) << "" << -1;
        QTest::newRow("Konec") << "Command1" << "Form9" << QRect(730, 10, 61, 21) << "" << -1;
        QTest::newRow("money label") << "Label1" << "Form9" << QRect(660, 40, 51, 21) << "" << -1;
        QTest::newRow("hide strip") << "Image1" << "Form9" << QRect(0, 70, 791, 11) << "" << -1;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, tooltip);
        QFETCH(int, draggable);
        InventoryBar &b = bar();
        // The bar begins hidden. Geometry and hit tests still work on a hidden widget, and the
        // test runs them through mouse::at.
        QVERIFY(b.isHidden());
        QCOMPARE(b.size(), QSize(800, 75));
        auto *w = b.findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget()->objectName(), parent);
        const bool item = draggable >= 0;
        // Items are placed relative to the box's contents, past its frame; every other control is
        // placed relative to the bar itself.
        const QPoint origin = item ? b.Picture1->contentsRect().topLeft() : QPoint();
        QCOMPARE(w->geometry(), place.translated(origin));

        // The part inside the bar, in bar pixels, probed at its corner and middle.
        const QRect onWindow = QRect(item ? onBar(place.topLeft()) : place.topLeft(), place.size()) & b.rect();
        const QList<QPoint> probes{onWindow.topLeft(), onWindow.center()};
        if (item) {
            // Every item starts hidden: the box is empty there.
            QVERIFY(w->isHidden());
            // While an item is hidden, the empty box takes the mouse at both of its probes.
            for (QPoint p : probes)
                QCOMPARE(mouse::at(b, p), static_cast<QWidget *>(b.Picture1));
            w->show();
            // The licence is the only row with draggable 0; every other item can be dragged.
            QCOMPARE(static_cast<Image *>(w)->draggable, bool(draggable));
        } else {
            QVERIFY(!w->isHidden());
        }
        for (QPoint p : probes) {
            QWidget *hit = mouse::at(b, p);
            QCOMPARE(hit, w);
            QVERIFY(arrow(hit));
            QCOMPARE(hit->toolTip(), tooltip);
        }
    }

    void initialValues()
    {
        InventoryBar &b = bar();
        QCOMPARE(b.penize->text(), QString("0"));
        // The money box is disabled, so it shows but cannot be edited; the greyed-but-readable
        // test builds on this.
        QVERIFY(!b.penize->isEnabled());
        QCOMPARE(b.Command2->text(), QString("info"));
        QCOMPARE(b.Command1->text(), QString("Konec"));
        QCOMPARE(b.Label1->text(), QString("Penize:"));
        for (Image *item : items())
            QVERIFY2(item->isHidden(), qPrintable(item->objectName()));
    }

    // Greyed as a disabled box is, but the money must stay readable: the
    // darkest ink of the digits against the box's own background.
    void theMoneyIsGreyedButReadable()
    {
        InventoryBar &b = bar();
        b.penize->setText("350000");
        // Renders the box with its text as it looks on screen, so the pixels can be compared.
        const QImage shot = b.penize->grab().toImage();
        const auto luminance = [](QRgb c) {
            // Relative luminance of one sRGB channel, linear below 0.03928 and a 2.4 power curve
            // above it.
            const auto channel = [](int v) {
                const double s = v / 255.0;
                return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
        };
        // Background sampled 4 pixels from the right edge at mid-height. Ink is the darkest pixel
        // in the left half, skipping the first three columns.
        const double background = luminance(shot.pixel(shot.width() - 4, shot.height() / 2));
        double ink = background;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 3; x < shot.width() / 2; ++x)
                ink = std::min(ink, luminance(shot.pixel(x, y)));
        // Contrast ratio (L1 + 0.05) / (L2 + 0.05) must be at least 3. For example, a background
        // of 1.0 against ink of 0.30 gives 1.05 / 0.35 = 3.0, which just passes.
        QVERIFY2((background + 0.05) / (ink + 0.05) >= 3.0, qPrintable(QString::number((background + 0.05) / (ink + 0.05))));
        // ... and still greyed: lighter than the text of an enabled box.
        QVERIFY(b.penize->palette().color(QPalette::Disabled, QPalette::Text).lightness()
                > b.penize->palette().color(QPalette::Active, QPalette::Text).lightness());
    }

    // Where controls overlap, the one listed first (or the text box, buttons
    // and box above images and labels) takes the mouse.
    void overlaps()
    {
        InventoryBar &b = bar();
        for (Image *item : items())
            item->show();
        // At (5, 5) in the box, the shard, screwdriver and butt overlap. Hiding the one on top
        // reveals the next one in turn.
        QCOMPARE(mouse::at(b, onBar({5, 5})), static_cast<QWidget *>(b.flaska));
        b.flaska->hide();
        QCOMPARE(mouse::at(b, onBar({5, 5})), static_cast<QWidget *>(b.sroubovak));
        b.sroubovak->hide();
        QCOMPARE(mouse::at(b, onBar({5, 5})), static_cast<QWidget *>(b.vajgl));
        // The silenced pistol starts at y = 10, so at (135, 5) only the plain pistol is hit.
        QCOMPARE(mouse::at(b, onBar({135, 15})), static_cast<QWidget *>(b.pistoleatl));
        QCOMPARE(mouse::at(b, onBar({135, 5})), static_cast<QWidget *>(b.pistole));
        // x = 710 is the money label's last column and the money box's first; the box wins there.
        // At 709 only the label covers the point.
        QCOMPARE(mouse::at(b, {710, 45}), static_cast<QWidget *>(b.penize));
        QCOMPARE(mouse::at(b, {709, 45}), static_cast<QWidget *>(b.Label1));
        QCOMPARE(mouse::at(b, {790, 74}), static_cast<QWidget *>(b.Image1));
        // The hide strip ends at x = 790, so at x = 791 the bar itself is hit.
        QCOMPARE(mouse::at(b, {791, 74}), static_cast<QWidget *>(&b));
    }

    void theLicenceIsNoDragAndNoClick()
    {
        InventoryBar &b = bar();
        // showWindow brings up the bar directly, without a scene's reveal strip.
        showWindow(b);
        b.zbrojpr->show();
        // A click on the licence starts no drag and opens nothing: the bar stays up, no info page
        // is created and the program does not end.
        mouse::click(b, onBar({80, 15}));
        QVERIFY(b.isVisible() && !b.zbrojpr->isHidden());
        QVERIFY(!windows::find("Form24"));
        QCOMPARE(play::endings(), 0);
    }

    void aRevealStripShowsTheBar_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("shows");
        // Each scene's reveal strip covers rows 0..10 across its full width, 0..799.
        QTest::newRow("first scene, left end") << "Form8" << QPoint(0, 0) << true;
        QTest::newRow("first scene, right end of row 10") << "Form8" << QPoint(799, 10) << true;
        QTest::newRow("first scene, row 11") << "Form8" << QPoint(100, 11) << false;
        QTest::newRow("army shop") << "Form11" << QPoint(0, 0) << true;
        // The shop's strip lies above the bazooka, so its top row still reveals the bar.
        QTest::newRow("army shop, over the bazooka's top row") << "Form11" << QPoint(500, 10) << true;
        QTest::newRow("army shop, right end") << "Form11" << QPoint(799, 10) << true;
        QTest::newRow("travel agency") << "Form12" << QPoint(0, 0) << true;
        QTest::newRow("travel agency, right end") << "Form12" << QPoint(799, 10) << true;
        QTest::newRow("bank front") << "Form13" << QPoint(0, 0) << true;
        QTest::newRow("bank front, right end") << "Form13" << QPoint(799, 10) << true;
        QTest::newRow("bank hall") << "Form14" << QPoint(0, 0) << true;
        QTest::newRow("bank hall, right end") << "Form14" << QPoint(799, 10) << true;
        QTest::newRow("street map has none") << "Form10" << QPoint(400, 5) << false;
    }
    void aRevealStripShowsTheBar()
    {
        QFETCH(QString, scene);
        QFETCH(QPoint, point);
        QFETCH(bool, shows);
        // Shows the scene on its own, without a playthrough, so only the strip decides whether the
        // bar appears.
        showWindow(scene);
        mouse::move(scene, point);
        // find returns null if the bar was never created, and that also counts as not showing.
        GameWindow *b = windows::find("Form9");
        QCOMPARE(b && b->isVisible(), shows);
        if (shows) {
            QVERIFY(barActive());
            // Showing the bar does not hide the scene beneath it.
            QVERIFY(windows::get(scene).isVisible());
        }
    }

    void theStripBringsBackABarLyingBehindTheScene()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        mouse::move("Form8", {400, 5});
        QVERIFY(barActive());
        // A click on the scene puts it in front of the bar, which stays visible.
        mouse::click("Form8", {200, 300});
        // The bar stays visible but falls behind the scene, which becomes the active window.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&windows::get("Form8")));
        QVERIFY(bar().isVisible());
        mouse::move("Form8", {400, 5});
        QVERIFY(barActive());
        // Walking on covers it too; the next scene's strip brings it back.
        mouse::click("Form8", {600, 480});
        mouse::click("Form10", {400, 150});
        QCOMPARE(play::current(), QString("Form11"));
        // The bar survives the walk still visible, but behind the new scene until that scene's
        // strip is touched.
        QVERIFY(bar().isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&windows::get("Form11")));
        mouse::move("Form11", {300, 3});
        QVERIFY(barActive());
    }

    void theHideStripHidesTheBarKeepingItsValues_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hides");
        // The hide strip covers x 0..790 and rows 70..74. The rows below probe just past its right
        // and top edges.
        QTest::newRow("left end") << QPoint(0, 70) << true;
        QTest::newRow("bottom row, last column of the strip") << QPoint(790, 74) << true;
        QTest::newRow("the free columns at the right end") << QPoint(791, 72) << false;
        QTest::newRow("right edge") << QPoint(799, 74) << false;
        QTest::newRow("the row above") << QPoint(400, 69) << false;
        QTest::newRow("over the item box") << QPoint(300, 30) << false;
    }
    void theHideStripHidesTheBarKeepingItsValues()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, hides);
        // ButtTaken puts the butt on the bar before it is revealed.
        QVERIFY(play::to(play::Stage::ButtTaken));
        mouse::move("Form8", {400, 5});
        InventoryBar &b = bar();
        // Values set straight on the bar, so the test can check they survive hiding and showing it
        // again.
        b.penize->setText("12000");
        b.zbrojpr->show();
        mouse::move(b, point);
        QCOMPARE(b.isHidden(), hides);
        QVERIFY(windows::get("Form8").isVisible());
        // Reveals the bar again, whether or not the move above hid it.
        mouse::move("Form8", {400, 5});
        QVERIFY(b.isVisible());
        QCOMPARE(b.penize->text(), QString("12000"));
        // The butt and the licence take the mouse at their usual places; every other item is still
        // hidden.
        QCOMPARE(mouse::at(b, onBar({10, 10})), static_cast<QWidget *>(b.vajgl));
        QCOMPARE(mouse::at(b, onBar({80, 10})), static_cast<QWidget *>(b.zbrojpr));
        QVERIFY(b.pistole->isHidden() && b.pistoleatl->isHidden() && b.flaska->isHidden()
                && b.sroubovak->isHidden());
    }

    void aButtTakenBeforeTheBarShowedIsOnItWhenItFirstShows()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        // find, not get, so the check does not create the bar itself.
        QVERIFY(!windows::find("Form9"));
        // Taking the butt creates the bar but leaves it hidden.
        mouse::click("Form8", {310, 380});
        GameWindow *b = windows::find("Form9");
        QVERIFY(b && b->isHidden());
        mouse::move("Form8", {400, 5});
        QVERIFY(b->isVisible());
        // The butt taken earlier is already on the bar the first time it appears, and the money is
        // still "0".
        QCOMPARE(mouse::at(*b, onBar({18, 14})), static_cast<QWidget *>(bar().vajgl));
        QVERIFY(bar().vajgl->isVisible());
        QCOMPARE(bar().penize->text(), QString("0"));
    }

    void focusStartsOnKonecAndTabsInOrder()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        mouse::move("Form8", {400, 5});
        QVERIFY(barActive());
        InventoryBar &b = bar();
        // Keyboard focus starts on "Konec", Command1, whenever the bar is activated.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b.Command1));
        // Tab cycles info, item box, Konec, info. Backtab then walks back through Konec to the
        // box.
        const QList<QWidget *> order{b.Command2, b.Picture1, b.Command1, b.Command2};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b.Command1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b.Picture1));
    }

    void keysPressOnlyTheFocusedButton_data()
    {
        // Counts Tab presses; each one moves the focus one step along the tab order.
        QTest::addColumn<int>("tabs"); // from "Konec": 0 Konec, 1 info, 2 the item box
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<bool>("info");
        QTest::newRow("Konec, space") << 0 << int(Qt::Key_Space) << 0 << true << false;
        QTest::newRow("Konec, Return") << 0 << int(Qt::Key_Return) << 0 << true << false;
        // Keypad Enter needs KeypadModifier so that QTest sends it as the keypad key.
        QTest::newRow("Konec, keypad Enter") << 0 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << false;
        QTest::newRow("Konec, Escape") << 0 << int(Qt::Key_Escape) << 0 << false << false;
        QTest::newRow("Konec, K") << 0 << int(Qt::Key_K) << 0 << false << false;
        QTest::newRow("Konec, I") << 0 << int(Qt::Key_I) << 0 << false << false;
        QTest::newRow("info, space") << 1 << int(Qt::Key_Space) << 0 << false << true;
        QTest::newRow("info, Return") << 1 << int(Qt::Key_Return) << 0 << false << true;
        QTest::newRow("info, Escape") << 1 << int(Qt::Key_Escape) << 0 << false << false;
        QTest::newRow("item box, Return") << 2 << int(Qt::Key_Return) << 0 << false << false;
        QTest::newRow("item box, space") << 2 << int(Qt::Key_Space) << 0 << false << false;
        QTest::newRow("item box, Escape") << 2 << int(Qt::Key_Escape) << 0 << false << false;
        // Arrow keys neither press nor move the focus (checked below).
        for (int from = 0; from < 3; ++from)
            for (auto [key, name] : {std::pair{Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"}, {Qt::Key_Down, "Down"}})
                QTest::addRow("%s from %d", name, from) << from << int(key) << 0 << false << false;
    }
    void keysPressOnlyTheFocusedButton()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, ends);
        QFETCH(bool, info);
        QVERIFY(play::to(play::Stage::FirstScene));
        mouse::move("Form8", {400, 5});
        QVERIFY(barActive());
        InventoryBar &b = bar();
        for (int n = 0; n < tabs; ++n)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QList<QWidget *> focus{b.Command1, b.Command2, b.Picture1};
        QCOMPARE(QApplication::focusWidget(), focus[tabs]);
        // The key is sent to whichever widget has the focus, so only the focused control can
        // react.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // endings() counts observed endings, so a press of Konec shows up as 1 and nothing is torn
        // down for real.
        QCOMPARE(play::endings(), ends ? 1 : 0);
        GameWindow *page = windows::find("Form24");
        QCOMPARE(page && page->isVisible(), info);
        if (!ends)
            QVERIFY(b.isVisible() && windows::get("Form8").isVisible());
        // When nothing was pressed, the focus must stay where the Tabs put it.
        if (!ends && !info)
            QCOMPARE(QApplication::focusWidget(), focus[tabs]);
    }

    // Pressing on the item box or on an item (which starts a drag) leaves the
    // keyboard where it was: Enter still presses the focused button.
    void aPressOnTheBoxOrAnItemKeepsTheFocus_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::newRow("empty box") << QPoint(400, 30);
        QTest::newRow("the butt") << QPoint(28, 24);
        QTest::newRow("the licence") << QPoint(90, 20);
    }
    void aPressOnTheBoxOrAnItemKeepsTheFocus()
    {
        QFETCH(QPoint, press);
        // The shard is hidden so that the butt, shown directly, is the top item at its place
        // rather than the shard.
        QVERIFY(play::to(play::Stage::LicenceFound));
        InventoryBar &b = bar();
        b.flaska->hide();
        b.vajgl->show();
        mouse::move("Form13", {400, 5});
        QVERIFY(barActive());
        // Before the press, the focus is on Konec.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b.Command1));
        // Through the window system, as only a real press hands out click focus.
        QTest::mouseClick(b.windowHandle(), Qt::LeftButton, {}, press);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b.Command1));
        // Return still presses Konec after the press, which proves the press on the box or item
        // took no focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(play::endings(), 1);
    }

    // The focus stays where it was last, and a click takes it to its button.
    void theFocusFollowsTheLastButtonUsed()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        mouse::move("Form8", {400, 5});
        QVERIFY(barActive());
        InventoryBar &b = bar();
        // Through the window system, as only a real press hands out click focus.
        QTest::mouseClick(b.windowHandle(), Qt::LeftButton, {}, {690, 20});
        GameWindow &page = windows::get<InfoScreen>();
        QVERIFY(page.isVisible());
        // The bar's own focusWidget is Command2 even though the page in front is active.
        QCOMPARE(b.focusWidget(), static_cast<QWidget *>(b.Command2));
        mouse::click(page, {400, 300});
        QVERIFY(page.isHidden());
        // (400, 72) is on the hide strip, so the bar hides.
        mouse::move(b, {400, 72});
        QVERIFY(b.isHidden());
        // Walking to the map and back releases the hidden bar's native window;
        // the focus must survive that too.
        mouse::click("Form8", {600, 480});
        mouse::click("Form10", {100, 100});
        QCOMPARE(play::current(), QString("Form8"));
        QVERIFY(!b.testAttribute(Qt::WA_WState_Created));
        mouse::move("Form8", {400, 5});
        QVERIFY(barActive());
        // When it shows again, the bar comes back at the top left with its focus still on info,
        // and Return opens the page instead of ending.
        QCOMPARE(b.pos(), QPoint(0, 0));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(b.Command2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(page.isVisible());
        QCOMPARE(play::endings(), 0);
    }

    void infoShowsThePageOverTheBarUntilItIsClicked_data()
    {
        QTest::addColumn<QPoint>("click");
        // Corners and middle of the 800 x 600 page: every point closes it.
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("middle") << QPoint(400, 300);
        QTest::newRow("bottom right") << QPoint(799, 599);
    }
    void infoShowsThePageOverTheBarUntilItIsClicked()
    {
        QFETCH(QPoint, click);
        QVERIFY(play::to(play::Stage::ButtTaken));
        mouse::move("Form8", {400, 5});
        InventoryBar &b = bar();
        b.penize->setText("5000");
        // (661, 11) is the info button's top-left inner pixel, one in from its corner at (660,
        // 10).
        mouse::click(b, {661, 11});
        GameWindow *page = windows::find("Form24");
        QVERIFY(page && page->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(page));
        QVERIFY(b.isVisible());
        QCOMPARE(play::current(), QString("Form8"));

        // The page is one click area with the standard arrow and its tooltip.
        QWidget *hit = mouse::at(*page, click);
        QCOMPARE(hit, static_cast<QWidget *>(static_cast<InfoScreen *>(page)->Image1));
        QVERIFY(arrow(hit));
        QCOMPARE(hit->toolTip(), QString("Tahni do prdele"));
        // Keys do nothing on it.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(page, key);
        QVERIFY(page->isVisible());
        QCOMPARE(play::endings(), 0);

        // One click anywhere closes the page, leaving the scene, the bar and its values as they
        // were.
        mouse::click(*page, click);
        QVERIFY(page->isHidden());
        QVERIFY(b.isVisible());
        QCOMPARE(play::current(), QString("Form8"));
        QCOMPARE(b.penize->text(), QString("5000"));
        QVERIFY(b.vajgl->isVisible());
        // ... and "info" brings it back.
        mouse::click(b, {720, 30});
        QVERIFY(page->isVisible());
    }

    void konecEndsTheProgram()
    {
        QVERIFY(play::to(play::Stage::ButtTaken));
        mouse::move("Form8", {400, 5});
        // (790, 30) is Konec's bottom-right pixel. The ending is counted, and every window of the
        // game is gone afterwards.
        mouse::click(bar(), {790, 30});
        QCOMPARE(play::endings(), 1);
        QCOMPARE(play::anyShowing(), QString());
    }
};

// Creates the QApplication and runs TestBar. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestBar)
#include "test_bar.moc"
