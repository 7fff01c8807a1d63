// The hub's reactions to conversations, apart from its accessors because they need the managers themselves.

#include "engine/dialogue/alerts.h"
#include "engine/dialogue/dialogue_system.h"
#include "game/animals/animal_manager.h"
#include "game/cooking/food_manager.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/color_picker_ui.h"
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
    // A quest that was just taken may already be done.
    if (Story().GetQuestState("Getting Started") == QuestState::Success) {
        if (m_Animals) m_Animals->CheckTeams();
        if (m_Food) m_Food->FireTrigger();
    }
    townDesignsDue = true;
}

void MireloGlobal::AnnounceTownDesigns() {
    if (!townDesignsDue || Dialogue().IsConversationActive() || Use<Alerts>().Waits()) return;
    townDesignsDue = false;
    if (m_charCreator) m_charCreator->colorPicker->design->CheckNPCs();
}

}  // namespace mirelo
