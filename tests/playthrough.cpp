/*
 * Plays the game from a fresh start to a chosen stage by replaying a fixed list of clicks and
 * drops through the mouse helpers. newGame rebuilds every window, turns a program end into a
 * counter, and shows Form1. to() calls newGame, then runs each step up to the chosen stage and
 * checks after each one which window alone is showing. current and anyShowing report visible
 * windows, and endings reports how often the game tried to end.
 */
#include "playthrough.h"

#include "mouse.h"
#include "shell/bar.h"

#include <QDebug>
#include <functional>
#include <vector>

namespace play {

namespace {
// Reset by newGame and raised by every endProgram in place of exiting.
int endCount = 0;

// After act runs, the game has reached that stage and the window named by showing is the only one
// visible, Form9 aside.
struct Step {
    Stage reached;
    std::function<void()> act;
    const char *showing;
};

void click(const char *window, int x, int y) { mouse::click(QString::fromLatin1(window), {x, y}); }
void drop(const char *window, int x, int y, const char *item)
{
    mouse::drop(QString::fromLatin1(window), {x, y}, QString::fromLatin1(item));
}

const std::vector<Step> &steps()
{
    // Each step starts where the one before it left off, so they run in this order. to() stops at
    // the first stage greater than the one asked for.
    static const std::vector<Step> all = {
        {Stage::FirstScene, [] { for (int n = 1; n <= 7; ++n) click(qPrintable(QStringLiteral("Form%1").arg(n)), 400, 300); }, "Form8"},
        {Stage::ButtTaken, [] { click("Form8", 310, 380); }, "Form8"},
        {Stage::LeafletRead, [] {
             click("Form8", 600, 480);   // walk to the map
             click("Form10", 400, 150);  // army shop
             click("Form11", 300, 400);  // leaflet
             click("Form11", 100, 500);  // exit
         }, "Form10"},
        {Stage::Traded, [] {
             click("Form10", 600, 500);  // travel agency
             drop("Form12", 450, 220, "vajgl");
         }, "Form12"},
        {Stage::Paid, [] {
             drop("Form12", 100, 300, "sroubovak");
             click("Form12", 600, 500);  // exit
         }, "Form10"},
        {Stage::LicenceFound, [] {
             click("Form10", 140, 385);  // bank
             click("Form13", 95, 515);   // the shard
             drop("Form13", 305, 370, "flaska");
             click("Form13", 250, 500);  // the body
         }, "Form13"},
        {Stage::PistolBought, [] {
             click("Form13", 700, 500);  // to the map
             click("Form10", 400, 150);  // army shop
             click("Form11", 270, 150);  // the pistol
         }, "Form11"},
        {Stage::HintHeard, [] {
             click("Form11", 100, 500);
             click("Form10", 140, 385);
             click("Form13", 480, 450);  // the door
             click("Form14", 400, 250);  // the policeman
         }, "Form14"},
        {Stage::SilencerFitted, [] {
             click("Form14", 100, 500);
             click("Form13", 700, 500);
             click("Form10", 400, 150);
             drop("Form11", 400, 190, "pistole");
         }, "Form11"},
        {Stage::PolicemanShot, [] {
             click("Form11", 100, 500);
             click("Form10", 140, 385);
             click("Form13", 480, 450);
             drop("Form14", 400, 250, "pistoleatl");
         }, "Form14"},
        {Stage::Robbed, [] { drop("Form14", 210, 150, "pistoleatl"); }, "Form14"},
        {Stage::LeftBank, [] { click("Form14", 100, 500); }, "Form13"},
        {Stage::Closing, [] {
             click("Form13", 700, 500);
             click("Form10", 100, 100);
         }, "Form16"},
    };
    return all;
}
} // namespace

// Offscreen windows have no stacking order to change; the warning about it
// says nothing about the game.
QtMessageHandler testLog = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Every other message goes to the handler that was installed before this one.
    if (!message.startsWith(QLatin1String("This plugin does not support raise()")))
        testLog(type, context, message);
}

void newGame()
{
    // Installed only once: a second install would return quietRaise itself into testLog, and any
    // other message would then recurse.
    static bool quiet = false;
    if (!quiet) {
        testLog = qInstallMessageHandler(quietRaise);
        quiet = true;
    }
    // Every window is gone, so windows::get builds each one again with its initial values.
    windows::destroyAll();
    endCount = 0;
    setProgramEnd([] { ++endCount; });
    showWindow(QStringLiteral("Form1"));
}

int endings() { return endCount; }

QString current()
{
    QString showing;
    for (int n = 1; n <= 23; ++n) {
        const QString name = QStringLiteral("Form%1").arg(n);
        // Form9 is skipped because a mouse move over a reveal strip shows it next to the scene.
        if (n == 9)
            continue;
        if (GameWindow *w = windows::find(name); w && !w->isHidden()) {
            // Two visible windows count as no answer, the same as none.
            if (!showing.isEmpty())
                return {};
            showing = name;
        }
    }
    return showing;
}

QString anyShowing()
{
    // Unlike current, this covers Form9 and Form24 and gives the lowest-numbered visible window.
    for (int n = 1; n <= 24; ++n)
        if (GameWindow *w = windows::find(QStringLiteral("Form%1").arg(n)); w && !w->isHidden())
            return w->objectName();
    return {};
}

bool to(Stage stage)
{
    newGame();
    for (const Step &step : steps()) {
        // For example, to(Stage::Paid) runs FirstScene through Paid and stops before LicenceFound.
        if (static_cast<int>(step.reached) > static_cast<int>(stage))
            break;
        step.act();
        if (current() != QLatin1String(step.showing)) {
            qWarning() << "playing to stage" << static_cast<int>(step.reached) << "expected" << step.showing
                       << "showing, found" << current();
            return false;
        }
    }
    return true;
}

} // namespace play
