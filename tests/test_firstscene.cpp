// The game's state rules (flags, items, money) and the first scene, the
// street corner where the hero picks up the cigarette butt.
#include "mouse.h"
#include "playthrough.h"
#include "scenes/firstscene.h"
#include "scenes/gamestate.h"
#include "shell/bar.h"

#include <QLocale>
#include <QTest>

namespace {
// The line on the scene's text label when the scene is first reached; the three lines below are
// the ones clicks put there.
const QString Opening = QStringLiteral("Jsi na mistě kam si chodil pro drogy.");
const QString Graffiti = QStringLiteral("Nějaký napisy a čteš tady dole www.fetakfranta.cz");
const QString Blood = QStringLiteral("Tvoje krev když tě ten zasranej zmrd zmlatil");
const QString Taken = QStringLiteral("Sebral jsi vajgla");

// windows::get creates a window if it does not exist yet; as the state test shows, it is created
// hidden.
FirstScene &scene() { return windows::get<FirstScene>(); }
InventoryBar &bar() { return windows::get<InventoryBar>(); }

// The default locale changed for one block, so that no money text may
// depend on it.
struct LocaleScope {
    // saved is default-constructed, and so holds the current default locale, before this body
    // replaces it; the destructor puts it back.
    explicit LocaleScope(const QLocale &l) { QLocale::setDefault(l); }
    ~LocaleScope() { QLocale::setDefault(saved); }
    QLocale saved;
};
} // namespace

// State tests reach windows directly through windows::get; scene tests first drive the game to a
// stage with play::to. Every test starts from play::newGame().
class TestFirstScene : public QObject {
    Q_OBJECT
private slots:
    void init() { play::newGame(); }
    void cleanupTestCase() { windows::destroyAll(); }

    // ---- game state --------------------------------------------------------

    void everyPieceOfStateStartsAtItsInitialValue_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("value"); // a caption, or "visible" / "hidden"
        // Flags are hidden labels whose caption reads "0" until they are set.
        const char *flags[][2] = {{"Form11", "kancelar"}, {"Form12", "P"},      {"Form12", "banka"},
                                  {"Form13", "P"},        {"Form14", "tlumic"}, {"Form14", "smrt"},
                                  {"Form14", "Zbanka"}};
        for (auto &[window, flag] : flags)
            QTest::addRow("flag %s %s", window, flag) << window << flag << "0";
        // The money box is penize on Form9, the same InventoryBar that bar() returns.
        QTest::newRow("money") << "Form9" << "penize" << "0";
        // Items on the bar stay hidden until the hero gains them.
        for (const char *item : {"pistoleatl", "pistole", "zbrojpr", "flaska", "sroubovak", "vajgl"})
            QTest::addRow("item %s", item) << "Form9" << item << "hidden";
        // Images that start shown or hidden in the scenes, named by window and object name.
        const char *images[][3] = {
            {"Form8", "Image6", "visible"},   {"Form10", "Image3", "hidden"},   {"Form10", "Image4", "hidden"},
            {"Form11", "pistole", "visible"}, {"Form11", "bazuka", "visible"},  {"Form13", "flaskai", "visible"},
            {"Form13", "typek", "visible"},   {"Form13", "smrtt", "hidden"},    {"Form14", "policajt", "visible"},
            {"Form14", "policajtm", "hidden"}, {"Form14", "usmevR", "visible"}, {"Form14", "usmevNR", "hidden"}};
        for (auto &[window, image, value] : images)
            QTest::addRow("image %s %s", window, image) << window << image << value;
    }
    void everyPieceOfStateStartsAtItsInitialValue()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, value);
        // Reading creates the window hidden.
        GameWindow &w = windows::get(window);
        QVERIFY(w.isHidden());
        // The control is looked up by object name among the window's children.
        auto *c = w.findChild<QWidget *>(control);
        QVERIFY(c);
        // Labels are flags, the line edit is the money box, and any other widget is checked only
        // for being hidden or visible.
        if (auto *label = qobject_cast<QLabel *>(c)) {
            QCOMPARE(label->text(), value);
            QVERIFY(label->isHidden()); // flags never show
        } else if (auto *box = qobject_cast<QLineEdit *>(c)) {
            QCOMPARE(box->text(), value);
        } else {
            QCOMPARE(c->isHidden() ? "hidden" : "visible", value);
        }
    }

    // A flag is its whole caption compared as text; P of the bank front is
    // read as a number.
    void flagsCompareTheWholeCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("isOne");
        QTest::addColumn<bool>("isZero");
        QTest::addColumn<double>("number");
        // "1 " and "01" pass neither test of state::is, which compares the whole caption as text,
        // yet state::number still reads them as 1.
        QTest::newRow("0") << "0" << false << true << 0.0;
        QTest::newRow("1") << "1" << true << false << 1.0;
        QTest::newRow("trailing blank") << "1 " << false << false << 1.0;
        QTest::newRow("leading zero") << "01" << false << false << 1.0;
    }
    void flagsCompareTheWholeCaption()
    {
        QFETCH(QString, caption);
        QFETCH(bool, isOne);
        QFETCH(bool, isZero);
        QFETCH(double, number);
        QLabel flag(caption);
        QCOMPARE(state::is(&flag, "1"), isOne);
        QCOMPARE(state::is(&flag, "0"), isZero);
        QCOMPARE(state::number(&flag), number);
        // Setting an already set flag leaves "1"; setNumber also writes a bare "1", whatever the
        // caption held before.
        state::set(&flag);
        QCOMPARE(flag.text(), QString("1"));
        state::set(&flag);
        QCOMPARE(flag.text(), QString("1"));
        flag.setText(caption);
        state::setNumber(&flag, 1);
        QCOMPARE(flag.text(), QString("1"));
    }

    // The money box is read afresh on every test: 7000/6999 and
    // 600000/599999 are complementary strict tests on whole amounts.
    void moneyIsReadAndComparedAsANumber_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("pistol");  // more than 6999
        QTest::addColumn<bool>("bazooka"); // more than 599999
        QTest::addColumn<QString>("afterPurchase");
        // afterPurchase is left empty where the pistol is out of reach, because no purchase is
        // made.
        QTest::newRow("start") << "0" << 0.0 << false << false << "";
        QTest::newRow("after the pistol") << "5000" << 5000.0 << false << false << "";
        QTest::newRow("one short") << "6999" << 6999.0 << false << false << "";
        // 7000 is more than 6999, so the exact price buys the pistol and leaves "0".
        QTest::newRow("exactly the price") << "7000" << 7000.0 << true << false << "0";
        QTest::newRow("the payout") << "12000" << 12000.0 << true << false << "5000";
        QTest::newRow("the robbery") << "350000" << 350000.0 << true << false << "343000";
        QTest::newRow("one short of the bazooka") << "599999" << 599999.0 << true << false << "592999";
        QTest::newRow("the bazooka's price") << "600000" << 600000.0 << true << true << "593000";
    }
    void moneyIsReadAndComparedAsANumber()
    {
        QFETCH(QString, box);
        QFETCH(double, amount);
        QFETCH(bool, pistol);
        QFETCH(bool, bazooka);
        QFETCH(QString, afterPurchase);
        bar().penize->setText(box);
        QCOMPARE(state::money(), amount);
        // Checking both sides of each threshold shows that > 6999 and < 7000 split whole amounts
        // with no gap and no overlap.
        QCOMPARE(state::money() > 6999, pistol);
        QCOMPARE(state::money() < 7000, !pistol);
        QCOMPARE(state::money() > 599999, bazooka);
        QCOMPARE(state::money() < 600000, !bazooka);
        if (pistol) {
            // Spends the 7000 price, for example 599999 - 7000 = 592999.
            state::setMoney(state::money() - 7000);
            QCOMPARE(bar().penize->text(), afterPurchase);
        }
        // Writing the money box does not show the bar.
        QVERIFY(bar().isHidden());
    }

    // Written amounts are plain digits: no separator, point, blank, sign or
    // leading zero, whatever the default locale.
    void moneyIsWrittenAsPlainDigits_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        // The amounts are written as the sums that give them, such as the payout added to 0 or the
        // price taken from 12000.
        QTest::newRow("payout") << 0.0 + 12000 << "12000";
        QTest::newRow("after the pistol") << 12000.0 - 7000 << "5000";
        QTest::newRow("after the silencer") << 5000.0 - 5000 << "0";
        QTest::newRow("exactly the price spent") << 7000.0 - 7000 << "0";
        QTest::newRow("robbery amount") << 350000.0 << "350000";
        QTest::newRow("a million") << 1000000.0 << "1000000";
    }
    void moneyIsWrittenAsPlainDigits()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        // The C, Czech and German locales format large numbers differently, yet every one must
        // give the same digits.
        for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Czech, QLocale::Czechia),
                                      QLocale(QLocale::German, QLocale::Germany)}) {
            LocaleScope scope(locale);
            const QByteArray where = locale.name().toLatin1();
            QVERIFY2(state::plainDigits(amount) == text, where);
            // Starting the box at "1" makes sure the compare below sees what setMoney wrote.
            bar().penize->setText("1");
            state::setMoney(amount);
            QVERIFY2(bar().penize->text() == text, where);
            QVERIFY2(state::money() == amount, where);
            // setMoneyText writes its text as given, in whatever locale is the default.
            state::setMoneyText("350000");
            QVERIFY2(bar().penize->text() == "350000", where);
        }
    }

    // ---- the first scene ---------------------------------------------------

    void eachPlaceShowsItsPointerAndTooltipAndAnswersAClick_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("control"); // "Form8": the bare window
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("line"); // "": the message stays
        QTest::addColumn<QString>("after"); // the scene showing afterwards
        const int take = int(Pointer::Take), walk = int(Pointer::Walk), look = int(Pointer::Look),
                  arrow = int(Pointer::Arrow);
        // The butt is hit at least from (300, 370) to (336, 398); taking it leaves the player in
        // Form8.
        QTest::newRow("butt") << QPoint(300, 370) << "Image6" << take << "Vajgl kretene" << Taken << "Form8";
        QTest::newRow("butt, far corner") << QPoint(336, 398) << "Image6" << take << "Vajgl kretene" << Taken
                                          << "Form8";
        QTest::newRow("walk") << QPoint(400, 430) << "Image5" << walk << "Tahni" << "" << "Form10";
        QTest::newRow("walk, far corner") << QPoint(799, 529) << "Image5" << walk << "Tahni" << "" << "Form10";
        // The walk area reaches down into row 530, the label's top row, and covers it from x = 400
        // to the right edge; a click there goes to Form10.
        QTest::newRow("walk over the label's top row") << QPoint(400, 530) << "Image5" << walk << "Tahni" << ""
                                                       << "Form10";
        QTest::newRow("walk over the label's top row, right end")
            << QPoint(799, 530) << "Image5" << walk << "Tahni" << "" << "Form10";
        // At x = 399 on the same row, and anywhere below row 530, the label is hit instead; it has
        // no cursor or tooltip and a click does nothing.
        QTest::newRow("label's top row left of the walk") << QPoint(399, 530) << "text" << arrow << "" << ""
                                                          << "Form8";
        QTest::newRow("label below the walk") << QPoint(500, 531) << "text" << arrow << "" << "" << "Form8";
        // Image4 is a strip across the top, rows 0 to 10, with no cursor or tooltip; from row 11
        // down the bare window is hit.
        QTest::newRow("reveal strip") << QPoint(0, 0) << "Image4" << arrow << "" << "" << "Form8";
        QTest::newRow("reveal strip, last row") << QPoint(799, 10) << "Image4" << arrow << "" << "" << "Form8";
        QTest::newRow("wall below the strip") << QPoint(500, 11) << "Form8" << arrow << "" << "" << "Form8";
        QTest::newRow("small stain") << QPoint(80, 410) << "Image2" << look << "Krev" << Blood << "Form8";
        QTest::newRow("small stain, far corner") << QPoint(180, 490) << "Image2" << look << "Krev" << Blood
                                                 << "Form8";
        QTest::newRow("graffiti") << QPoint(280, 20) << "Image1" << look << "Napis nevidiš" << Graffiti << "Form8";
        QTest::newRow("graffiti, far corner") << QPoint(799, 340) << "Image1" << look << "Napis nevidiš" << Graffiti
                                              << "Form8";
        // The graffiti area reaches over the top of the large stain down to row 340; from row 341
        // the stain is bare window.
        QTest::newRow("large stain, top rows") << QPoint(600, 330) << "Image1" << look << "Napis nevidiš"
                                               << Graffiti << "Form8";
        QTest::newRow("large stain, row 340") << QPoint(559, 340) << "Image1" << look << "Napis nevidiš"
                                              << Graffiti << "Form8";
        QTest::newRow("large stain, row 341") << QPoint(600, 341) << "Form8" << arrow << "" << "" << "Form8";
        QTest::newRow("large stain, middle") << QPoint(610, 380) << "Form8" << arrow << "" << "" << "Form8";
        // x = 299 lies just left of the butt's area, so the bare window is hit.
        QTest::newRow("pavement left of the butt") << QPoint(299, 380) << "Form8" << arrow << "" << "" << "Form8";
    }
    void eachPlaceShowsItsPointerAndTooltipAndAnswersAClick()
    {
        QFETCH(QPoint, point);
        QFETCH(QString, control);
        QFETCH(int, pointer);
        QFETCH(QString, tooltip);
        QFETCH(QString, line);
        QFETCH(QString, after);
        QVERIFY(play::to(play::Stage::FirstScene));
        FirstScene &s = scene();
        QCOMPARE(s.text->text(), Opening);
        QWidget *hit = mouse::at(s, point);
        QCOMPARE(hit->objectName(), control);
        auto *image = qobject_cast<Image *>(hit);
        // A widget that is not an Image counts as showing the arrow.
        QCOMPARE(image ? int(image->pointer()) : int(Pointer::Arrow), pointer);
        if (pointer == int(Pointer::Arrow))
            QVERIFY(!hit->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(hit->toolTip(), tooltip);

        mouse::click(s, point);
        QCOMPARE(play::current(), after);
        QCOMPARE(s.text->text(), line.isEmpty() ? Opening : line);
        // Only the butt reaches the bar.
        const bool butt = control == "Image6";
        QCOMPARE(s.Image6->isHidden(), butt);
        GameWindow *b = windows::find("Form9");
        QCOMPARE(b != nullptr, butt);
        if (b)
            QVERIFY(b->isHidden() && state::visible(bar().vajgl));
    }

    void eachLineReplacesTheLastOne()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        // The same place twice gives the same line, and (600, 335) lies on the stain's top rows,
        // which the graffiti area covers.
        const QList<std::pair<QPoint, QString>> clicks{
            {{500, 100}, Graffiti}, {{100, 450}, Blood}, {{100, 450}, Blood}, {{600, 335}, Graffiti}};
        for (const auto &[point, line] : clicks) {
            mouse::click("Form8", point);
            QCOMPARE(scene().text->text(), line);
        }
    }

    void theButtIsTakenOnce()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        FirstScene &s = scene();
        mouse::click(s, {318, 384});
        QVERIFY(s.Image6->isHidden());
        QVERIFY(state::visible(bar().vajgl));
        QCOMPARE(s.text->text(), Taken);

        mouse::click(s, {100, 450});
        // With the butt gone, its place is bare window with no cursor or tooltip, and a click
        // there leaves the blood line as it was.
        QCOMPARE(mouse::at(s, {318, 384}), static_cast<QWidget *>(&s));
        QVERIFY(!s.testAttribute(Qt::WA_SetCursor));
        QCOMPARE(s.toolTip(), QString());
        mouse::click(s, {318, 384});
        QCOMPARE(s.text->text(), Blood);
        QVERIFY(state::visible(bar().vajgl));
        // Once traded away, the butt does not come back from the pavement.
        bar().vajgl->hide();
        mouse::click(s, {318, 384});
        QVERIFY(bar().vajgl->isHidden() && s.Image6->isHidden());
        QCOMPARE(s.text->text(), Blood);
    }

    void noControlTakesADrop()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        // Points on the butt, the walk area, the top strip, a stain, the graffiti, the label and
        // the bare window.
        const QList<QPoint> points{{310, 380}, {600, 480}, {400, 5}, {100, 450}, {500, 100}, {100, 560}, {610, 380}};
        for (QPoint p : points)
            for (const char *item : {"vajgl", "sroubovak", "flaska", "pistole", "pistoleatl"})
                QVERIFY2(!mouse::drop("Form8", p, item), item);
        QCOMPARE(scene().text->text(), Opening);
        QVERIFY(!scene().Image6->isHidden());
        QCOMPARE(play::current(), QString("Form8"));
    }

    void comingBackShowsTheLastLineAndNoButt()
    {
        QVERIFY(play::to(play::Stage::ButtTaken));
        // The blood line is set just before walking to Form10 through the walk area at (500, 530).
        mouse::click("Form8", {100, 450});
        mouse::click("Form8", {500, 530});
        QCOMPARE(play::current(), QString("Form10"));
        QVERIFY(scene().isHidden());
        // Clicking the street in Form10 brings the player back to Form8, which still shows the
        // blood line and no butt.
        mouse::click("Form10", {100, 100}); // the street
        QCOMPARE(play::current(), QString("Form8"));
        QCOMPARE(scene().text->text(), Blood);
        QVERIFY(scene().Image6->isHidden());
        QVERIFY(state::visible(bar().vajgl));
    }
};

QTEST_MAIN(TestFirstScene)
#include "test_firstscene.moc"
