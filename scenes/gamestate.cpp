/*
 * Implements the state rules over the windows' controls. Flags are label texts, items count as
 * held while not hidden, and money is parsed from and written to the bar's box. Text that is not a
 * number reads as 0.
 */
#include "gamestate.h"

#include "shell/bar.h"

#include <cmath>

namespace state {

bool is(const QLabel *flag, const char *value) { return flag->text() == QLatin1String(value); }

void set(QLabel *flag) { flag->setText(QStringLiteral("1")); }

double number(const QLabel *flag) { return flag->text().toDouble(); }

void setNumber(QLabel *flag, double value) { flag->setText(plainDigits(value)); }

bool visible(const QWidget *w) { return !w->isHidden(); }

double money() { return windows::get<InventoryBar>().penize->text().toDouble(); }

// llround rounds halves away from zero: 2.5 gives "3" and -2.5 gives "-3".
QString plainDigits(double amount) { return QString::number(static_cast<long long>(std::llround(amount))); }

void setMoney(double amount) { setMoneyText(plainDigits(amount)); }

void setMoneyText(const QString &text) { windows::get<InventoryBar>().penize->setText(text); }

} // namespace state
