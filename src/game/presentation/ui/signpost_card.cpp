/*
 * Each frame, decides from the player's distance on the flat, the pause and any conversation
 * whether the post's card shows; without a player it is hidden.
 */
#include "game/presentation/ui/signpost_card.h"

#include "engine/dialogue/dialogue_system.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void SignpostCard::OnFrame() {
    const char_controller* player = MireloGlobal::player();
    const bool near = player && Length(Flat(player->Owner().Position() - post->Position())) < kReadingMetres;
    const bool free = !MireloGlobal::paused() && !Dialogue().IsConversationActive();
    if (card->ActiveSelf() != (near && free)) card->SetActive(near && free);
}

}  // namespace mirelo
