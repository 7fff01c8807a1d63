#include "game/cooking/practice_offer.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "game/cooking/book/food_cookbook.h"
#include "game/player/char_controller.h"
#include "game/player/use_object.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

// Within 60 degrees of looking straight at the counter: one walking along it to the book looks down its length.
constexpr float kTurnedToCounterCosine = 0.5f;
// Turning from the stairs towards the book she sweeps past the counter: the offer waits until she stays turned to it.
constexpr float kSettledSeconds = 0.25f;

bool TurnedTo(const SceneObject& player, const SceneObject& counter) {
    return Dot(Normalized(Flat(player.Forward())), Normalized(Flat(counter.Forward()))) >= kTurnedToCounterCosine;
}

}  // namespace

void PracticeOffer::OnFrame() {
    const char_controller& player = *MireloGlobal::player();
    const bool cooked = std::ranges::any_of(book->allRecipes, &BookRecipe::made);
    const float now = Time::Now();
    if (!TurnedTo(player.Owner(), use->Owner())) turnedSince = now;
    const bool offered = !player.tiny && cooked && now - turnedSince >= kSettledSeconds;
    if (offered != use->active) use->ToggleUse(offered);
}

}  // namespace mirelo
