#include "content/recipes/recipe_scenes.h"

#include "content/kitchen/kitchen.h"
#include "content/kitchen/pieces.h"
#include "content/recipes/stations.h"
#include "engine/physics/collider.h"
#include "game/cooking/stations/fluid.h"
#include "game/player/carry/pickup_object.h"

namespace mirelo {
namespace {

using enum Ingredients;

const Vec3 kLeftOfCloth{-6.6f, 0, -2.2f};
const Vec3 kRightOfCloth{-0.4f, 0, -2.2f};
const Vec3 kOvenPlace{9.8f, 0, 2.6f};
// Beside the mixer, where she has just whisked the bowl: in view of her, not down at the screen's edge.
const Vec3 kBesideTheMixer{3.0f, 0, 0.2f};

// In the counter's measure: its footprint without the handles, and solid to above her knees although its rim is lower
// than her step.
const Vec3 kTrayBlock{2.1f, 0.6f, 1.6f};

// The custard's two measures show as bars alike, so they fill alike: held the same time, each reaches its tick.
constexpr float kCustardMeasure = 10;

constexpr Color kMilky = Color::Hex(0xfff8ec);
constexpr Color kDough = Color::Hex(0xfbe3b0);
constexpr Color kTea = Color::Hex(0xd98f55);
constexpr Color kCustard = Color::Hex(0xffe58f);
constexpr Color kCoffee = Color::Hex(0x8a5a44);

void Cookie(SceneObject& root) {
    const Vessel bowl = AddVessel(root, "Bowl", {"bowl", 0.95f, 0.7f, kMilky}, kClothPlace);
    const Vessel tray = AddVessel(root, "Tray", {"tray", 0.85f, 0.2f, kDough, 1}, kBesideTheMixer);
    // She stands beside it rather than on the dough.
    tray.object.Require<MeshCollider>().mesh = BlockHull(kTrayBlock);

    FoodStep& pour = AddStep(root, "Cookie Pour", bowl.object);
    AddPouring(pour, bowl, Flour, 14, kLeftOfCloth);
    AddPouring(pour, bowl, Milk, 12, kRightOfCloth);

    FoodStep& gather = AddStep(root, "Cookie Gather", bowl.object, {pour});
    AddGathering(gather, bowl, {{Egg, 2}, {Butter, 1}});

    FoodStep& mix = AddStep(root, "Cookie Mix", bowl.object, {gather});
    AddMixing(mix, bowl, 6, kDough, {1.4f, 0, 2});

    FoodStep& bake = AddStep(root, "Cookie Bake", tray.object, {mix});
    SwapOnStart(bake, bowl.object, tray.object);
    AddBaking(bake, tray, kOvenPlace);
}

void Pizza(SceneObject& root) {
    const Vessel base = AddVessel(root, "Pizza Base", {"pizza_board", 1.1f, 0.24f, Color::Hex(0xee6a58)}, kClothPlace);

    FoodStep& toss = AddStep(root, "Pizza Toss", base.object);
    AddTossing(toss, base);

    FoodStep& sauce = AddStep(root, "Pizza Sauce", base.object, {toss});
    AddPouring(sauce, base, Ketchup, 10, kRightOfCloth, Stream::Ray);
    FoodStep& toppings = AddStep(root, "Pizza Toppings", base.object, {toss});
    AddGathering(toppings, base, {{Cheese, 2}, {Tomato, 1}});
    InAnyOrder(sauce, toppings);

    FoodStep& bake = AddStep(root, "Pizza Bake", base.object, {sauce, toppings});
    // Sauced and topped, it is a pizza to whoever picks it up.
    bake.OnActivate.Wire(base.object, [&pickup = base.object.Require<PickupObject>()] { pickup.niceName = "Pizza"; });
    AddBaking(bake, base, kOvenPlace, "Crust");
}

void BerryTart(SceneObject& root) {
    const Vessel pot = AddVessel(root, "Pot", {"pot", 0.92f, 0.52f, kMilky}, kClothPlace + kUp * kHobHeight);
    const Vessel tart = AddVessel(root, "Tart", {"tart", 1.55f, 0.4f, kCustard, 1}, kClothPlace);

    FoodStep& pour = AddStep(root, "Tart Pour", pot.object);
    // Short measures: each is let go of at its tick, which asks more care of a newcomer than an open pour.
    AddMeasuring(pour, pot, Milk, kCustardMeasure, kLeftOfCloth);
    AddMeasuring(pour, pot, Sugar, kCustardMeasure, kRightOfCloth);

    FoodStep& simmer = AddStep(root, "Tart Simmer", pot.object, {pour});
    AddSimmering(simmer, pot, kCustard);

    FoodStep& berries = AddStep(root, "Tart Berries", tart.object, {simmer});
    SwapOnStart(berries, pot.object, tart.object);
    AddGathering(berries, tart, {{Strawberry, 3}});

    FoodStep& tea = AddStep(root, "Tart Tea", tart.object, {berries});
    AddServing(tea, {"teacup", 0.8f, 0.6f, kTea}, {{-6.6f, 0, 0.2f}, {-0.4f, 0, 0.2f}}, Tea, 4, {-5.8f, 0, -3.4f});
    FoodStep& pipe = AddStep(root, "Tart Pipe", tart.object, {tea});
    AddPiping(pipe, tart, 6, {-1.2f, 0, -2.8f});
    FoodStep& ice = AddStep(root, "Tart Icing", tart.object, {pipe});
    AddIcing(ice, tart, kCustard, DecorationPrefix("berry_tart"));
}

void Latte(SceneObject& root) {
    const Vessel cup = AddVessel(root, "Mug", {"latte_mug", 0.9f, 0.6f, kCoffee}, kClothPlace);
    // As the paper calls it, in every language.
    cup.object.Require<PickupObject>().niceName = "Cup";

    FoodStep& pour = AddStep(root, "Latte Pour", cup.object);
    AddPouring(pour, cup, CoffeeBeans, 10, kLeftOfCloth);
    AddPouring(pour, cup, Milk, 8, kRightOfCloth);

    FoodStep& art = AddStep(root, "Latte Art", cup.object, {pour});
    AddLatteArt(art, cup, DecorationPrefix("latte"));
}

}  // namespace

RecipeBuilder RecipeScene(std::string_view recipeName) {
    constexpr std::pair<std::string_view, RecipeBuilder> kScenes[] = {
        {"Cookie", Cookie},
        {"Pizza", Pizza},
        {"Berry Tart", BerryTart},
        {"Latte", Latte},
    };
    for (const auto& [name, build] : kScenes)
        if (name == recipeName) return build;
    return nullptr;
}

}  // namespace mirelo
