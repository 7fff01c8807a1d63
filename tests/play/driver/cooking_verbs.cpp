#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/cooking/food_manager.h"
#include "game/cooking/pieces/ingredient_manager.h"
#include "game/cooking/run/cooking_timer.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/food_step.h"
#include "game/cooking/run/recipe_manager.h"
#include "game/cooking/run/recipe_root.h"
#include "game/cooking/stations/fluid.h"
#include "game/cooking/stations/food_mixer.h"
#include "game/cooking/stations/food_oven.h"
#include "game/items/house/enter_house.h"
#include "game/player/parts/target_marker.h"
#include "game/shell/mirelo_global.h"
#include "play/driver/play.h"

namespace mirelo {
namespace {

FoodCookbook& Book() {
    return *MireloGlobal::food()->cookBook;
}

template <class T>
T* InRecipe() {
    RecipeRoot* root = Book().recipeManager->currentScene;
    return root ? root->Owner().GetInChildren<T>() : nullptr;
}

Value DescribeRun(Play&, const Value&) {
    const RecipeManager& manager = *Book().recipeManager;
    const FoodStep* step = manager.currentStep;
    const auto* mixer = InRecipe<FoodMixer>();
    const auto* oven = InRecipe<FoodOven>();
    const auto* qte = InRecipe<FoodQTE>();
    const bool mixing = mixer && mixer->active;
    const bool baking = oven && oven->baking;
    const bool testing = qte && qte->playing;
    return Value::Table({{"playing", manager.playingGame},
                         {"points", manager.currentPoints},
                         {"clock", manager.timer ? Value(manager.timer->time) : Value()},
                         {"step", step ? Value(step->Owner().name) : Value()},
                         {"dial", mixing ? Value(mixer->dial) : Value()},
                         {"whisk", mixing ? Value(mixer->vel.y) : Value()},
                         {"belt", baking ? Value(oven->conveyorProgress) : Value()},
                         {"testing", testing},
                         {"heat", testing ? Value(qte->currentRange) : Value()},
                         {"beat", testing ? Value(qte->playback) : Value()},
                         {"progress", testing ? Value(qte->progress) : Value()}});
}

Value DescribeEntry(Play&, const Value& args) {
    const BookRecipe* entry = Book().Entry(args[0].Text());
    if (!entry) throw std::runtime_error("there is no recipe " + args[0].Text());
    return Value::Table({{"unlocked", entry->unlocked},
                         {"made", entry->made},
                         {"stock", entry->stock},
                         {"time", entry->bestTime},
                         {"score", entry->highScore},
                         {"grade", entry->currentGrade}});
}

// The bubble drawn for the thing, if any.
const TargetMarker* BubbleFor(const Value& thing) {
    for (const TargetMarker* marker : Use<TargetMarkers>().all)
        if ((!marker->relevant || marker->relevant()) && marker->Owner().IsWithin(RequireThing(thing))) return marker;
    return nullptr;
}

Value PointedTo(Play&, const Value& args) {
    return BubbleFor(args[0]) != nullptr;
}

// Where it points now: at the thing, or on the way to it while the thing is out of view.
Value BubblePoint(Play&, const Value& args) {
    const TargetMarker* marker = BubbleFor(args[0]);
    return marker ? Value(marker->Point()) : Value();
}

// Where its bubble points on the way, at the stairs, a door or a gate, while the way to it is shut.
Value WayPointOf(Play&, const Value& args) {
    const TargetMarker* marker = BubbleFor(args[0]);
    const std::optional<Vec3> way = marker ? marker->WayPoint() : std::nullopt;
    return way ? Value(*way) : Value();
}

// What its bubble on the way stands at: "stairs", "door" or "gate"; nothing while the way is open.
Value WaySignOf(Play&, const Value& args) {
    const TargetMarker* marker = BubbleFor(args[0]);
    const std::optional<HouseWay> way = marker ? marker->Way() : std::nullopt;
    if (!way) return {};
    switch (way->through) {
        case HouseWay::Through::Stairs: return Value("stairs");
        case HouseWay::Through::Door: return Value("door");
        case HouseWay::Through::Gate: return Value("gate");
        case HouseWay::Through::Front: return Value("front");
    }
    return {};
}

// The pixels of its bubble drawn last frame, pointer and bob included: the one over it, or else the one on the way.
Value BubbleBox(Play&, const Value& args) {
    const TargetMarkers& markers = Use<TargetMarkers>();
    const SceneObject& thing = RequireThing(args[0]);
    std::optional<Rect> found;
    for (std::size_t drawn = 0; drawn < markers.drawnFor.size(); ++drawn) {
        const TargetMarkers::Drawn& mark = markers.drawnFor[drawn];
        if (!mark.marker || !mark.marker->Owner().IsWithin(thing)) continue;
        if (!mark.onTheWay) return BoxTable(markers.drawnAt[drawn]);
        found = markers.drawnAt[drawn];
    }
    return found ? BoxTable(*found) : Value();
}

// The pixel that the pointer of its bubble over it reached last frame, if one was drawn there.
Value BubbleTip(Play&, const Value& args) {
    const SceneObject& thing = RequireThing(args[0]);
    for (const auto& [marker, onTheWay, pointerEnd] : Use<TargetMarkers>().drawnFor)
        if (marker && !onTheWay && marker->Owner().IsWithin(thing)) return Value(pointerEnd);
    return {};
}

// The bubbles drawn last frame for the thing, if given, else for all: whether each stands on the way rather than over
// its thing.
Value BubblesDrawn(Play&, const Value& args) {
    const SceneObject* thing = args[0].IsNil() ? nullptr : &RequireThing(args[0]);
    std::vector<Value> drawn;
    for (const TargetMarkers::Drawn& mark : Use<TargetMarkers>().drawnFor)
        if (mark.marker && (!thing || mark.marker->Owner().IsWithin(*thing)))
            drawn.push_back(
                Value::Table({{"on_the_way", mark.onTheWay},
                              {"name", mark.marker->Owner().name},
                              {"point", mark.onTheWay ? mark.marker->Point() : mark.marker->ThingPoint()}}));
    return drawn;
}

Value Gathered(Play&, const Value& args) {
    auto& list = MireloGlobal::food()->ingredientManager->ingredientStock;
    return FindStock(list, IngredientNamed(args[0].Text()).value())->stock;
}

// Relative luminance of a colour, as contrast between two colours is judged.
float Luminance(Color colour) {
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

float ContrastRatio(Color one, Color other) {
    const float a = Luminance(one), b = Luminance(other);
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

// Of a decorated picture, the texels that what was put on it changed, and the contrast of the middle one of them
// against what lay there before.
Value DecorationContrast(Play&, const Value& args) {
    constexpr float kChangedBy = 0.04f;  // of a channel, below which a texel reads as untouched
    const Fluid& fluid = RequireThing(args[0]).Require<Fluid>();
    const Image& now = fluid.Picture();
    const Image& before = fluid._initial;
    std::vector<float> ratios;
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            const Color is = now.Pixel(x, y), was = before.Pixel(x, y);
            const float changed = std::max({std::abs(is.r - was.r), std::abs(is.g - was.g), std::abs(is.b - was.b)});
            if (changed > kChangedBy) ratios.push_back(ContrastRatio(is, was));
        }
    }
    if (ratios.empty()) return Value::Table({{"changed", 0}, {"contrast", 1}});
    std::ranges::nth_element(ratios, ratios.begin() + ratios.size() / 2);
    return Value::Table({{"changed", static_cast<int>(ratios.size())}, {"contrast", ratios[ratios.size() / 2]}});
}

const Verbs kCookingVerbs{
    {"decoration_contrast", DecorationContrast},
    {"cooking", DescribeRun},
    {"book_entry", DescribeEntry},
    {"pointed_to", PointedTo},
    {"bubble_point", BubblePoint},
    {"bubble_box", BubbleBox},
    {"bubbles_drawn", BubblesDrawn},
    {"bubble_tip", BubbleTip},
    {"way_point", WayPointOf},
    {"way_sign", WaySignOf},
    {"gathered", Gathered},
    {"gravity", [](Play&, const Value&) { return Value(Use<Physics>().gravity.y); }},
};

}  // namespace
}  // namespace mirelo
