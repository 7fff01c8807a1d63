#include "engine/dialogue/ui/quest_tracker.h"

#include <gtest/gtest.h>

namespace mirelo {
namespace {

// Three lines 100 tall whole and 40 as a heading, 10 apart; the line for the rest is 30.
constexpr LineHeights kThree[] = {{100, 40}, {100, 40}, {100, 40}};
constexpr float kSpacing = 10;
constexpr float kMore = 30;

TEST(FitLinesTest, GivesUpEntriesFromTheBottomThenLinesThenTheFirstEntries) {
    struct Case {
        float room;
        std::size_t shown, whole;
    } cases[] = {
        {320, 3, 3},  // everything fits exactly
        {319, 3, 2},  // the last line shows its heading alone
        {200, 3, 1},  // only the first keeps its entries
        {199, 2, 1},  // a line goes, and one for the rest takes less room than its heading
        {150, 1, 1},  // the first whole over the line for the rest
        {139, 1, 0},  // not even that: the first line's heading alone
        {10, 1, 0},   // no room at all still leaves one heading
    };
    for (const Case& c : cases) {
        const LinesFit fit = FitLines(kThree, kSpacing, kMore, c.room);
        EXPECT_EQ(fit.shown, c.shown) << "in " << c.room;
        EXPECT_EQ(fit.whole, c.whole) << "in " << c.room;
    }
}

TEST(FitLinesTest, KeepsEveryLineWithoutOneForTheRest) {
    const LinesFit fit = FitLines(kThree, kSpacing, std::nullopt, 50);
    EXPECT_EQ(fit.shown, 3u);
    EXPECT_EQ(fit.whole, 0u);
    EXPECT_EQ(FitLines({}, kSpacing, kMore, 50).shown, 0u);
}

// The card left alone longest folds first: a quest taken later keeps its entries over one from the day before.
TEST(KeepingOrderTest, PutsTheLatestFirstAndTheRestInTheirPlaces) {
    const std::vector<std::string> names = {"Welcome", "Chairs", "Toy"};
    struct Case {
        std::vector<std::string> latestFirst;
        std::vector<std::size_t> order;
    } cases[] = {
        {{}, {0, 1, 2}},                             // nothing changed yet: the list's order
        {{"Toy"}, {2, 0, 1}},                        // the one taken last leads
        {{"Toy", "Chairs"}, {2, 1, 0}},              // then the one taken before it
        {{"Chairs", "Gone", "Welcome"}, {1, 0, 2}},  // a quest no longer listed counts for nothing
    };
    for (const Case& c : cases) EXPECT_EQ(KeepingOrder(names, c.latestFirst), c.order);
}

}  // namespace
}  // namespace mirelo
