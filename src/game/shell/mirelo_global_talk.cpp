// The hub's reactions to conversations, apart from its accessors because they need the managers themselves.

#include "engine/dialogue/dialogue_system.h"
#include "game/player/char_controller.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr float kPauseDelaySeconds = 0.2f;

}  // namespace

void MireloGlobal::OnDialogue() {
    After(kPauseDelaySeconds, [this] {
        if (m_Player && Dialogue().IsConversationActive()) m_Player->Pause();
    });
}

void MireloGlobal::OnStopDialogue() {
    if (m_Player) m_Player->UnPause();
}

}  // namespace mirelo
