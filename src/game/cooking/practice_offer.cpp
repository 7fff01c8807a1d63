#include "game/cooking/practice_offer.h"

#include <algorithm>

#include "game/cooking/book/food_cookbook.h"
#include "game/player/char_controller.h"
#include "game/player/use_object.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void PracticeOffer::OnFrame() {
    const bool offered = !MireloGlobal::player()->tiny && std::ranges::any_of(book->allRecipes, &BookRecipe::made);
    if (offered != use->active) use->ToggleUse(offered);
}

}  // namespace mirelo
