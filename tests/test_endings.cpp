// The slides that open and close the game, a whole game played to its end,
// and every road to the arrest.
#include "mouse.h"
#include "playthrough.h"
#include "sequences/slides.h"
#include "shell/bar.h"

#include <QTest>

namespace {
// Tooltip expected on the click area of every slide except Form23, which carries a line of its
// own.
const QString Away = "Tahni do prdele";

// Converts the Latin-1 window name and forwards to mouse::click, so the test rows can name windows
// with plain string literals.
void click(const char *window, QPoint p) { mouse::click(QString::fromLatin1(window), p); }

// Every window that exists is hidden: the program has ended.
bool allGone() { return play::anyShowing().isEmpty(); }
} // namespace

// Each test starts from a fresh game through init(); the windows themselves are destroyed only
// once, after the last test.
class TestEndings : public QObject {
    Q_OBJECT
private slots:
    void init() { play::newGame(); }
    void cleanupTestCase() { windows::destroyAll(); }

    void eachSlide_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pictureOnClickArea"); // else the window's own picture
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("next"); // empty: the click ends the program
        // Form1 to Form7 carry their 800x600 picture on the click area itself, and each leads to
        // the next number, so Form7 hands over to Form8.
        for (int n = 1; n <= 7; ++n)
            QTest::addRow("Form%d", n) << QStringLiteral("Form%1").arg(n) << true << QSize(800, 600) << Away
                                       << QStringLiteral("Form%1").arg(n + 1);
        // Form15, the arrest slide, paints an 800x530 background and leaves the lower band free
        // for the policeman's line; its next is empty, so its click ends the program.
        QTest::newRow("Form15") << "Form15" << false << QSize(800, 530) << Away << "";
        // Form16 to Form22 chain to the next number, so Form22 leads to Form23.
        for (int n = 16; n <= 22; ++n)
            QTest::addRow("Form%d", n) << QStringLiteral("Form%1").arg(n) << false << QSize(800, 600) << Away
                                       << QStringLiteral("Form%1").arg(n + 1);
        // Form23 is the last slide: it has its own tooltip, and its click ends the program instead
        // of showing another window.
        QTest::newRow("Form23") << "Form23" << false << QSize(800, 600) << "Klikni pro konec(Do věčných lovišť)"
                                << "";
    }
    // The click area takes every point of the window, corners and caption
    // band included, and a click there moves on by exactly one window.
    void eachSlide()
    {
        QFETCH(QString, name);
        QFETCH(bool, pictureOnClickArea);
        QFETCH(QSize, picture);
        QFETCH(QString, tooltip);
        QFETCH(QString, next);
        // The four corners and the centre of an 800x600 window, plus three points in the band from
        // row 530 down, where Form15's label lies under the click area.
        const QPoint points[] = {{0, 0}, {799, 0}, {0, 599}, {799, 599}, {400, 300}, {8, 560}, {400, 537}, {100, 530}};
        for (QPoint p : points) {
            // A fresh game for each point, because a click either moves on to another window or
            // ends the program, and the next point needs the slide showing again.
            play::newGame();
            auto &slide = static_cast<Slide &>(windows::get(name));
            showWindow(slide);
            // The new game shows Form1, and hiding it leaves the slide under test as the window
            // that play::current() reports.
            if (name != QLatin1String("Form1"))
                hideWindow(windows::get("Form1"));
            QCOMPARE(play::current(), name);

            // Exactly one of the two pixmaps holds the picture; the other must stay null.
            const QPixmap &shown = pictureOnClickArea ? slide.Image1->pixmap() : slide.background();
            const QPixmap &none = pictureOnClickArea ? slide.background() : slide.Image1->pixmap();
            QCOMPARE(shown.size(), picture);
            QVERIFY(none.isNull());

            // Image1 must be the widget under every point, the caption band included, so it covers
            // the whole window.
            QWidget *under = mouse::at(slide, p);
            QCOMPARE(under, static_cast<QWidget *>(slide.Image1));
            QCOMPARE(under->toolTip(), tooltip);
            QCOMPARE(slide.Image1->pointer(), Pointer::Arrow);

            mouse::click(slide, p);
            // endings() counts how often the program has ended: a final slide ends it once and
            // hides every window, and any other slide ends nothing.
            if (next.isEmpty()) {
                QCOMPARE(play::endings(), 1);
                QVERIFY(allGone());
            } else {
                QCOMPARE(play::current(), next);
                QCOMPARE(play::endings(), 0);
            }
        }
    }

    // The click area lies above the policeman's line but draws nothing, so
    // the line shows in white on black.
    void theArrestLineStaysReadable()
    {
        auto &slide = static_cast<Slide &>(windows::get("Form15"));
        showWindow(slide);
        QVERIFY(slide.Label1);
        QCOMPARE(slide.Label1->text(), QString("Policajt: Tak a teď pudeš za katr"));
        QVERIFY(!slide.Label1->isHidden());
        // The label reaches past the 800x600 window to the right and at the bottom, so only rows
        // 530 to 599 of it can show.
        QCOMPARE(slide.Label1->geometry(), QRect(0, 530, 801, 81));
        QVERIFY(slide.Image1->pixmap().isNull());
        QCOMPARE(mouse::at(slide, {60, 540}), static_cast<QWidget *>(slide.Image1));

        // grab() renders the slide with Image1 on top, so the pixels counted show whether the
        // empty click area still lets the label through.
        const QImage shot = slide.grab().toImage();
        // The lettering is expected in the palette's HighlightedText colour, on a ground in its
        // WindowText colour.
        const QRgb text = QApplication::palette().color(QPalette::HighlightedText).rgb();
        const QRgb ground = QApplication::palette().color(QPalette::WindowText).rgb();
        int lettering = 0, band = 0;
        for (int y = 530; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const QRgb c = shot.pixel(x, y);
                lettering += c == text;
                band += c == ground;
            }
        // At least 51 lettering pixels, and more than half of the 800x70 band, that is over 28000
        // pixels, in the ground colour; a failure prints the count.
        QVERIFY2(lettering > 50, qPrintable(QString::number(lettering)));
        QVERIFY2(band > 800 * 70 / 2, qPrintable(QString::number(band)));
    }

    // A whole game, stage by stage, with the money at each step, and the
    // closing chain to the end of the program.
    void aFullGameEndsAfterTheLastSlide()
    {
        using S = play::Stage;
        // Each step gives a stage, the window expected to show once it is reached, and the exact
        // text of the money box.
        const struct {
            S stage;
            const char *showing;
            const char *money;
        } steps[] = {
            {S::Start, "Form1", "0"},          {S::FirstScene, "Form8", "0"},
            {S::ButtTaken, "Form8", "0"},      {S::LeafletRead, "Form10", "0"},
            {S::Traded, "Form12", "0"},        {S::Paid, "Form10", "12000"},
            {S::LicenceFound, "Form13", "12000"}, {S::PistolBought, "Form11", "5000"},
            {S::HintHeard, "Form14", "5000"},  {S::SilencerFitted, "Form11", "0"},
            {S::PolicemanShot, "Form14", "0"}, {S::Robbed, "Form14", "350000"},
            {S::LeftBank, "Form13", "350000"}, {S::Closing, "Form16", "350000"},
        };
        // Money goes from 0 to 12000 when paid, to 5000 after the 7000 pistol, to 0 after the
        // silencer, and to 350000 after the robbery.
        for (const auto &step : steps) {
            QVERIFY2(play::to(step.stage), step.showing);
            QCOMPARE(play::current(), QString(step.showing));
            QCOMPARE(windows::get<InventoryBar>().penize->text(), QString(step.money));
        }
        // Closing leaves Form16 showing; each slide is clicked at a different x, 480 for Form16 up
        // to 660 for Form22, and moves on by one.
        for (int n = 16; n <= 22; ++n) {
            QCOMPARE(play::current(), QStringLiteral("Form%1").arg(n));
            mouse::click(QStringLiteral("Form%1").arg(n), {n * 30, 570});
        }
        QCOMPARE(play::current(), QString("Form23"));
        QCOMPARE(play::endings(), 0);
        // Only this last click ends the program, and it ends it once.
        click("Form23", {400, 300});
        QCOMPARE(play::endings(), 1);
        QVERIFY(allGone());
    }

    // Each row names a stage to reach, whether to walk to the bank hall first, where to click or
    // drop in Form14, and where to click the arrest slide.
    void everyArrestEndsTheGame_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<bool>("walkIn"); // from the army shop into the bank hall
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("item"); // empty: a click
        QTest::addColumn<QPoint>("slidePoint");
        const QPoint policeman(400, 250), clerk(210, 150);
        QTest::newRow("plain pistol on the policeman")
            << int(play::Stage::HintHeard) << false << policeman << "pistole" << QPoint(100, 560);
        QTest::newRow("plain pistol on the clerk")
            << int(play::Stage::HintHeard) << false << clerk << "pistole" << QPoint(799, 599);
        // SilencerFitted leaves Form11 showing, so this row walks through Form10 and Form13 into
        // Form14 before the drop.
        QTest::newRow("silenced pistol on the clerk")
            << int(play::Stage::SilencerFitted) << true << clerk << "pistoleatl" << QPoint(0, 0);
        // After the policeman is shot, a plain click at (100, 500) with no item is enough to be
        // arrested.
        QTest::newRow("out after the shot")
            << int(play::Stage::PolicemanShot) << false << QPoint(100, 500) << "" << QPoint(400, 300);
    }
    void everyArrestEndsTheGame()
    {
        QFETCH(int, stage);
        QFETCH(bool, walkIn);
        QFETCH(QPoint, point);
        QFETCH(QString, item);
        QFETCH(QPoint, slidePoint);
        // The stage travels as an int in the test data and is cast back to play::Stage here.
        QVERIFY(play::to(static_cast<play::Stage>(stage)));
        if (walkIn) {
            click("Form11", {100, 500});
            click("Form10", {140, 385});
            click("Form13", {480, 450});
        }
        QCOMPARE(play::current(), QString("Form14"));
        // An empty item means a click; otherwise the item is dropped, and the drop must be taken
        // by a control.
        if (item.isEmpty())
            click("Form14", point);
        else
            QVERIFY(mouse::drop("Form14", point, item));
        QCOMPARE(play::current(), QString("Form15"));
        QCOMPARE(play::endings(), 0);
        // The slide points in the rows include opposite corners and the centre, so every part of
        // the arrest slide ends the game.
        click("Form15", slidePoint);
        QCOMPARE(play::endings(), 1);
        QVERIFY(allGone());
    }
};

QTEST_MAIN(TestEndings)
#include "test_endings.moc"
