// Random play: many games of the clicks, mouse moves and drops a player could
// make on the windows showing, with the rules no sequence of moves may break
// checked after every one of them. Reproducible: GAME_RANDOM_SEED picks the
// sequence, GAME_RANDOM_ACTIONS its length; a failure names both.
#include "mouse.h"
#include "playthrough.h"
#include "shell/bar.h"

#include <QAbstractButton>
#include <QTest>

#include <deque>
#include <map>
#include <random>

namespace {

const char *const Items[] = {"vajgl", "sroubovak", "flaska", "pistole", "pistoleatl"};

struct Flag {
    const char *window;
    const char *label;
};
const Flag Flags[] = {{"Form11", "kancelar"}, {"Form12", "P"},    {"Form12", "banka"}, {"Form13", "P"},
                      {"Form14", "tlumic"},   {"Form14", "smrt"}, {"Form14", "Zbanka"}};

// Of each pair exactly one is showing in its window.
struct Pair {
    const char *window;
    const char *one;
    const char *other;
};
const Pair Pairs[] = {{"Form13", "typek", "smrtt"}, {"Form14", "policajt", "policajtm"},
                      {"Form14", "usmevR", "usmevNR"}};

const QStringList Money = {"0", "12000", "5000", "350000"};

qulonglong fromEnv(const char *name, qulonglong fallback)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

template <class C> C *control(const char *window, const char *name)
{
    GameWindow *w = windows::find(QString::fromLatin1(window));
    return w ? w->findChild<C *>(QString::fromLatin1(name)) : nullptr;
}

InventoryBar *bar() { return static_cast<InventoryBar *>(windows::find(InventoryBar::Name)); }

QString where(GameWindow &w, QPoint p)
{
    QWidget *c = mouse::at(w, p);
    return QStringLiteral("%1 (%2,%3) %4").arg(w.objectName()).arg(p.x()).arg(p.y()).arg(c == &w ? "-" : c->objectName());
}

class Player {
public:
    explicit Player(qulonglong seed)
        : random_(seed)
    {
    }

    int below(int n) { return int(random_() % qulonglong(n)); }
    bool chance(int in) { return below(in) == 0; }

    // One action; returns what was done ("" if no window could take it) and
    // the window it went to.
    QString act(GameWindow *&acted)
    {
        QStringList held; // what the player can drag: items showing on the bar
        if (InventoryBar *b = bar())
            for (const char *item : Items)
                if (b->findChild<Image *>(item)->isVisible())
                    held << item;

        if (!held.isEmpty() && chance(5)) {
            GameWindow *w = acted = target(8);
            if (!w)
                return {};
            const QString item = held[below(int(held.size()))];
            const QPoint p = point(*w, [](QWidget *c) { return c->acceptDrops(); });
            const bool taken = mouse::drop(*w, p, item);
            return QStringLiteral("drop %1 on %2%3").arg(item, where(*w, p), taken ? "" : " (not taken)");
        }
        GameWindow *w = acted = target(3);
        if (!w)
            return {};
        const QPoint p = point(*w, [](QWidget *c) { return qobject_cast<Image *>(c) || qobject_cast<QAbstractButton *>(c); });
        const QString what = where(*w, p);
        // "Konec" ends the game: only now and then, or games stay short.
        const bool quit = bar() && mouse::at(*w, p) == bar()->Command1;
        if (chance(2) || (quit && !chance(8))) {
            mouse::move(*w, p);
            return "move " + what;
        }
        mouse::click(*w, p);
        return "click " + what;
    }

private:
    // The window the mouse reaches: the info screen covers everything; the
    // bar lies over the scene one time in `barIn`; else the slide or scene.
    GameWindow *target(int barIn)
    {
        if (GameWindow *info = windows::find("Form24"); info && info->isVisible())
            return info;
        if (GameWindow *b = bar(); b && b->isVisible() && chance(barIn))
            return b;
        const QString showing = play::current();
        return showing.isEmpty() ? nullptr : windows::find(showing);
    }

    // Random moves get nowhere fast: half of the time a point inside one of
    // the controls showing that `spot` picks, else anywhere in the window.
    template <class Spot> QPoint point(GameWindow &w, Spot spot)
    {
        if (chance(2)) {
            QList<QWidget *> shown;
            for (QWidget *c : w.findChildren<QWidget *>())
                if (c->isVisible() && spot(c))
                    shown << c;
            if (!shown.isEmpty()) {
                QWidget *c = shown[below(int(shown.size()))];
                const QRect r = QRect(c->mapTo(&w, QPoint(0, 0)), c->size()) & w.rect();
                if (!r.isEmpty())
                    return r.topLeft() + QPoint(below(r.width()), below(r.height()));
            }
        }
        return {below(w.width()), below(w.height())};
    }

    std::mt19937_64 random_;
};

// What one game has shown so far, to tell a step back from a step forward.
struct Seen {
    std::map<QString, QString> flags;
    std::map<QString, bool> held;
    std::map<QString, bool> used;
};

// The rules every moment of the game keeps; "" if all hold.
QString broken(Seen &seen)
{
    if (play::endings() > 0) {
        if (const QString left = play::anyShowing(); !left.isEmpty())
            return "after the end " + left + " is still showing";
        return {};
    }
    if (play::current().isEmpty())
        return "not exactly one slide or scene showing";

    for (const Flag &f : Flags) {
        const QString key = QStringLiteral("%1 %2").arg(f.window, f.label);
        auto *label = control<QLabel>(f.window, f.label);
        const QString value = label ? label->text() : QStringLiteral("0");
        if (value != "0" && value != "1")
            return QStringLiteral("flag %1 is \"%2\"").arg(key, value);
        if (seen.flags[key] == "1" && value == "0")
            return QStringLiteral("flag %1 went back to \"0\"").arg(key);
        seen.flags[key] = value;
    }

    InventoryBar *b = bar();
    const QString money = b ? b->penize->text() : QStringLiteral("0");
    if (!Money.contains(money))
        return QStringLiteral("money is \"%1\"").arg(money);

    for (const Pair &pair : Pairs) {
        auto *one = control<QWidget>(pair.window, pair.one);
        auto *other = control<QWidget>(pair.window, pair.other);
        if (one && other && one->isHidden() == other->isHidden())
            return QStringLiteral("%1: %2 and %3 both %4")
                .arg(pair.window, pair.one, pair.other, one->isHidden() ? "hidden" : "showing");
    }

    if (!b)
        return {};
    std::map<QString, bool> has;
    for (const char *item : Items)
        has[item] = !b->findChild<Image *>(item)->isHidden();
    if (int(has["vajgl"]) + int(has["sroubovak"]) + int(has["flaska"]) > 1)
        return "more than one of vajgl, sroubovak, flaska on the bar";
    if (has["pistole"] && has["pistoleatl"])
        return "both pistole and pistoleatl on the bar";
    // Used up: what was held and went, and what the story says was given away.
    for (const char *item : {"vajgl", "sroubovak", "pistole"})
        if (seen.held[item] && !has[item])
            seen.used[item] = true;
    if (seen.flags["Form12 P"] == "1")
        seen.used["vajgl"] = true;
    if (seen.flags["Form12 banka"] == "1")
        seen.used["sroubovak"] = true;
    if (seen.held["pistoleatl"] || has["pistoleatl"])
        seen.used["pistole"] = true;
    for (const char *item : {"vajgl", "sroubovak", "pistole"})
        if (seen.used[item] && has[item])
            return QStringLiteral("%1 is back on the bar after it was used up").arg(item);
    for (const char *item : Items)
        seen.held[item] = has[item];
    return {};
}

} // namespace

class TestRandomPlay : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { windows::destroyAll(); }

    void randomPlayKeepsTheRules()
    {
        const qulonglong seed = fromEnv("GAME_RANDOM_SEED", 1903);
        const qulonglong budget = fromEnv("GAME_RANDOM_ACTIONS", 20000);
        const QString repeat = QStringLiteral("GAME_RANDOM_SEED=%1").arg(seed);
        Player player(seed);
        std::map<QString, int> endedBy;
        int games = 0, fromStart = 0, robbed = 0;
        qulonglong actions = 0;

        while (actions < budget) {
            ++games;
            // A third of the games from the first slide; the others from a
            // point of the story the scripted playthrough leads to, so that
            // the late scenes and both endings get their share.
            const auto stage = player.chance(3) ? play::Stage::Start
                                                : play::Stage(1 + player.below(int(play::Stage::Closing)));
            fromStart += stage == play::Stage::Start;
            QVERIFY2(play::to(stage), qPrintable(QStringLiteral("%1, game %2: the playthrough to stage %3 failed")
                                                     .arg(repeat).arg(games).arg(int(stage))));
            Seen seen;
            std::deque<QString> recent;
            for (int step = 1; actions < budget; ++step) {
                GameWindow *acted = nullptr;
                const QString action = player.act(acted);
                QVERIFY2(!action.isEmpty(),
                         qPrintable(QStringLiteral("%1, game %2: no window to act on").arg(repeat).arg(games)));
                ++actions;
                // Events the game posted to itself run before the next move.
                QCoreApplication::processEvents();
                recent.push_back(QStringLiteral("%1: %2 -> %3").arg(step).arg(action, play::current()));
                if (recent.size() > 30)
                    recent.pop_front();
                const QString fault = broken(seen);
                if (!fault.isEmpty())
                    QFAIL(qPrintable(QStringLiteral("%1 GAME_RANDOM_ACTIONS=%2, game %3 from stage %4, action %5: "
                                                    "%6\nlast actions:\n  %7")
                                         .arg(repeat).arg(actions).arg(games).arg(int(stage)).arg(step)
                                         .arg(fault, QStringList(recent.begin(), recent.end()).join("\n  "))));
                if (play::endings() > 0) {
                    const QString by = acted->objectName();
                    QVERIFY2(play::endings() == 1 && (by == "Form9" || by == "Form15" || by == "Form23"),
                             qPrintable(QStringLiteral("%1 GAME_RANDOM_ACTIONS=%2, game %3: ended %4 times by %5")
                                            .arg(repeat).arg(actions).arg(games).arg(play::endings()).arg(by)));
                    ++endedBy[by];
                    break;
                }
            }
            robbed += seen.flags["Form14 smrt"] == "1";
        }
        qInfo("seed %llu: %d games (%d from the first slide), %llu actions; ended by \"Konec\" %d, by the arrest %d, "
              "by the closing slides %d, unfinished %d; the bank robbed in %d",
              seed, games, fromStart, actions, endedBy["Form9"], endedBy["Form15"], endedBy["Form23"],
              games - endedBy["Form9"] - endedBy["Form15"] - endedBy["Form23"], robbed);
    }
};

QTEST_MAIN(TestRandomPlay)
#include "test_randomplay.moc"
