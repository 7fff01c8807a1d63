#include "engine/ui/canvas.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/ui/small_widgets.h"
#include "support/ui_test.h"

namespace mirelo {
namespace {

constexpr Vec2 kCornerMargin{16, 16};

/// A HUD with a clock's corner at the top left, and over it a column of notices hung below that corner, with a money
/// line that goes with it, as the world's HUD has.
class NoticeColumnTest : public UiTest {
protected:
    NoticeColumnTest() {
        SceneObject& hud = kit::Layer(NewObject("HUD"), 0);
        group = hud.Add<CanvasGroup>();
        corner = kit::Box(kit::Panel(hud, "Corner", {300, 120})).Pin(Anchor::TopLeft, {20, -20});

        SceneObject& layer = kit::Layer(NewObject("Pop-ups"), 1);
        SceneObject& column = kit::Column(layer, "Notices");
        kit::Panel(column, "Notice", {420, 100});
        auto& notices = column.Add<NoticeColumn>();
        notices.under = corner;
        notices.gap = {8, -28};
        notices.room = {420, 150};
        notices.cornerMargin = kCornerMargin;
        this->column = kit::Box(column);

        SceneObject& change = kit::Panel(layer, "Money Change", {80, 40});
        kit::Box(change).Pin(Anchor::TopLeft, {340, -60});
        money = change.Add<CanvasGroup>();
        change.Add<GivesWayToWindows>().alongWith = corner;
        RunFrames(3);
    }

    Ref<CanvasGroup> group, money;
    Ref<UiRect> corner, column;
};

TEST_F(NoticeColumnTest, HangsBelowTheCornerAndStandsInTheScreensCornerWhileTheHudIsFadedOut) {
    const auto standsBelowTheCorner = [&] {
        const Rect notices = column->ScreenRect(), clock = corner->ScreenRect();
        return notices.Max().y <= clock.min.y && notices.min.x < clock.Max().x && notices.min.y > 300;
    };
    EXPECT_TRUE(standsBelowTheCorner());
    EXPECT_EQ(money->alpha, 1);

    // As the creator fades the HUD to show her on its stage, at the left of the screen.
    group->alpha = 0;
    RunFrames(3);
    const float scale = column->GetCanvas()->Scale();
    EXPECT_NEAR(column->ScreenRect().min.x, kCornerMargin.x * scale, 1) << "in the bottom left corner";
    EXPECT_NEAR(column->ScreenRect().min.y, kCornerMargin.y * scale, 1);
    EXPECT_EQ(money->alpha, 0) << "the change of a purse that is not seen tells of nothing";

    group->alpha = 1;
    RunFrames(3);
    EXPECT_TRUE(standsBelowTheCorner());
    EXPECT_EQ(money->alpha, 1);
}

// Hung below a tall corner, such as the clock's with the quest cards, the column ends above the touch stick under it,
// as small as it must, and is whole again once the stick goes.
TEST_F(NoticeColumnTest, ShrinksToEndAboveWhatStandsBelowIt) {
    const float scale = column->GetCanvas()->Scale();
    const Rect whole = column->ScreenRect();
    // Reaching a fifth of the way up the column.
    const float reach = (whole.min.y + whole.size.y / 5) / scale;
    UiRect& stick =
        kit::Box(kit::Panel(*corner->Owner().Parent(), "Stick", {200, reach - 10})).Pin(Anchor::BottomLeft, {40, 10});
    auto& notices = column->Owner().Require<NoticeColumn>();
    notices.over = {stick};
    RunFrames(3);
    EXPECT_GE(column->ScreenRect().min.y, stick.ScreenRect().Max().y + notices.overGap * scale - 1);
    EXPECT_NEAR(column->ScreenRect().Max().y, whole.Max().y, 1) << "still hung below the corner";
    EXPECT_LT(column->Owner().LocalScale().x, 1);
    stick.Owner().SetActive(false);
    RunFrames(3);
    EXPECT_EQ(column->Owner().LocalScale().x, 1);
}

// Below a shop's window, the row in the corner ends short of the shop's prompts at the foot, as small as it must; where
// even the smallest row would run into them, the oldest notices make way for the newest.
TEST_F(NoticeColumnTest, InTheCornerTheRowEndsShortOfThePromptsAtTheFoot) {
    auto& notices = column->Owner().Require<NoticeColumn>();
    // As the creator fades the HUD, so that the notices stand in the corner whatever the window's width.
    group->alpha = 0;
    SceneObject& shop = OpenWindow(
        [](SceneObject& window) {
            kit::Box(kit::Panel(*window.Parent(), kFooterName, {300, 60})).Pin(Anchor::BottomRight, {-36, 12});
        },
        400);
    const Rect footer = kit::Box(shop.Require(kFooterName)).ScreenRect();
    const float scale = column->GetCanvas()->Scale();
    const struct {
        int notices;
        bool allShown;
        float size;  // of the notices' own, 0 for any smaller
    } cases[] = {{3, true, 1}, {4, true, 0}, {9, false, 0}};
    for (const auto& c : cases) {
        while (std::ssize(column->Owner().Children()) < c.notices) kit::Panel(column->Owner(), "Notice", {420, 100});
        RunFrames(3);
        const Rect row = column->ScreenRect();
        const auto& all = column->Owner().Children();
        const auto shown = std::ranges::count_if(all, &SceneObject::ActiveSelf);
        const float size = column->Owner().LocalScale().x;
        EXPECT_LE(row.Max().x, footer.min.x - notices.overGap * scale + 1) << c.notices << " notices";
        EXPECT_NEAR(row.min.x, kCornerMargin.x * scale, 1) << c.notices << " notices";
        EXPECT_EQ(shown == std::ssize(all), c.allShown) << c.notices << " notices";
        EXPECT_TRUE(all.back()->ActiveSelf()) << "the newest shows";
        if (c.size > 0) {
            EXPECT_NEAR(size, c.size, 0.01f) << c.notices << " notices";
        } else {
            EXPECT_LT(size, 1) << c.notices << " notices";
        }
    }
    // Once the shop closes, those that made way show again for the rest of their time.
    const auto shownInShop = std::ranges::count_if(column->Owner().Children(), &SceneObject::ActiveSelf);
    shop.SetActive(false);
    RunFrames(3);
    EXPECT_GT(std::ranges::count_if(column->Owner().Children(), &SceneObject::ActiveSelf), shownInShop);
}

using NoticesBetweenTest = UiTest;

TEST_F(NoticesBetweenTest, TheNoticesNarrowForWhatReachesDownBesideThemButNotForTheButtonsAbove) {
    SceneObject& hud = kit::Layer(NewObject("HUD"), 0);
    UiRect& cards = kit::Box(kit::Panel(hud, "Cards", {600, 500})).Pin(Anchor::TopLeft, {20, -20});
    UiRect& buttons = kit::Box(kit::Panel(hud, "Buttons", {900, 80})).Pin(Anchor::TopRight, {-20, -20});
    SceneObject& column = kit::Column(kit::Layer(NewObject("Alert Line"), 1), "Notices");
    kit::Box(column).Pin(Anchor::Top, {0, -150});
    auto& between = column.Add<NoticesBetween>();
    between.besides = {cards, buttons};
    SceneObject& notice = kit::Pill(column, "Alert");
    kit::Text(notice, "Text",
              "Somebody keeps this shop from early in the morning until late at night. Come back then!");
    RunFrames(3);
    const float scale = kit::Box(notice).GetCanvas()->Scale();
    const Rect alert = kit::Box(notice).ScreenRect();
    EXPECT_GE(alert.min.x - cards.ScreenRect().Max().x, between.gap * scale - 1) << "clear of the cards beside it";
    EXPECT_LT(alert.size.x, between.widest * scale);

    cards.Owner().SetActive(false);
    RunFrames(3);
    EXPECT_NEAR(kit::Box(notice).ScreenRect().size.x, between.widest * scale, 1) << "as wide as a notice grows";
}

// As an autosave just before a shop opens: at the top it would lie over the shop's name.
TEST_F(NoticesBetweenTest, StandAtTheFootBelowAWindowThatWouldCoverThemAndShrinkToTheRoomItLeaves) {
    SceneObject& column = kit::Column(kit::Layer(NewObject("Alert Line"), kit::Order::Alert), "Notices");
    kit::Box(column).Pin(Anchor::Top, {0, -150});
    auto& between = column.Add<NoticesBetween>();
    between.belowTop = 150;
    SceneObject& notice = kit::Pill(column, "Autosave");
    kit::Text(notice, "Text", "Autosave");
    RunFrames(3);
    const Rect home = kit::Box(notice).ScreenRect();
    const float scale = kit::Box(notice).GetCanvas()->Scale();
    const auto windowOf = [](SceneObject& screen) { return kit::Box(*screen.GetInChildren<UiPopIn>()).ScreenRect(); };

    SceneObject& shop = OpenWindow([](SceneObject&) {}, 700);
    const Rect below = kit::Box(notice).ScreenRect();
    EXPECT_LE(below.Max().y, windowOf(shop).min.y) << "below the window";
    EXPECT_NEAR(below.min.y, between.footLift * scale, 1) << "at the foot of the screen";
    EXPECT_NEAR(below.Center().x, home.Center().x, 1);
    EXPECT_EQ(column.LocalScale().x, 1);
    shop.SetActive(false);
    RunFrames(3);
    EXPECT_NEAR(kit::Box(notice).ScreenRect().Max().y, home.Max().y, 1) << "back at the top once it closes";

    SceneObject& tall = OpenWindow([](SceneObject&) {}, 960);
    EXPECT_LT(column.LocalScale().x, 1) << "smaller, in the little room left below";
    EXPECT_LE(kit::Box(notice).ScreenRect().Max().y, windowOf(tall).min.y + 1);
}

// Below a window, a message keeps clear of what already stands at the foot, such as the notices of what was bought
// in the corner: in the middle when that is free, else beside them, else above them.
TEST_F(NoticesBetweenTest, AtTheFootTheyStandClearOfTheNoticesAlreadyThere) {
    SceneObject& hud = kit::Layer(NewObject("HUD"), 0);
    UiRect& corner = kit::Box(kit::Panel(hud, "New Things", {100, 80})).Pin(Anchor::BottomLeft, {16, 12});
    SceneObject& column = kit::Column(kit::Layer(NewObject("Alert Line"), kit::Order::Alert), "Notices");
    kit::Box(column).Pin(Anchor::Top, {0, -150});
    auto& between = column.Add<NoticesBetween>();
    between.belowTop = 150;
    // Lower than the notices by just the gap, so that standing on them would leave it touching the notices.
    UiRect& prompts = kit::Box(kit::Panel(hud, "Prompts", {200, 80 - between.gap})).Pin(Anchor::BottomRight, {-16, 12});
    between.besides = {prompts, corner};
    SceneObject& notice = kit::Pill(column, "Alert");
    kit::Text(notice, "Text", "Not enough moneys");
    SceneObject& shop = OpenWindow([](SceneObject&) {}, 640);
    const Rect screen = kit::Box(hud).ScreenRect(), window = kit::Box(*shop.GetInChildren<UiPopIn>()).ScreenRect();
    const struct {
        float share;  // of the screen's width that the corner's notices reach across
        const char* where;
        bool prompts;  // whether lower prompts stand at the foot too
    } cases[] = {{0.2f, "middle", false}, {0.55f, "beside", false}, {0.97f, "above", false}, {0.97f, "above", true}};
    const float scale = corner.GetCanvas()->Scale();
    for (const auto& c : cases) {
        corner.Sized(screen.size.x * c.share / scale, 80);
        prompts.Owner().SetActive(c.prompts);
        RunFrames(3);
        const Rect alert = kit::Box(notice).ScreenRect(), notices = corner.ScreenRect();
        const Vec2 apart = glm::max(glm::max(notices.min - alert.Max(), alert.min - notices.Max()), Vec2(0));
        EXPECT_GE(std::max(apart.x, apart.y), between.gap * scale / 2 - 1) << c.where << ": clear of the notices";
        EXPECT_TRUE(alert.min.x >= screen.min.x && alert.Max().x <= screen.Max().x) << c.where << ": on the screen";
        if (std::string_view(c.where) == "middle") {
            EXPECT_NEAR(alert.Center().x, screen.Center().x, 1);
        }
        if (std::string_view(c.where) == "beside") {
            EXPECT_GT(alert.min.x, notices.Max().x) << "to their right";
        }
        if (std::string_view(c.where) == "above") {
            EXPECT_GT(alert.min.y, notices.Max().y) << "over them";
        }
        if (std::string_view(c.where) != "above") {
            EXPECT_LE(alert.Max().y, window.min.y + 1) << c.where;
        }
    }
}

}  // namespace
}  // namespace mirelo
