/*
 * Keeps two on-screen prompts worded for what the player is about to do. Each frame a prompt works
 * out its label afresh from the player's state, falling back to a plain verb when there is no
 * vessel or station to name. The label goes to the prompt's UIControl only when it differs from
 * the one shown.
 */
#include "game/cooking/stations/pour_prompt.h"

#include "engine/dialogue/localization.h"
#include "game/cooking/stations/pour_aim.h"
#include "game/player/carry/pickup_object.h"
#include "game/player/carry/pickup_overhead.h"
#include "game/player/char_controller.h"
#include "game/shell/hud/ui_control.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {
namespace {

constexpr const char* kPour = "Pour";
constexpr const char* kPourAt = "Pour at {name}";
constexpr const char* kPutDown = "Put Down";

/// The name of the vessel that the jar in her hands would pour into, translated, if any.
std::string LandsIn(const char_controller& player) {
    // The result is empty when nothing is held, when the thing held has no PourAim, or when the
    // aim has no target.
    const PourAim* aim = player.pickupObj ? player.pickupObj->Owner().Get<PourAim>() : nullptr;
    const SceneObject* vessel = aim ? aim->Target() : nullptr;
    return vessel ? PourAim::NameOf(*vessel) : std::string();
}

}  // namespace

void PourPrompt::OnLateFrame() {
    const char_controller* player = MireloGlobal::player();
    if (!player) return;
    auto& prompt = Owner().Require<UIControl>();
    const std::string vessel = LandsIn(*player);
    const std::string label = vessel.empty() ? kPour : TranslateNamed(kPourAt, vessel);
    // The flag is true for the bare word alone, since a label with a vessel's name has already
    // been through TranslateNamed.
    if (prompt.displayName != label) prompt.SetLabel(label, vessel.empty());
}

void PutDownPrompt::OnLateFrame() {
    const char_controller* player = MireloGlobal::player();
    if (!player) return;
    auto& prompt = Owner().Require<UIControl>();
    const std::string_view station = player->pickupOverHead->StationAhead();
    const std::string label(station.empty() ? kPutDown : station);
    if (prompt.displayName != label) prompt.SetLabel(label, true);
}

}  // namespace mirelo
