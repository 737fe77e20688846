// The rules by which the scenes test and change the game's state. The state
// itself lives in the windows' controls: flag labels holding "0" or "1", the
// visibility of the bar's items and of some scene images, and the text of the
// bar's money box.
#pragma once

#include "shell/frame.h"

namespace state {

// A flag is compared as text, exactly; handlers only ever write "1".
bool is(const QLabel *flag, const char *value);
void set(QLabel *flag);

// The bank front's flag is read as a number and written from one.
double number(const QLabel *flag);
void setNumber(QLabel *flag, double value);

// Visible means the hero has the item (also while the bar is hidden).
bool visible(const QWidget *w);

// The money on the bar, read afresh on every call.
double money();
// Writes plain digits: no separator, point, blank or leading zero.
void setMoney(double amount);
// Writes a fixed amount as it stands.
void setMoneyText(const QString &text);

QString plainDigits(double amount);

} // namespace state
