// Plays a fresh game forward, with the player's clicks and drops, to a named
// point of the story, so that each test starts where its behaviour lives.
#pragma once

#include <QString>

namespace play {

enum class Stage {
    Start,          // Form1 showing
    FirstScene,     // after the intro
    ButtTaken,
    LeafletRead,    // ... and left the shop: agency link on the map
    Traded,         // butt given for the screwdriver (in the agency)
    Paid,           // vending machine emptied, agency left: bank link on the map
    LicenceFound,   // shard taken, man killed, body searched (on the bank front)
    PistolBought,   // in the shop
    HintHeard,      // policeman clicked with the plain pistol (in the bank hall)
    SilencerFitted, // in the shop
    PolicemanShot,  // in the bank hall
    Robbed,         // in the bank hall
    LeftBank,       // on the bank front with the closing line
    Closing,        // Form16 showing
};

// Starts a new game (every window gone, the end of the program observed
// instead of performed) and plays it to `stage`. False, with a warning, if
// the game did not go where the player expected.
bool to(Stage stage);

// Destroys every window and starts again at Form1.
void newGame();

// How many times the program was ended since newGame().
int endings();

// The one slide or scene showing, or "" if none or several are.
QString current();

// A window of the game still showing, or "" once every window is gone.
QString anyShowing();

} // namespace play
