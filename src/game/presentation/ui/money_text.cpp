#include "game/presentation/ui/money_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirelo {
namespace {

/// The size of a sum in whole dollars, capped; none for what is not a number.
std::int64_t WholeDollars(double dollars) {
    if (std::isnan(dollars)) return 0;
    return static_cast<std::int64_t>(std::min(std::trunc(std::abs(dollars)), kMostDollarsShown));
}

/// A comma between each three digits from the right.
std::string Grouped(std::int64_t whole) {
    std::string digits = std::to_string(whole);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

std::string MoneyText(double dollars) {
    const std::int64_t whole = WholeDollars(dollars);
    return (dollars < 0 && whole > 0 ? "-$" : "$") + Grouped(whole);
}

std::string MoneyChangeText(double dollars) {
    const std::int64_t whole = WholeDollars(dollars);
    return (dollars < 0 && whole > 0 ? "-" : "+") + Grouped(whole);
}

}  // namespace mirelo
