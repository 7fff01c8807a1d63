/*
 * Runs one table of amounts through both money formats, the purse's and the signed change's.
 */
#include "game/presentation/ui/money_text.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace mirelo {
namespace {

TEST(MoneyTextTest, WholeDollarsGroupedByThousandsAndCapped) {
    const double huge = 1e30, nan = std::nan(""), infinity = std::numeric_limits<double>::infinity();
    // Cents are cut toward zero: 12.99 gives 12 and -1500.5 gives -1,500. An amount that cuts to
    // nothing, like -0.4, loses its minus, and not-a-number counts as zero. Infinity and huge
    // amounts stop at 999,999,999.
    const struct {
        double dollars;
        const char* purse;
        const char* change;
    } cases[] = {
        {0, "$0", "+0"},
        {8, "$8", "+8"},
        {999, "$999", "+999"},
        {1000, "$1,000", "+1,000"},
        {12.99, "$12", "+12"},
        {1234567, "$1,234,567", "+1,234,567"},
        {-40, "-$40", "-40"},
        {-1500.5, "-$1,500", "-1,500"},
        {-0.4, "$0", "+0"},
        {huge, "$999,999,999", "+999,999,999"},
        {-huge, "-$999,999,999", "-999,999,999"},
        {infinity, "$999,999,999", "+999,999,999"},
        {nan, "$0", "+0"},
    };
    for (const auto& [dollars, purse, change] : cases) {
        EXPECT_EQ(MoneyText(dollars), purse) << dollars;
        EXPECT_EQ(MoneyChangeText(dollars), change) << dollars;
    }
}

}  // namespace
}  // namespace mirelo
