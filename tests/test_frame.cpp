// The frame every window stands on, and the intro slides.
#include "mouse.h"
#include "playthrough.h"
#include "scenes/bankfront.h"
#include "scenes/bankhall.h"
#include "sequences/slides.h"
#include "shell/bar.h"

#include <QTest>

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
