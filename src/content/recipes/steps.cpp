#include "content/recipes/steps.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "content/characters/player.h"
#include "content/hud/hud.h"
#include "content/kit/building.h"
#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/kitchen/screens.h"
#include "content/things/fixtures.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshes/spawn_model.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/window/screen.h"
#include "game/cooking/run/offscreen_indicator.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_root.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/layers.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/char_controller.h"
#include "game/player/magic_poofer.h"
#include "game/player/parts/target_marker.h"
#include "game/player/use_object.h"
#include "game/presentation/ui/ui_follow_transform.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kPauseBetweenStepsSeconds = 0.7f;
constexpr float kWholeCounterMetres = 4;
constexpr float kHandsBelowLoad = 0.14f;
const Vec2 kRowSize{420, 72};
constexpr float kScreenMargin = 12;
const Vec2 kClearAboveRight{36, 165};  // the timer and the menu buttons along the top
constexpr float kBubbleGap = 6;        // canvas units between the card and a bubble that points to something
constexpr float kWidgetGap = 24;       // canvas units between two widgets' boxes: past the paper that rims each
// Moved up or down off the pins beside its bowl, a step's card floats over what stands behind; it goes round them.
const Vec2 kBesideEffort{1, 3};
// Between a station and a widget beside it, such as the mixer's dial: what the station takes, as a bowl sliding under
// the whisk, reaches past what it draws the frame before.
constexpr float kBesideStationUnits = 40;
// Of its size, how far a bowl seen whole may then reach off the screen and still count as in view.
constexpr float kOffScreenShare = 0.1f;
// As a step begins, its card finds its place beside the bowl while the view and the bubbles settle; then it stays put.
constexpr float kCardSettleSeconds = 1;
// Canvas units a settled card steps aside for her as she comes to touch it, as with an arm lifting the bowl.
constexpr float kCardNudgeUnits = 16;
// Canvas units in all a settled card gives way, a little each frame, to what the view brings into it as she walks up
// to the bowl, such as the bowl's own bubble, before it goes to a corner instead: a card that leapt across the screen
// at the first touch looked lost.
constexpr float kCardGiveWayUnits = 120;
// Of its full size, the sizes a widget beside a station may show at, the first that has room near it.
constexpr std::array kFullSize{1.0f};
constexpr std::array kWidgetSizes{1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
// Canvas units: the least height of words that still read on a phone. A shrinking room that holds words shrinks no
// further.
constexpr float kReadableTextUnits = 18;
// Of her height on the screen, hair and all, the top that is her head: a widget over it hides her face.
constexpr float kHeadShare = 0.35f;
// Canvas units a widget beside a station may stand off it and still read as its own, as the dial the mixer's.
constexpr float kNearStationUnits = 110;

bool Meets(const Rect& box, std::span<const Rect> obstacles) {
    // A box moved onto an obstacle's edge may cross it by a rounding error.
    constexpr float kTouchingUnits = 0.01f;
    return std::ranges::any_of(obstacles, [&box](const Rect& obstacle) {
        return glm::all(glm::greaterThan(Overlap(box, obstacle).size, Vec2(kTouchingUnits)));
    });
}

/// The shortest move that takes `box` off the instruction paper in the top left corner, to its right or below it.
Vec2 OutOfPaper(const Rect& box, const Rect& paper) {
    if (!Meets(box, std::span(&paper, 1))) return {};
    const Vec2 right{paper.Max().x - box.min.x, 0};
    const Vec2 down{0, paper.min.y - box.Max().y};
    return right.x < -down.y ? right : down;
}

/// The move that brings `box` inside `low`..`high`, its bottom left first where it cannot fit.
Vec2 IntoArea(const Rect& box, Vec2 low, Vec2 high) {
    const Vec2 over = glm::max(box.Max() - high, Vec2(0));
    return glm::max(low - (box.min - over), Vec2(0)) - over;
}

/// Of `parts`, those that do not themselves move aside for `card`, as the grab prompt does: were the card to move for
/// one too, each would make way for where the other stood the frame before, and the two would trade places every frame.
std::vector<Ref<UiRect>> NotMovingFor(std::span<const Ref<UiRect>> parts, const UiRect& card) {
    std::vector<Ref<UiRect>> staying;
    for (const Ref<UiRect>& part : parts) {
        const auto* follow = part ? part->Owner().Get<UIFollowTransform>() : nullptr;
        const bool movesFor = follow && std::ranges::any_of(follow->keepClearOfPanels,
                                                            [&card](const UiRect* kept) { return kept == &card; });
        if (!movesFor) staying.push_back(part);
    }
    return staying;
}

class InViewKeeper;

/// The widgets that stand beside a station, such as the mixer's dial, which a step's card keeps off.
class KeptWidgets : public Service {
public:
    std::vector<Ref<InViewKeeper>> all;
    std::vector<Ref<InViewKeeper>> cards;  ///< the steps' cards, which the widgets keep off while they stay still
};

/// Keeps an element that follows something on the screen, clear of the instruction paper, the timer and the player.
/// A step's card may also go round to the other side of what it follows, and keeps off the widgets.
class InViewKeeper : public Component {
public:
    static constexpr int kPriority = UIFollowTransform::kPriority + 1;

    InViewKeeper(UiRect& card, Vec2 beside, std::optional<UIFollowTransform::Body> player, bool stepCard)
        : card(card), beside(beside), player(std::move(player)), stepCard(stepCard) {}

    void OnEnable() override {
        justShown = true;
        sideKept = false;
        kept.reset();
        home.reset();
        shownAt = Time::Now();
        (stepCard ? Use<KeptWidgets>().cards : Use<KeptWidgets>().all).emplace_back(*this);
    }
    void OnDisable() override {
        settled.reset();
        stillAt.reset();
        for (auto* list : {&Use<KeptWidgets>().all, &Use<KeptWidgets>().cards})
            std::erase_if(*list, [this](const InViewKeeper* kept) { return kept == this; });
    }

    /// In pixels: where it stands this frame once kept in view, else where the last layout put it.
    std::optional<Rect> Drawn() const {
        if (settled) return settled;
        if (card->Shown()) return card->ScreenRect();
        return std::nullopt;
    }

    void OnFirstFrame() override {
        // The recipe's HUD, which stays in the kitchen as recipes come and go.
        if (auto* root = Owner().GetInParents<RecipeRoot>()) {
            paper = root->Manager().paperShown;
            pins = root->Manager().Owner().GetInChildren<OffScreenIndicator>(Inactive::Include);
        }
    }

    void OnLateFrame() override {
        settled.reset();
        FitRooms();
        // Laid out at once, so that it is in its place from the frame it shows, not one after.
        if (std::exchange(justShown, false) && !card->Shown()) Use<UiSystem>().UpdateLayout();
        UiRect& self = kit::Box(*this);
        if (!self.screenPosition || !card->Shown()) return;
        thingSeen = ThingOnScreen();
        const Canvas& canvas = *Owner().GetInParents<Canvas>();
        const float scale = canvas.Scale();
        const Vec2 screen = kit::Box(canvas).Size();
        const Vec2 followed = *self.screenPosition / scale;
        // The card's place about the pivot, as the last layout left it, and the same on the other side.
        const Rect laid = card->ScreenRect();
        const Vec2 pivot = self.LocalToScreen(self.pivot * self.Size());
        // Its place about the pivot, on the canvas, as the last layout left it.
        const Rect now{(laid.min - pivot) / scale, laid.size / scale};
        const std::optional<Rect> paper = PaperOnCanvas(scale);
        if (stepCard) {
            const Rect placed{now.min + beside, now.size};
            stillAt.reset();
            if (const std::optional<Vec2> spot = StillPlace(placed.size, followed.x, paper, screen, scale)) {
                Put({*spot, placed.size}, placed, scale);
                stillAt = settled;
                return;
            }
        }
        // A widget beside a station shows smaller where the screen has no room near the station for it whole, clear
        // of her and the buttons, as seen very close on a small screen; at the least, wherever the rest allows.
        const auto sizes =
            stepCard || beside == Vec2(0) ? std::span<const float>(kFullSize) : std::span<const float>(kWidgetSizes);
        for (const float size : sizes) {
            const Rect sized = AtSize(now, size);
            const Rect placed{sized.min + beside, sized.size};
            const auto [place, other] = Chosen(placed, followed, paper, screen, scale);
            // Smaller, beside the station, rather than over any of her.
            if (size != sizes.back() && place.clear < Clearance::Essentials) continue;
            onOtherSide = other;
            sideKept = true;
            Put(place.box, placed, scale);
            if (stepCard) {
                kept = place.box.min;
                home.reset();
            }
            if (size != shrink) ShowAt(size);
            return;
        }
    }

    /// The parts that show smaller where there is little room, such as the dial, each alone in a room of the card's
    /// column that shrinks with it: the rest of the card keeps its size, so that its words, such as a key's name,
    /// still read. Without any, the whole card shows smaller.
    void ShrinkOnly(std::vector<Ref<UiRect>> rooms) {
        shrinking = std::move(rooms);
        if (const auto* column = card->Owner().Get<UiStack>()) fullSpacing = column->spacing;
    }

private:
    struct Placement;

    /// The card about its pivot at `size` of its full size, from `now`, as it stands at the size last shown.
    Rect AtSize(const Rect& now, float size) const {
        if (size == shrink) return now;
        if (shrinking.empty()) return {now.min * (size / shrink), now.size * (size / shrink)};
        float others = 0;
        for (const SceneObject* part : card->Owner().Children()) {
            const auto* box = part->Get<UiRect>();
            const bool room = std::ranges::any_of(shrinking, [box](const UiRect* kept) { return kept == box; });
            if (box && !room && part->ActiveSelf()) others = std::max(others, box->Size().x);
        }
        const auto gaps = std::ranges::count_if(card->Owner().Children(), &SceneObject::ActiveSelf) - 1;
        Vec2 sized{others, now.size.y + std::max(gaps, 0L) * fullSpacing * (size - shrink)};
        for (const UiRect* room : shrinking) {
            const Vec2 full = FullSize(*room);
            sized.x = std::max(sized.x, full.x * RoomShare(*room, size));
            sized.y += full.y * (RoomShare(*room, size) - RoomShare(*room, shrink));
        }
        return {now.min * (sized / glm::max(now.size, Vec2(1))), sized};
    }

    /// Of its full size, the size a shrinking room shows at with the card at `size`: no smaller than its words read.
    static float RoomShare(const UiRect& room, float size) {
        float least = 0;
        for (const UiText* words : room.Owner().GetAllInChildren<UiText>(Inactive::Include))
            least = std::max(least, kReadableTextUnits / words->fontSize);
        return std::max(size, least);
    }

    /// Canvas units of what a shrinking room holds, at its full size.
    static Vec2 FullSize(const UiRect& room) {
        UiRect& part = room.Owner().Children().front()->Require<UiRect>();
        const float width = part.MeasureWidth();
        return {width, part.MeasureHeight(width)};
    }

    void ShowAt(float size) {
        if (shrinking.empty()) Owner().SetLocalScale(Owner().LocalScale() * (size / shrink));
        shrink = size;
        FitRooms();
    }

    /// Sizes the shrinking rooms to their parts at the size shown, as their words may change with the language, and
    /// the gaps between the parts with them; laid out at once on a change, so that the parts and their rooms change
    /// together.
    void FitRooms() {
        if (shrinking.empty()) return;
        auto& column = card->Owner().Require<UiStack>();
        bool changed = column.spacing != fullSpacing * shrink;
        column.spacing = fullSpacing * shrink;
        for (UiRect* room : shrinking) {
            const float share = RoomShare(*room, shrink);
            const Vec2 sized = FullSize(*room) * share;
            changed = changed || sized != room->sizeDelta;
            room->Sized(sized.x, sized.y);
            room->Owner().Children().front()->SetLocalScale(share);
        }
        if (changed) Use<UiSystem>().UpdateLayout();
    }

    /// Where it stands this frame from `placed` about what it follows, and whether on the other side of it.
    std::pair<Placement, bool> Chosen(const Rect& placed, Vec2 followed, const std::optional<Rect>& paper, Vec2 screen,
                                      float scale) const {
        const bool mirrors = stepCard || beside.x != 0;
        const Rect own = mirrors ? HuggingItsThing(placed, followed, scale) : placed;
        const Rect across{{-placed.Max().x, placed.min.y}, placed.size};
        const Rect mirrored = mirrors ? HuggingItsThing(across, followed, scale) : across;
        const Placement usual = Settle({own.min + followed, own.size}, paper, screen, scale);
        const Placement mirror =
            mirrors ? Settle({mirrored.min + followed, mirrored.size}, paper, screen, scale) : usual;
        const bool other = mirrors && ChoosesOtherSide(usual, mirror, followed.x, scale);
        return {other ? mirror : usual, other};
    }

    void Put(const Rect& box, const Rect& placed, float scale) {
        // The card lies where the last layout put it about the pivot.
        kit::Box(*this).screenPosition = (box.min - placed.min + beside) * scale;
        settled = Rect{box.min * scale, box.size * scale};
    }

    /// Once settled, a step's card stays where it is on the screen, a fixed part of it while she works the step, as
    /// long as it keeps within the screen and off the paper, her, what she carries, what the step works on and the
    /// bubbles: a widget that shows later, such as the word over the mixer as she lifts the bowl, keeps off it
    /// instead of sending it across the screen, and one she just comes to touch steps a little aside; what the view
    /// brings into it, bit by bit, pushes it along a little further. Else it goes to
    /// the top right corner below the buttons or below the paper, the one on its side of what the step works on first,
    /// rather than after what moves on the screen as she walks; only where neither is clear does it find a new place
    /// beside what the step works on.
    std::optional<Vec2> StillPlace(Vec2 size, float followedX, const std::optional<Rect>& paper, Vec2 screen,
                                   float scale) {
        if (!stepCard || !kept || Time::Now() - shownAt < kCardSettleSeconds) return std::nullopt;
        const Vec2 topRight = screen - kClearAboveRight - size;
        const Vec2 underPaper{kScreenMargin, (paper ? paper->min.y : screen.y - kScreenMargin) - size.y};
        const bool onTheRight = kept->x + size.x / 2 > followedX;
        if (Stays({*kept, size}, paper, screen, scale, true)) return kept;
        if (!home) home = kept;
        if (const std::optional<Vec2> nudged = NudgedClear({*home, size}, paper, screen, scale)) return kept = *nudged;
        if (const std::optional<Vec2> pushed = NudgedClear({*kept, size}, paper, screen, scale);
            pushed && Length(*pushed - *home) <= kCardGiveWayUnits)
            return kept = *pushed;
        for (const Vec2& spot : {onTheRight ? topRight : underPaper, onTheRight ? underPaper : topRight})
            if (Stays({spot, size}, paper, screen, scale, false)) return home = kept = spot;
        return std::nullopt;
    }

    /// A settled card that she comes to touch, standing flush beside her, steps that little aside from where it
    /// settled rather than across the screen; a little in all, so that she never pushes it along as she walks.
    std::optional<Vec2> NudgedClear(const Rect& box, const std::optional<Rect>& paper, Vec2 screen, float scale) const {
        const Obstacles around = ObstaclesAround(paper, screen, scale, false, true);
        const std::optional<Vec2> shift = NudgeClear(box, around.all, RoomOnScreen(screen), kCardNudgeUnits);
        if (!shift || !Stays({box.min + *shift, box.size}, paper, screen, scale, true)) return std::nullopt;
        return box.min + *shift;
    }

    /// Where a card or a widget may stand: inside the margins and clear of the timer and the buttons along the top.
    static Rect RoomOnScreen(Vec2 screen) {
        return {Vec2(kScreenMargin), screen - kClearAboveRight - Vec2(kScreenMargin)};
    }

    bool Stays(const Rect& box, const std::optional<Rect>& paper, Vec2 screen, float scale, bool stayingPut) const {
        if (IntoArea(box, Vec2(kScreenMargin), screen - kClearAboveRight) != Vec2(0)) return false;
        const Obstacles around = ObstaclesAround(paper, screen, scale, false, stayingPut);
        return !Meets(box, around.all);
    }

    /// How much a place keeps clear of: the most, then her and what the widget stands beside, then nothing. A widget
    /// beside a station has more steps between, in the order `BesideTheStation` tries them.
    enum class Clearance { None, OverHerHead, AwayOffHerHead, OverHer, AwayOffHer, OverStation, Essentials, All };

    struct Placement {
        Rect box;
        Clearance clear;
        float moved;  // from its place beside what it follows
        bool taken;   // a bubble stands over the middle of that place
        /// Clear of more than the other, or as clear and clearly less moved.
        bool Beats(const Placement& other) const {
            constexpr float kLessMovedUnits = 40;  // so that it does not flit from side to side
            return clear != other.clear ? clear > other.clear : moved + kLessMovedUnits < other.moved;
        }
        /// Once it stands on one side, it goes round to the other only to keep clear of more, where a bubble takes its
        /// place there, or where its own side takes it further off its place than it is wide: moved aside for a
        /// bubble at its edge, it stays on its side.
        bool Outweighs(const Placement& kept) const {
            if (clear != kept.clear) return clear > kept.clear;
            return (kept.taken || kept.moved > kept.box.size.x) && Beats(kept);
        }
    };

    /// Whether it stands on the other side of what it follows this frame: first where it is clearest, a widget by a
    /// station on the side away from her where both are as clear, as she may step in front of that side; then on the
    /// side it took while that serves. Pushed right across the station, off the paper say, its usual place may end
    /// on the same side as the mirrored one: then the one less moved, which keeps its gap from the station.
    bool ChoosesOtherSide(const Placement& usual, const Placement& mirror, float followedX, float scale) const {
        if (!sideKept) {
            const std::optional<Rect> her = stepCard ? std::nullopt : FigureOnScreen(scale);
            const auto awayFromHer = [&](const Placement& place) {
                return (place.box.Center().x - followedX) * (her->Center().x - followedX) < 0;
            };
            // Right in front of it, she is on neither side.
            const bool toASide = her && std::abs(her->Center().x - followedX) > kBesideStationUnits;
            if (toASide && usual.clear == mirror.clear && awayFromHer(usual) != awayFromHer(mirror))
                return awayFromHer(mirror);
            return mirror.Beats(usual);
        }
        return onOtherSide ? !usual.Outweighs(mirror) : mirror.Outweighs(usual);
    }

    Placement Settle(Rect box, const std::optional<Rect>& paper, Vec2 screen, float scale) const {
        const Vec2 meant = box.min;
        const Vec2 middle = box.Center();
        const bool taken = std::ranges::any_of(Use<TargetMarkers>().drawnAt,
                                               [&](const Rect& bubble) { return bubble.Contains(middle * scale); });
        box.min += IntoArea(box, Vec2(kScreenMargin), screen - kClearAboveRight);
        if (paper) box.min += OutOfPaper(box, *paper);
        box.min += IntoArea(box, Vec2(kScreenMargin), screen - kClearAboveRight);
        Clearance clear = Clearance::All;
        box.min += OffThePlayer(box, paper, screen, scale, clear);
        return {box, clear, Length(box.min - meant), taken};
    }

    /// What the bowl draws, in pixels, while all of it is on the screen: seen so close that it is not, the card's
    /// usual place is beside it already. Once all in view it counts as such while it reaches off the screen by only a
    /// little, so that a camera settling by a pixel at its edge does not send the card round the bowl.
    std::optional<Rect> ThingOnScreen() const {
        const auto* follow = Owner().Get<UIFollowTransform>();
        if (!follow || !follow->MainCamera || !follow->WorldTransform) return std::nullopt;
        const std::optional<Rect> seen = StationAndWhatItHolds(*follow->MainCamera, *follow->WorldTransform);
        if (!seen) return std::nullopt;
        const Vec2 slack = thingSeen ? seen->size * kOffScreenShare : Vec2(0);
        const Vec2 screen(Use<Screen>().size);
        const bool whole = glm::all(glm::greaterThanEqual(seen->min, -slack)) &&
                           glm::all(glm::lessThanEqual(seen->Max(), screen + slack));
        return whole ? seen : std::nullopt;
    }

    /// What `thing` draws, in pixels, and with it, by a mixer, the bowl set on it: the widget beside it keeps off both.
    /// Seen so close that the mixer reaches behind the view, the bowl still counts.
    std::optional<Rect> StationAndWhatItHolds(const Camera& camera, SceneObject& thing) const {
        const std::optional<Rect> seen = DrawnOnScreen(camera, thing);
        const auto* mixer = Owner().GetInParents<FoodMixer>();
        if (stepCard || !mixer || !mixer->mixTarget || !mixer->bowlTrigger) return seen;
        // Its trigger is off while a bowl is set on it.
        const bool setOn = mixer->active && !mixer->bowlTrigger->Enabled();
        const std::optional<Rect> held = setOn ? DrawnOnScreen(camera, *mixer->mixTarget) : std::nullopt;
        if (!seen || !held) return seen ? seen : held;
        return Around(*seen, *held);
    }

    /// Its usual place beside the bowl or the mixer is made for one seen close; seen from further, so much smaller,
    /// the card comes in to stand beside it, on either side, its middle no higher than the bowl's rim, rather than
    /// float above it over whatever stands behind, or past her, far from what it belongs to. A widget beside a station
    /// seen so close that it reaches off the screen comes in beside what shows of it, as its middle may be far off.
    Rect HuggingItsThing(Rect own, Vec2 followed, float scale) const {
        const std::optional<Rect> thing = stepCard ? thingSeen : StationShown();
        if (!thing) return own;
        const Rect near{thing->min / scale - followed, thing->size / scale};
        const float gap = stepCard ? kScreenMargin : kBesideStationUnits;
        // Seen close, its usual place reaches onto the thing, which it keeps off: it stands at the thing's edge
        // instead, so that a bubble there too is one short move away, not a hop round the thing.
        if (own.min.x > 0)
            own.min.x = std::clamp(own.min.x, near.Max().x + kBubbleGap, near.Max().x + gap);
        else if (own.Max().x < 0)
            own.min.x = std::clamp(own.min.x, near.min.x - gap - own.size.x, near.min.x - kBubbleGap - own.size.x);
        else
            return own;
        own.min.y = std::min(own.min.y, near.Max().y - own.size.y / 2);
        return own;
    }

    /// A card over the bowl would otherwise hide her as she stands at it, or the bubbles over the jars, from some way
    /// round. She and the paper come first where the card cannot keep off the bubbles too.
    /// In canvas units, what a step's card keeps off: the paper and her first, then what she carries and what it
    /// stands beside, then the rest.
    struct Obstacles {
        std::vector<Rect> all;
        std::size_t first = 0;       // the paper and her
        std::size_t essentials = 0;  // and what she carries and what it stands beside
    };

    /// In canvas units, what a widget beside a station keeps off, the most needed first: the paper, the station and the
    /// buttons round the edges, which a widget over them would take the presses of; then her head; then the rest of
    /// her; then the bubbles.
    struct WidgetObstacles {
        std::vector<Rect> all;
        std::size_t kept = 0;  // the paper, the station and the buttons
        std::size_t head = 0;  // and her head
        std::size_t her = 0;   // and all of her
        /// The paper, what the station holds in place of all of it, the buttons and her: a place over the station's
        /// body that hides neither what it works on nor her. Empty where it holds nothing.
        std::vector<Rect> overStation;
    };

    WidgetObstacles WidgetObstaclesAround(const std::optional<Rect>& paper, float scale) const {
        WidgetObstacles around;
        std::vector<Rect>& obstacles = around.all;
        const auto add = [&](const Rect& pixels) {
            obstacles.push_back({pixels.min / scale - kBubbleGap, pixels.size / scale + 2 * kBubbleGap});
        };
        if (paper) obstacles.push_back(*paper);
        std::optional<std::size_t> stationAt;
        if (const std::optional<Rect> thing = StationShown(); beside != Vec2(0) && thing)
            stationAt = obstacles.size(), add(*thing);
        for (const Rect& button : ButtonsShown()) add(button);
        // The widgets shown before it, such as the first cup's bar by the second's: the later one moves aside, so
        // that neither hides the other and they do not push each other to and fro.
        for (const InViewKeeper* widget : Use<KeptWidgets>().all) {
            if (widget == this) break;
            if (const std::optional<Rect> drawn = widget->Drawn())
                obstacles.push_back({drawn->min / scale - kWidgetGap, drawn->size / scale + 2 * kWidgetGap});
        }
        // A card hidden for the while, as under a skill test, leaves its place to the widgets.
        for (const InViewKeeper* still : Use<KeptWidgets>().cards)
            if (still->stillAt && still->card && still->card->Visible())
                obstacles.push_back(
                    {still->stillAt->min / scale - kWidgetGap, still->stillAt->size / scale + 2 * kWidgetGap});
        around.kept = obstacles.size();
        if (const std::optional<Rect> head = HeadOnScreen(scale)) obstacles.push_back(*head);
        around.head = obstacles.size();
        if (const std::optional<Rect> figure = FigureOnScreen(scale)) obstacles.push_back(*figure);
        around.her = obstacles.size();
        if (const std::optional<Rect> held = HeldShown(); stationAt && held) {
            around.overStation = obstacles;
            around.overStation[*stationAt] = {held->min / scale - kBubbleGap, held->size / scale + 2 * kBubbleGap};
        }
        for (const Rect& bubble : Use<TargetMarkers>().drawnAt) add(bubble);
        return around;
    }

    /// In pixels, what the station works on, as the bowl set on the mixer and the whisk in it, as far as it shows.
    std::optional<Rect> HeldShown() const {
        const auto* follow = Owner().Get<UIFollowTransform>();
        const auto* mixer = Owner().GetInParents<FoodMixer>();
        if (stepCard || !follow || !follow->MainCamera || !mixer || !mixer->active || !mixer->mixTarget ||
            !mixer->mixer || !mixer->bowlTrigger || mixer->bowlTrigger->Enabled())
            return std::nullopt;
        const std::optional<Rect> bowl = DrawnOnScreen(*follow->MainCamera, *mixer->mixTarget);
        const std::optional<Rect> whisk = DrawnOnScreen(*follow->MainCamera, mixer->mixer->Owner());
        if (!bowl || !whisk) return bowl ? bowl : whisk;
        return Around(*bowl, *whisk);
    }

    /// In pixels, the buttons and prompts round the edges that show, which the bubbles keep off too; not the cards
    /// of the steps, which move aside for the widget themselves.
    std::vector<Rect> ButtonsShown() const {
        if (!pins) return {};
        std::vector<Ref<UiRect>> buttons;
        for (const Ref<UiRect>& part : pins->keepClearOf)
            if (part && part != card && !part->Owner().GetInParents<FoodStep>()) buttons.push_back(part);
        return VisibleAreas(buttons, 0);
    }

    /// `stayingPut`: for a step's card that stays where it stands, which the widgets keep off, and which keeps off
    /// what she draws but not the arc of her throw.
    Obstacles ObstaclesAround(const std::optional<Rect>& paper, Vec2 screen, float scale, bool overTheThing,
                              bool stayingPut = false) const {
        Obstacles around;
        std::vector<Rect>& obstacles = around.all;
        if (paper) obstacles.push_back(*paper);
        if (const std::optional<Rect> figure = FigureOnScreen(scale, stayingPut)) obstacles.push_back(*figure);
        around.first = obstacles.size();
        const auto add = [&](const Rect& pixels) {
            obstacles.push_back({pixels.min / scale - kBubbleGap, pixels.size / scale + 2 * kBubbleGap});
        };
        if (const std::optional<Rect> load = stepCard ? CarriedOnScreen() : std::nullopt) add(*load);
        if (const std::optional<Rect> thing = StationShown()) add(*thing);
        around.essentials = obstacles.size();
        for (const Rect& bubble : Use<TargetMarkers>().drawnAt) add(bubble);
        if (stepCard) {
            for (const InViewKeeper* widget : stayingPut ? std::vector<Ref<InViewKeeper>>{} : Use<KeptWidgets>().all)
                if (const std::optional<Rect> drawn = widget->Drawn()) add(*drawn);
            // The buttons round the edges, which the pins keep off too.
            if (pins)
                for (const Rect& panel : VisibleAreas(NotMovingFor(pins->keepClearOf, *card), 0)) add(panel);
            // Over its bowl, it floats over what stands behind; it keeps to a side.
            if (thingSeen && overTheThing)
                add({thingSeen->min, {thingSeen->size.x, screen.y * scale - thingSeen->min.y}});
        }
        return around;
    }

    /// What the widget keeps off of what it follows, in pixels: all of it while seen whole, else the part on the
    /// screen, as the mixer's dial keeps off the mixer seen so close that its head reaches off the top, and a step's
    /// card off the tart that reaches off the bottom.
    std::optional<Rect> StationShown() const {
        if (thingSeen) return thingSeen;
        const auto* follow = Owner().Get<UIFollowTransform>();
        if (!follow || !follow->MainCamera || !follow->WorldTransform) return std::nullopt;
        const std::optional<Rect> seen = StationAndWhatItHolds(*follow->MainCamera, *follow->WorldTransform);
        if (!seen) return std::nullopt;
        const Rect shown = Overlap(*seen, {{}, Vec2(Use<Screen>().size)});
        return glm::all(glm::greaterThan(shown.size, Vec2(0))) ? std::optional(shown) : std::nullopt;
    }

    /// What she holds, in pixels, such as a jar lifted over her head, which her figure does not take in.
    std::optional<Rect> CarriedOnScreen() const {
        const auto* follow = Owner().Get<UIFollowTransform>();
        const char_controller* her = MireloGlobal::player();
        if (!follow || !follow->MainCamera || !her || !her->m_Holding) return std::nullopt;
        return DrawnOnScreen(*follow->MainCamera, *her->m_Holding);
    }

    Vec2 OffThePlayer(const Rect& box, const std::optional<Rect>& paper, Vec2 screen, float scale,
                      Clearance& clear) const {
        if (!stepCard) return BesideTheStation(box, paper, screen, scale, clear);
        const Obstacles around = ObstaclesAround(paper, screen, scale, true);
        const std::vector<Rect>& obstacles = around.all;
        const std::size_t first = around.first;
        const std::size_t essentials = around.essentials;
        const Rect room = RoomOnScreen(screen);
        const auto clearOf = [&](std::size_t count, Vec2& shift) {
            const std::span<const Rect> those = std::span(obstacles).first(count);
            shift = ClearingShift(box, those, room, kBesideEffort);
            return !Meets({box.min + shift, box.size}, those);
        };
        Vec2 shift;
        if (clearOf(obstacles.size(), shift)) {
            return shift;
        } else if (essentials > first && clearOf(essentials, shift)) {
            // A step's card leaves what she carries and the bowl in view before the bubbles.
            clear = Clearance::Essentials;
            return shift;
        }
        clear = Clearance::None;
        clearOf(first, shift);
        return shift;
    }

    /// A widget beside a station stays by it, where it is watched, and clear of the paper, the station, the buttons and
    /// her. Where no place does all that, the least bad, in this order: near the station, it gives up the bubbles; then
    /// it stands over the station's body, clear of what the station works on, as the bowl under the whisk; then it
    /// goes further from the station, still clear of her; only then over her below her head, near and then further
    /// off; then, near again, over her head, never over the paper, the station or the buttons, which it would hide or
    /// take the presses of; then anywhere clear of those; last, off the paper alone.
    Vec2 BesideTheStation(const Rect& box, const std::optional<Rect>& paper, Vec2 screen, float scale,
                          Clearance& clear) const {
        const WidgetObstacles around = WidgetObstaclesAround(paper, scale);
        const std::optional<Rect> shown = StationShown();
        const std::optional<Rect> station =
            shown ? std::optional(Rect{shown->min / scale, shown->size / scale}) : std::nullopt;
        const Rect room = RoomOnScreen(screen);
        // Within its reach of the station, on the screen: a widget wholly in it is near.
        const Rect nearRoom = station ? Overlap(room, {station->min - kNearStationUnits - box.size,
                                                       station->size + 2.0f * (kNearStationUnits + box.size)})
                                      : room;
        const auto clearOf = [&](std::span<const Rect> those, bool nearOnly, bool over = false) {
            return NearestClearMove(box, those, nearOnly ? nearRoom : room, station, over);
        };
        const std::span<const Rect> all = around.all;
        const struct {
            std::span<const Rect> those;
            bool nearOnly;
            Clearance level;
        } tiers[] = {
            {all, true, Clearance::All},
            {all.first(around.her), true, Clearance::Essentials},
            {around.overStation, true, Clearance::OverStation},
            {all.first(around.her), false, Clearance::AwayOffHer},
            {all.first(around.head), true, Clearance::OverHer},
            {all.first(around.head), false, Clearance::AwayOffHerHead},
            {all.first(around.kept), true, Clearance::OverHerHead},
            {all.first(around.kept), false, Clearance::None},
        };
        for (const auto& tier : tiers) {
            if (tier.level == Clearance::OverStation && tier.those.empty()) continue;
            const bool over = tier.level == Clearance::OverStation;
            if (const std::optional<Vec2> move = clearOf(tier.those, tier.nearOnly, over))
                return clear = tier.level, *move;
        }
        clear = Clearance::None;
        return clearOf(all.first(paper ? 1 : 0), false).value_or(Vec2(0));
    }

    /// The shortest move of `box` to a place clear of `those` within `room`: straight off them from where it stands,
    /// or from beside the station on any side, where the way straight off is blocked; or, `over` it, from its top.
    static std::optional<Vec2> NearestClearMove(const Rect& box, std::span<const Rect> those, const Rect& room,
                                                const std::optional<Rect>& station, bool over) {
        std::vector<Vec2> starts{box.min};
        if (station && over) starts.push_back({station->Center().x - box.size.x / 2, station->Max().y - box.size.y});
        if (station) {
            const Vec2 gap(kBesideStationUnits);
            const Vec2 low = station->min - gap - box.size;
            const Vec2 middle = station->Center() - box.size / 2.0f;
            const Vec2 high = station->Max() + gap;
            for (const float x : {low.x, middle.x, high.x})
                for (const float y : {low.y, middle.y, high.y})
                    if (x != middle.x || y != middle.y) starts.push_back({x, y});
        }
        std::optional<Vec2> best;
        for (const Vec2& start : starts) {
            Rect at{start, box.size};
            at.min += IntoArea(at, room.min, room.Max());
            at.min += ClearingShift(at, those, room);
            if (!ClearIn(at, those, room)) continue;
            const Vec2 move = at.min - box.min;
            if (!best || Length(move) < Length(*best)) best = move;
        }
        return best;
    }

    /// What shows of the instruction paper, in canvas units and with a margin, unless it is put away.
    std::optional<Rect> PaperOnCanvas(float scale) const {
        if (!paper || !paper->Visible()) return std::nullopt;
        const Rect shown = paper->ScreenRect();
        return Rect{shown.min / scale - kScreenMargin, shown.size / scale + 2 * kScreenMargin};
    }

    /// All of her, in canvas units and with a margin: her round box, and what she draws where that reaches past it, as
    /// an arm raised to the side or her hair.
    std::optional<Rect> FigureOnScreen(float scale, bool meshesOnly = false) const {
        const auto* follow = Owner().Get<UIFollowTransform>();
        if (!player || !player->object || !follow || !follow->MainCamera) return std::nullopt;
        std::optional<Rect> seen = BodyOnScreen(*follow->MainCamera, *player);
        if (!seen) return std::nullopt;
        if (const std::optional<Rect> drawn = DrawnOnScreen(*follow->MainCamera, *player->object, meshesOnly))
            seen = Around(*seen, *drawn);
        return Rect{seen->min / scale - kScreenMargin, seen->size / scale + 2 * kScreenMargin};
    }

    /// The top of her as drawn, hair and all, in canvas units and with a margin.
    std::optional<Rect> HeadOnScreen(float scale) const {
        const auto* follow = Owner().Get<UIFollowTransform>();
        if (!player || !player->object || !follow || !follow->MainCamera) return std::nullopt;
        // What she draws, which fits her closer than her figure's round box seen from near and above.
        std::optional<Rect> seen = DrawnOnScreen(*follow->MainCamera, *player->object);
        if (!seen) seen = BodyOnScreen(*follow->MainCamera, *player);
        if (!seen) return std::nullopt;
        const float tall = seen->size.y * kHeadShare;
        const Rect head{{seen->min.x, seen->Max().y - tall}, {seen->size.x, tall}};
        return Rect{head.min / scale - kScreenMargin, head.size / scale + 2 * kScreenMargin};
    }

    Ref<UiRect> card;
    Vec2 beside;
    std::optional<UIFollowTransform::Body> player;
    Ref<UiRect> paper;
    Ref<OffScreenIndicator> pins;
    bool stepCard;
    bool onOtherSide = false;  // of what it follows, mirrored
    bool sideKept = false;     // a side has been chosen since it showed
    bool justShown = false;
    std::optional<Rect> settled;         // this frame's place, in pixels
    std::optional<Vec2> kept;            // a step card's place on the canvas, where it stays while that is clear
    std::optional<Vec2> home;            // where a step card settled: it is nudged from there, never walked off it
    std::optional<Rect> stillAt;         // in pixels, while a step card stays there: the widgets keep off it
    float shownAt = 0;                   // game seconds
    float shrink = 1;                    // of its full size, as a widget last shown
    std::optional<Rect> thingSeen;       // this frame's `ThingOnScreen`
    std::vector<Ref<UiRect>> shrinking;  // see `ShrinkOnly`
    float fullSpacing = 0;               // canvas units between the parts of the card's column, at full size
};

/// A step's card, which keeps off the widgets where they stand this frame: so after they have settled.
class StepCardKeeper : public InViewKeeper {
public:
    static constexpr int kPriority = InViewKeeper::kPriority + 1;
    using InViewKeeper::InViewKeeper;
};

void AddKeeper(SceneObject& follower, UiRect& card, Vec2 beside, bool stepCard) {
    const char_controller* player = MireloGlobal::player();
    auto figure = player ? std::optional(PlayerFigure(*player)) : std::nullopt;
    if (stepCard) return void(follower.Add<StepCardKeeper>(card, beside, std::move(figure), true));
    follower.Add<InViewKeeper>(card, beside, std::move(figure), false);
}

void Place(const Component& part, Vec2 place, bool shown) {
    kit::Box(part).anchoredPosition = place;
    part.Owner().SetActive(shown);
}

}  // namespace

Vessel AddVessel(SceneObject& root, std::string name, const Vessel::Kind& kind, Vec3 place) {
    SceneObject& object = root.AddChild(name, place);
    AddModel(object, std::string("kitchen/") + kind.model);
    for (SceneObject* topping : Toppings(object)) topping->SetActive(false);
    object.tag = tag::kGrabObject;
    object.layer = layer::kProp;
    AddDrum(object, kind.radius, kind.height);

    PickupObject& pickup = MakeCarryable(object);
    pickup.niceName = std::move(name);
    pickup.active = false;
    // Solid while it is carried, so that a station can take it out of the player's hands.
    pickup.disableColliders = false;
    pickup.localOffset.y = -kHandsBelowLoad;
    auto& body = object.Require<Rigidbody>();
    body.isKinematic = true;
    body.constraints = freeze::kRotation;
    return {object, AddContents(object, kind.contents, kind.fill), kind};
}

std::vector<SceneObject*> Toppings(SceneObject& vessel) {
    std::vector<SceneObject*> parts = vessel.Children();
    std::erase_if(parts, [](const SceneObject* part) { return !IngredientNamed(part->name); });
    return parts;
}

ParticleSystem& AddSteam(SceneObject& parent, Vec3 place, float radius) {
    auto& steam = parent.AddChild("Steam", place, LookRotation(kUp, kForward)).Add<ParticleSystem>();
    steam.material = ParticleMaterial(ParticleSprite::Dot);
    steam.shape = {.kind = EmitterShape::Kind::Cone, .radius = radius, .angle = 6};
    steam.startSpeed = {0.7f, 1.2f};
    steam.startSize = {0.2f, 0.45f};
    steam.startLifetime = 1.4f;
    steam.colorOverLife = {{0, kWhite.WithAlpha(0.8f)}, {1, kWhite.WithAlpha(0)}};
    return steam;
}

// Steps

FoodStep& AddStep(SceneObject& root, const std::string& name, SceneObject& target, std::vector<Ref<FoodStep>> after) {
    auto& step = root.AddChild(name).Add<FoodStep>();
    step.stepInstructions = name;
    step.previousSteps = std::move(after);
    step.worldTarget = target;
    step.delayFinish = kPauseBetweenStepsSeconds;
    step.closeDistance = kWholeCounterMetres;
    step.alwaysShowTarget = true;

    step.canvas = kit::Layer(step.Owner().AddChild("Step Panel"), kit::Order::Activity);
    step.canvas->Require<Canvas>().takesPointers = false;
    SceneObject& anchor = AddRect(*step.canvas, "Anchor").Owner();
    anchor.Add<UIFollowTransform>().worldOffset = kUp * kKitchenScale;
    step.substepUI = kit::Card(anchor, "Hints");
    AddKeeper(anchor, kit::Box(*step.substepUI), {}, true);
    // The grab prompt over the jars would hide under it.
    if (const char_controller* player = MireloGlobal::player())
        KeepPromptsClearOf(player->Owner().GetScene(), *step.substepUI);
    step.substepUI->Require<UiStack>().padding = {10, 10};
    kit::Box(*step.substepUI).Pin(Anchor::Center, {130, 125}).pivot = Anchor::Left;
    return step;
}

void KeepInView(SceneObject& follower, UiRect& card, Vec2 beside, std::vector<Ref<UiRect>> shrinking) {
    AddKeeper(follower, card, beside, false);
    follower.Require<InViewKeeper>().ShrinkOnly(std::move(shrinking));
}

void InAnyOrder(FoodStep& one, FoodStep& other) {
    const auto handOver = [](FoodStep& done, FoodStep& left) {
        done.OnDelayFinish.Wire(left, [&done, &left] {
            done.canvas->SetActive(false);
            if (left.active) left.recipe->SetStep(left);
        });
    };
    handOver(one, other);
    handOver(other, one);
}

void UsePantry(FoodStep& step) {
    step.sharedIngredients = true;
    step.canvas->Require<Canvas>().sortOrder += 1;
    kit::Box(*step.substepUI->Parent()).Pin(Anchor::TopLeft, {400, -206});
    kit::Box(*step.substepUI).Pin(Anchor::Center).pivot = Anchor::Top;
    step.substepUI->Require<UiImage>().SetEnabled(false);
    step.substepUI->Require<UiStack>().padding = {};
    step.substepUI->Require<UiStack>().spacing = -20;
}

// Hints

void BuildHintRow(SceneObject& row) {
    row.Add<UiRect>().Sized(kRowSize.x, kRowSize.y);
    auto& hint = row.Add<FoodHint>();
    hint.ingIcon = kit::Icon(row, "", 56);
    Place(*hint.ingIcon, {-168, 0}, false);
    hint.label = kit::Text(row, "Name", {}, 30);
    hint.label->Box().Sized(260, 36).anchoredPosition = {5, 17};
    hint.overfill = AddMeter(row, "Overfill", {300, 24}, kit::kButter);
    hint.overfill->maxValue = 1.5f;
    hint.overfillColor = hint.overfill->fill->Owner().Require<UiImage>();
    Place(*hint.overfill, {25, -17}, false);
    hint.slider = AddMeter(row, "Bar", {260, 24}, kit::kMint);
    Place(*hint.slider, {5, -17}, false);
    hint.countLabel = kit::Text(row, "Count", {}, 30);
    Place(*hint.countLabel, {5, -17}, false);
    hint.finishIcon = kit::Icon(row, "check", 50);
    hint.finishIcon->Box().pivot = Anchor::Right;
    Place(*hint.finishIcon, {198, 0}, false);
}

FoodHint& AddHint(FoodStep& step, Ingredients kind, float amount) {
    SceneObject& row = step.substepUI->AddChild(IngredientField(kind) + " Hint");
    BuildHintRow(row);
    auto& hint = row.Require<FoodHint>();
    hint.ingredient = kind;
    hint.amountNeeded = amount;
    return hint;
}

UiImage& AddFullMark(SceneObject& parent, float size) {
    // An empty box, not a faint tick: a row not yet done must not look done. Its tick lands in the box.
    constexpr float kBoxShare = 0.8f;
    UiImage& mark = kit::Icon(parent, "to_do", size * kBoxShare);
    mark.Owner().name = "Full Mark";
    return mark;
}

void MarkWhereFull(FoodHint& hint) {
    // An empty box waits on the bar where it is full, so the player sees where to let go before getting there.
    const UiRect& bar = hint.slider->Box();
    const Vec2 full{bar.anchoredPosition.x + bar.sizeDelta.x / 2, bar.anchoredPosition.y};
    UiImage& tick = *hint.finishIcon;
    tick.Box().pivot = Anchor::Center;
    tick.Box().anchoredPosition = full;
    UiImage& waiting = AddFullMark(hint.Owner(), tick.Box().sizeDelta.y);
    waiting.Box().anchoredPosition = full;
    waiting.Owner().SetSiblingIndex(tick.Owner().SiblingIndex());
}

void AllowOverfill(FoodHint& hint) {
    constexpr float kLeft = -125, kFullWidth = 180;
    hint.overfillable = true;
    for (UiSlider* bar : {hint.slider, hint.overfill}) {
        bar->Box().sizeDelta.x = kFullWidth * bar->maxValue;
        bar->Box().anchoredPosition.x = kLeft + bar->Box().sizeDelta.x / 2;
    }
    MarkWhereFull(hint);
}

FoodHint& AddTask(FoodStep& step, const std::string& field, Sprite icon, float amount) {
    FoodHint& hint = AddHint(step, Ingredients::Water, amount);
    hint.Owner().name = field + " Hint";
    hint.overrideName = field;
    hint.forceIcon = std::move(icon);
    return hint;
}

// Guidance

SceneObject* Carried() {
    return MireloGlobal::player()->m_Holding;
}

TargetMarker& PointTo(FoodStep& step, SceneObject& object, float height, Sprite icon, std::function<bool()> relevant) {
    auto& marker = object.AddChild("Arrow").Add<TargetMarker>();
    marker.worldOffset = kUp * height * kKitchenScale;
    marker.icon = std::move(icon);
    marker.relevant = [&step, relevant = std::move(relevant)] { return !step.requirementsMet && relevant(); };
    marker.SetEnabled(false);
    step.OnActivateOther.Wire(marker, [&marker](FoodStep& active) {
        marker.SetStep(&active);
        marker.SetEnabled(true);
    });
    return marker;
}

void AskToCarry(FoodStep& step, SceneObject& thing, SceneObject& destination, Sprite destinationIcon) {
    auto& pickup = thing.Require<PickupObject>();
    step.OnActivate.Wire(pickup, &PickupObject::TogglePickup, true);
    PointTo(step, thing, 0.9f, "icons/hand", [&pickup] { return pickup.active && !pickup.held; });
    PointTo(step, destination, 0.9f, std::move(destinationIcon), [&pickup] { return pickup.held; });
}

UseObject& AddControls(FoodStep& step, SceneObject& object, const std::string& prompt, Vec3 size, Sprite icon) {
    UseObject& use = AddUsable(object, prompt, size);
    object.tag = tag::kTinyUseObject;
    use.active = use.NPCUseable = false;
    use.pausePlayer = true;
    step.OnActivate.Wire(use, &UseObject::ToggleUse, true);
    use.OnUse.Wire(use, &UseObject::ToggleUse, false);
    PointTo(step, object, size.y, std::move(icon), [&use] { return use.active; });
    return use;
}

void PoofInOnStart(FoodStep& step, SceneObject& object) {
    object.SetActive(false);
    step.OnActivate.Wire(object, [&object] { MireloGlobal::poofer()->PoofInRadius(object); });
}

void SwapOnStart(FoodStep& step, SceneObject& leaving, SceneObject& coming) {
    step.OnActivate.Wire(leaving, [&leaving] {
        leaving.Require<PickupObject>().TogglePickup(false);
        MireloGlobal::poofer()->PoofOutRadius(leaving);
    });
    PoofInOnStart(step, coming);
}

}  // namespace mirelo
