#pragma once

#include <string>

namespace mirelo {

/// The most that the purse, a price tag or a notice shows: no sum in the game comes near it, and a bigger one would
/// overflow the purse's panel.
inline constexpr double kMostDollarsShown = 999'999'999;

/// A sum of money as the purse and every price tag write it: "$1,250", "-$40". Whole dollars, cut towards zero.
std::string MoneyText(double dollars);
/// A change to the purse, as the notices write it: "+1,250", "-40".
std::string MoneyChangeText(double dollars);

}  // namespace mirelo
