// The frame every window stands on, and the intro slides.
#include "mouse.h"
#include "playthrough.h"
#include "scenes/bankfront.h"
#include "scenes/bankhall.h"
#include "scenes/firstscene.h"
#include "sequences/slides.h"
#include "shell/bar.h"
#include "shell/desktop.h"

#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <cmath>

namespace {
// A window of the frame with a hotspot under a handler-less picture, for the
// routing rules alone.
class Bench : public GameWindow {
public:
    Bench()
        : GameWindow("Bench")
    {
        cover = image("cover", {100, 100, 50, 50});
        spot = image("spot", {120, 120, 100, 100}, Pointer::Look, "Spot");
        hidden = image("hidden", {200, 200, 50, 50}, Pointer::Take, "Hidden");
        under = image("under", {200, 200, 100, 100}, Pointer::Walk, "Under");
        hidden->hide();
        spot->onClick = [this] { clicks << "spot"; };
        spot->onDrop([this](const QString &item) { drops << item; });
        hidden->onClick = [this] { clicks << "hidden"; };
        under->onClick = [this] { clicks << "under"; };
    }
    Image *cover, *spot, *hidden, *under;
    QStringList clicks, drops;
};

// Records shows and hides of the game's windows in the order they happen.
class Order : public QObject {
public:
    QStringList seen;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
            if (e->type() == QEvent::Show)
                seen << "show " + o->objectName();
            if (e->type() == QEvent::Hide)
                seen << "hide " + o->objectName();
        }
        return false;
    }
};
} // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    void init() { play::newGame(); }
    void cleanupTestCase() { windows::destroyAll(); }

    void onlyTheFirstSlideExistsAtStart()
    {
        GameWindow *first = windows::find("Form1");
        QVERIFY(first && first->isVisible());
        QCOMPARE(first->pos(), QPoint(0, 0));
        QCOMPARE(first->size(), QSize(800, 600));
        QCOMPARE(first->windowTitle(), QString("Form1"));
        QVERIFY(first->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(first->windowFlags() & Qt::WindowStaysOnTopHint));
        for (int n = 2; n <= 24; ++n)
            QVERIFY2(!windows::find(QStringLiteral("Form%1").arg(n)), qPrintable(QString::number(n)));
    }

    void aReadCreatesTheWindowHiddenWithItsInitialValues()
    {
        QCOMPARE(windows::get<BankHall>().Zbanka->text(), QString("0"));
        BankHall *hall = static_cast<BankHall *>(windows::find("Form14"));
        QVERIFY(hall && hall->isHidden());
        QVERIFY(!hall->policajt->isHidden() && hall->policajtm->isHidden());
        QCOMPARE(hall->text->text(), QString("Jsi v bance"));
        // ... and it is the same window from then on.
        hall->tlumic->setText("1");
        QCOMPARE(windows::get<BankHall>().tlumic->text(), QString("1"));
    }

    void hidingKeepsEveryValue()
    {
        BankFront &front = windows::get<BankFront>();
        showWindow(front);
        front.text->setText("něco");
        front.flaskai->hide();
        hideWindow(front);
        // Showing another window gives back the hidden one's screen buffer...
        showWindow(windows::get<BankHall>());
        QVERIFY(!front.testAttribute(Qt::WA_WState_Created));
        QVERIFY(windows::get<BankHall>().testAttribute(Qt::WA_WState_Created));
        // ... and nothing else: it comes back as it was left, where it was.
        showWindow(front);
        QVERIFY(front.isVisible());
        QCOMPARE(front.pos(), QPoint(0, 0));
        QCOMPARE(front.windowTitle(), QString("Form13"));
        QCOMPARE(front.text->text(), QString("něco"));
        QVERIFY(front.flaskai->isHidden());
        QVERIFY(!front.typek->isHidden());
    }

    void showBringsAnAlreadyVisibleWindowInFront()
    {
        InventoryBar &bar = windows::get<InventoryBar>();
        showWindow(bar);
        GameWindow &first = windows::get("Form1");
        showWindow(first);
        QVERIFY(bar.isVisible());
        showWindow(bar);
        QVERIFY(bar.isVisible() && first.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&bar));
    }

    void navigationShowsTheTargetBeforeHidingTheWindowLeft()
    {
        Order order;
        qApp->installEventFilter(&order);
        mouse::click("Form1", {400, 300});
        qApp->removeEventFilter(&order);
        QCOMPARE(order.seen, (QStringList{"show Form2", "hide Form1"}));
    }

    void theTopmostControlTakesTheMouseAndKeepsIt()
    {
        Bench bench;
        mouse::click(bench, {110, 110}); // the cover alone
        mouse::click(bench, {130, 130}); // the cover over the hotspot: lost
        QVERIFY(bench.clicks.isEmpty());
        mouse::click(bench, {180, 180}); // the hotspot alone
        mouse::click(bench, {240, 240}); // the hidden control takes nothing from the one below
        QCOMPARE(bench.clicks, (QStringList{"spot", "under"}));
        QCOMPARE(mouse::at(bench, {130, 130}), static_cast<QWidget *>(bench.cover));
    }

    void aClickIsAPressAndAReleaseOnTheSameControl()
    {
        Bench bench;
        mouse::send(bench, {180, 180}, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        // The release lands outside the hotspot (Qt keeps delivering to it).
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(150, 150), QPointF(250, 250), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bench.spot, &release);
        QVERIFY(bench.clicks.isEmpty());
        mouse::send(bench, {180, 180}, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        mouse::send(bench, {180, 180}, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
        QVERIFY(bench.clicks.isEmpty());
    }

    void pointerAndTooltipFollowTheTopmostControl_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("pointer");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("man's head over his figure") << "Form13" << QPoint(300, 370) << int(Pointer::Talk) << "Mluv hajzle";
        QTest::newRow("the figure elsewhere") << "Form13" << QPoint(300, 450) << int(Pointer::Arrow) << "";
        QTest::newRow("hidden body takes nothing") << "Form13" << QPoint(200, 531) << int(Pointer::Arrow) << "";
        QTest::newRow("walk strip over the label's top row") << "Form8" << QPoint(500, 530) << int(Pointer::Walk) << "Tahni";
        QTest::newRow("the label below it") << "Form8" << QPoint(500, 531) << int(Pointer::Arrow) << "";
        QTest::newRow("clerk over her mouth") << "Form14" << QPoint(205, 177) << int(Pointer::Talk) << "Bankeřka bankeři";
    }
    void pointerAndTooltipFollowTheTopmostControl()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, point);
        QFETCH(int, pointer);
        QFETCH(QString, tooltip);
        QWidget *w = mouse::at(window, point);
        auto *image = qobject_cast<Image *>(w);
        QCOMPARE(image ? int(image->pointer()) : int(Pointer::Arrow), pointer);
        QCOMPARE(w->toolTip(), tooltip);
        if (pointer == int(Pointer::Arrow))
            QVERIFY(!w->testAttribute(Qt::WA_SetCursor));
        else
            QCOMPARE(w->cursor().shape(), Qt::BitmapCursor);
    }

    void aDropReachesOnlyADropHandlerOnTop()
    {
        Bench bench;
        QVERIFY(!mouse::drop(bench, {130, 130}, "vajgl")); // the cover has no drop handler
        QVERIFY(!mouse::drop(bench, {240, 240}, "vajgl")); // nor has the one below the hidden one
        QVERIFY(!mouse::drop(bench, {500, 500}, "vajgl")); // bare window
        QVERIFY(bench.drops.isEmpty());
        QVERIFY(mouse::drop(bench, {180, 180}, "pistoleatl"));
        QCOMPARE(bench.drops, QStringList{"pistoleatl"});
        QVERIFY(bench.clicks.isEmpty());
    }

    void theEndHidesEveryWindow()
    {
        windows::get<BankHall>();
        showWindow("Form9");
        endProgram();
        QCOMPARE(play::endings(), 1);
        QCOMPARE(play::anyShowing(), QString());
    }

    // A close command from the desktop (Alt+F4 and the like) on any window
    // ends the game as "Konec" does, rather than leave it running unseen.
    void aCloseCommandEndsTheGame_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("scene") << "Form8";
        QTest::newRow("bar") << "Form9";
        QTest::newRow("info screen") << "Form24";
    }
    void aCloseCommandEndsTheGame()
    {
        QFETCH(QString, window);
        QVERIFY(play::to(play::Stage::FirstScene));
        showWindow(window);
        QVERIFY(!windows::get(window).close());
        QCOMPARE(play::endings(), 1);
        QCOMPARE(play::anyShowing(), QString());
    }

    // When the window hidden was the active one, the game's frontmost window
    // left takes over; hiding one that was not active changes nothing.
    void hidingTheActiveWindowHandsOverToTheFrontmostLeft()
    {
        const auto active = [](const char *name) {
            return QTest::qWaitFor([name] { return QApplication::activeWindow() == &windows::get(name); });
        };
        QVERIFY(play::to(play::Stage::FirstScene));
        mouse::move("Form8", {400, 5});
        QVERIFY(active("Form9"));
        mouse::click("Form9", {690, 20}); // info
        QVERIFY(active("Form24"));
        mouse::click("Form24", {400, 300});
        QVERIFY(active("Form9"));
        mouse::move("Form9", {400, 72}); // the hide strip
        QVERIFY(active("Form8"));
        showWindow("Form9");
        mouse::click("Form8", {500, 200}); // the scene in front of the bar
        QVERIFY(active("Form8"));
        hideWindow(windows::get("Form9"));
        QVERIFY(active("Form8"));
    }

    // A window manager may minimise a window; showing it brings it back.
    void showBringsBackAMinimisedBar()
    {
        QVERIFY(play::to(play::Stage::FirstScene));
        InventoryBar &bar = windows::get<InventoryBar>();
        mouse::move("Form8", {400, 5});
        bar.setWindowState(Qt::WindowMinimized);
        QVERIFY(bar.isMinimized());
        mouse::move("Form8", {400, 300});
        mouse::move("Form8", {400, 5});
        QVERIFY(!bar.isMinimized() && bar.isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&bar));
    }

    // Only a screen too small for 800 x 600 shrinks the game, by the largest
    // step that fits, keeping 800 x 600 whole pixels.
    void theGameShrinksOnlyToFitASmallScreen_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<double>("scale");
        QTest::newRow("large") << QSize(1024, 768) << 1.0;
        QTest::newRow("just fits") << QSize(800, 600) << 1.0;
        QTest::newRow("640 x 480") << QSize(640, 480) << 0.8;
        QTest::newRow("under a top panel") << QSize(800, 574) << 0.955;
        QTest::newRow("one pixel short") << QSize(800, 599) << 0.995;
        QTest::newRow("wide but low") << QSize(1280, 500) << 0.83;
        QTest::newRow("narrow but tall") << QSize(500, 1000) << 0.625;
        QTest::newRow("next to nothing") << QSize(2, 1) << 0.005;
    }
    void theGameShrinksOnlyToFitASmallScreen()
    {
        QFETCH(QSize, area);
        QFETCH(double, scale);
        const qreal s = desktop::fitScale(area);
        QCOMPARE(s, scale);
        // (Under 4 x 3 pixels nothing fits; the smallest step is what there is.)
        QVERIFY((800 * s <= area.width() && 600 * s <= area.height()) || s == 0.005);
        QCOMPARE(800 * s, std::round(800 * s));
        QCOMPARE(600 * s, std::round(600 * s));
    }

    // Shrunk, every window, control, picture and font shrinks alike, and the
    // player's clicks and moves land where they would at full size.
    void aShrunkGamePlaysAlike()
    {
        const auto restore = qScopeGuard([] {
            setCanvasScale(1);
            play::newGame();
        });
        const qreal buttonFont = QApplication::font().pointSizeF();
        setCanvasScale(0.8);
        play::newGame();
        const auto at = [](int x, int y) { return QPoint(qRound(x * 0.8), qRound(y * 0.8)); };
        QCOMPARE(windows::get("Form1").size(), QSize(640, 480));
        for (int n = 1; n <= 7; ++n)
            mouse::click(QStringLiteral("Form%1").arg(n), at(400, 300));
        QCOMPARE(play::current(), QString("Form8"));
        GameWindow &scene = windows::get("Form8");
        const QImage shot = scene.grab().toImage();
        const QImage picture = scene.background().toImage();
        for (QPoint p : {QPoint(130, 440), QPoint(600, 360)}) {
            const QColor want = picture.pixelColor(p);
            const QColor got = shot.pixelColor(at(p.x(), p.y()));
            QVERIFY2(std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) + std::abs(got.blue() - want.blue()) < 40,
                     qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        }
        QCOMPARE(QFontInfo(static_cast<FirstScene &>(scene).text->font()).pixelSize(), 13);
        const QCursor pointer = static_cast<FirstScene &>(scene).Image6->cursor();
        QCOMPARE(pointer.pixmap().size(), QSize(26, 26));
        QCOMPARE(pointer.hotSpot(), QPoint(13, 13));

        mouse::click(scene, at(310, 380)); // the butt
        InventoryBar &bar = windows::get<InventoryBar>();
        QVERIFY(!bar.vajgl->isHidden());
        mouse::move(scene, at(400, 5));
        QVERIFY(bar.isVisible());
        QCOMPARE(bar.size(), QSize(640, 60));
        QCOMPARE(mouse::at(bar, at(28, 24)), static_cast<QWidget *>(bar.vajgl));
        QCOMPARE(mouse::at(bar, at(760, 20)), static_cast<QWidget *>(bar.Command1));
        QCOMPARE(bar.Command1->font().pointSizeF(), buttonFont * 0.8);
        mouse::move(bar, at(400, 72));
        QVERIFY(bar.isHidden());
    }

    // The buttons, "Penize:" and the tooltips use the toolkit's font, which
    // must be a proportional one; the message labels use Arial or its metric
    // twin, bold.
    void theFontsAreTheIntendedOnes()
    {
        QVERIFY(!QFontInfo(windows::get<InventoryBar>().Command1->font()).fixedPitch());
        QVERIFY(!QFontInfo(QToolTip::font()).fixedPitch());
        const QFontInfo message(windows::get<FirstScene>().text->font());
        QVERIFY2(message.family() == "Arial" || message.family() == "Liberation Sans", qPrintable(message.family()));
        QVERIFY(message.bold());
        QCOMPARE(message.pixelSize(), 16);
    }

    void theIntroLeadsSlideBySlideToTheFirstScene()
    {
        for (int n = 1; n <= 6; ++n) {
            const QString name = QStringLiteral("Form%1").arg(n);
            QCOMPARE(play::current(), name);
            auto &slide = static_cast<Slide &>(windows::get(name));
            QCOMPARE(slide.Image1->toolTip(), QString("Tahni do prdele"));
            QCOMPARE(slide.Image1->pointer(), Pointer::Arrow);
            // A corner counts as much as the middle.
            mouse::click(name, n % 2 ? QPoint(799, 599) : QPoint(0, 0));
        }
        QCOMPARE(play::current(), QString("Form7"));
        mouse::click("Form7", {10, 580});
        QCOMPARE(play::current(), QString("Form8"));
        for (int n = 1; n <= 7; ++n)
            QVERIFY(windows::get(QStringLiteral("Form%1").arg(n)).isHidden());
    }

    void keysDoNothingOnSlidesAndScenes()
    {
        QTest::keyClick(&windows::get("Form1"), Qt::Key_Space);
        QTest::keyClick(&windows::get("Form1"), Qt::Key_Return);
        QCOMPARE(play::current(), QString("Form1"));
        QCOMPARE(windows::get("Form1").focusWidget(), nullptr);
    }

    // Every picture is built in and exactly the size its control or window
    // is laid out for.
    void everyPictureLoadsAtItsSize()
    {
        for (int n = 1; n <= 24; ++n) {
            GameWindow &w = windows::get(QStringLiteral("Form%1").arg(n));
            const QString where = w.objectName();
            const bool ownPicture = !(n <= 7 || n == 9);
            QCOMPARE(!w.background().isNull(), ownPicture);
            if (ownPicture) {
                const int height = (n >= 11 && n <= 15) ? 530 : 600;
                QVERIFY2(w.background().size() == QSize(800, height), qPrintable(where));
            }
            for (Image *image : w.findChildren<Image *>()) {
                if (image->pictureFile().isEmpty())
                    continue;
                QVERIFY2(!image->pixmap().isNull(), qPrintable(image->pictureFile()));
                QVERIFY2(image->pixmap().size() == image->size(),
                         qPrintable(where + " " + image->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
