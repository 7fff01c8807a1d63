#pragma once

#include <utility>

#include "content/recipes/steps.h"

// A station is one function: it adds its things below the recipe's root, its hints to the step, and the wires and
// arrows between them.
namespace mirelo {

inline constexpr float kHobHeight = 0.28f;

// filling.cpp

enum class Stream {
    Particles,  ///< scores points
    Ray,
};

/// A jar to tip into the vessel, at five of `amount` a second.
void AddPouring(FoodStep& step, const Vessel& vessel, Ingredients kind, float amount, Vec3 jarPlace,
                Stream stream = Stream::Particles);
/// The same, but it is up to the player to stop in time.
void AddMeasuring(FoodStep& step, const Vessel& vessel, Ingredients kind, float amount, Vec3 jarPlace);
/// One jar for several vessels, each with a hint of its own floating over it.
void AddServing(FoodStep& step, const Vessel::Kind& cup, std::initializer_list<Vec3> places, Ingredients kind,
                float amount, Vec3 jarPlace);
/// Pieces of the pantry to throw into the vessel.
void AddGathering(FoodStep& step, const Vessel& vessel, std::initializer_list<std::pair<Ingredients, int>> wanted);

// machines.cpp

/// The bowl goes under the mixer, which turns its contents to that colour.
void AddMixing(FoodStep& step, const Vessel& bowl, int turns, Color mixed, Vec3 place);
/// The pan goes through the oven. What browns is its contents, or else that slot of its model.
void AddBaking(FoodStep& step, const Vessel& pan, Vec3 place, const char* browningSlot = nullptr);

// skills.cpp

/// Spinning the part "Dough" of the board's model into its "Crust".
void AddTossing(FoodStep& step, const Vessel& board);
/// Keeping a hob's heat in a band. The pot must stand `kHobHeight` above the counter.
void AddSimmering(FoodStep& step, const Vessel& pot, Color cooked);
/// Hopping round the dish on a pogo stick, which leaves a dollop at each landing.
void AddPiping(FoodStep& step, const Vessel& dish, int dollops, Vec3 pogoPlace);

// decorating.cpp

/// Icing the cake freely, as long as the player likes; the picture is kept for each saved game under `savePrefix`.
void AddIcing(FoodStep& step, const Vessel& cake, Color glaze, const std::string& savePrefix);
/// Pouring latte art freely onto the cup's foam, on a table of its own; kept like the icing.
void AddLatteArt(FoodStep& step, const Vessel& cup, const std::string& savePrefix);
/// On a dish's model whose part "Icing" marks the decorated top, a metre across: the player's last decoration.
void ShowDecoration(SceneObject& dish, std::string_view dishName);

}  // namespace mirelo
