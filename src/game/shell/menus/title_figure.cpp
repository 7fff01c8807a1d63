/*
 * Puts one of two characters at the title's spot. ShowContinued takes the slot that Continue would
 * load, Made creates a figure on its first use, and Dress applies the saved shapes, face and
 * clothes. Whenever that ends in false, the owner is shown instead.
 */
#include "game/shell/menus/title_figure.h"

#include "engine/core/log.h"
#include "engine/save/save_system.h"
#include "game/creator/blend_shape_sync.h"
#include "game/shell/menus/load_menu.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/records/save_clothes.h"
#include "game/shell/records/save_face_skin.h"
#include "game/shell/records/save_player.h"

namespace mirelo {

void TitleFigure::ShowContinued() {
    const bool offered = menu->continueButton && menu->continueButton->ActiveSelf();
    const int slot = offered ? menu->ContinueSlot() : kNoSlot;
    // Without a save the test stops at HasSave, so no player figure is made.
    const bool dressed = HasSave(slot) && Dress(Made(player, playerTemplate), slot);
    if (!dressed) Made(owner, ownerTemplate).SetActive(true);
    if (owner && dressed) owner->SetActive(false);
    // A figure made on an earlier call, or one that failed halfway through Dress, is switched off
    // here.
    if (player) player->SetActive(dressed);
}

SceneObject& TitleFigure::Made(Ref<SceneObject>& figure, const Template& from) {
    if (!figure) figure = from.Instantiate(spot->Position(), spot->Rotation(), spot);
    return *figure;
}

bool TitleFigure::Dress(SceneObject& figure, int slot) {
    try {
        const auto saved = Use<SaveSystem>().Storer().RetrieveSavedGameData(slot);
        const auto record = saved ? saved->GetData(menu->loader->savePlayer->Key()) : std::nullopt;
        if (!record) return false;
        figure.Require<BlendShapeSync>().SetAllShapes(Deserialize<PlayerData>(*record).blendShapes);
        auto& face = figure.Require<SaveFaceSkin>();
        face.ApplyData(saved->GetData(face.Key()));
        auto& clothes = figure.Require<SaveClothes>();
        clothes.ApplyData(saved->GetData(clothes.Key()));
        return true;
    } catch (const RecordError& error) {
        // Slots count from 0 in code and from 1 in the log: slot 0 is reported as 1.
        LogWarning("[TitleFigure] The owner stands in for the player of slot {}: {}", slot + 1, error.what());
        return false;
    }
}

}  // namespace mirelo
