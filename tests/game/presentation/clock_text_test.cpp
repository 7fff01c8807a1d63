/*
 * Formats the same two times of day and one saved date in five languages. The language is a global
 * setting that the formatting functions read, so it is set before each group of checks.
 */
#include "game/presentation/ui/clock_text.h"

#include <ctime>

#include "engine/dialogue/localization.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class ClockTextTest : public SceneTest {
protected:
    // Puts English back, so the last language tried does not leak into later tests.
    ~ClockTextTest() override { Use<Localization>().SetLanguage("en"); }
};

TEST_F(ClockTextTest, EachLanguageReadsItsOwnClockAndDateOrder) {
    std::tm fields{};
    // Years count from 1900 and months from 0, so 11 is December.
    fields.tm_year = 2026 - 1900, fields.tm_mon = 11, fields.tm_mday = 3, fields.tm_hour = 13, fields.tm_min = 5;
    // Lets mktime work out daylight saving for the local time zone.
    fields.tm_isdst = -1;
    const std::int64_t date = std::mktime(&fields);
    struct Case {
        const char* language;
        const char* midnight;
        const char* afternoon;
        const char* saved;
    };
    for (const auto& [language, midnight, afternoon, saved] : {
             Case{"en", "12:00 AM", "1:05 PM", "12/03/2026 1:05\u00a0PM"},
             Case{"de", "0:00 ", "13:05 ", "03.12.2026 13:05"},
             Case{"ja", "0:00 ", "13:05 ", "2026/12/03 13:05"},
             Case{"ko", "0:00 ", "13:05 ", "2026. 12. 03. 13:05"},
             Case{"fr", "0:00 ", "13:05 ", "03/12/2026 13:05"},
         }) {
        Use<Localization>().SetLanguage(language);
        for (const auto& [hour, minute, shown] : {std::tuple(0, 0, midnight), {13, 5, afternoon}}) {
            const ClockText clock = ClockTextAt(hour, minute);
            // Languages with a 24-hour clock leave half empty, which is why their expected texts
            // end in a space.
            EXPECT_EQ(clock.time + " " + clock.half, shown) << language;
        }
        EXPECT_EQ(SaveDateText(date), saved) << language;
    }
}

}  // namespace
}  // namespace mirelo
