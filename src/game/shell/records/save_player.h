#pragma once

#include <functional>
#include <memory>

#include "engine/save/saver.h"
#include "game/presentation/animation/simple_anim.h"
#include "game/shell/save_slots.h"

namespace mirelo {

class BlendShapeSync;
class PauseManager;

struct PlayerData {
    std::string playerName;
    /// 1 in the house, 3 in the yard, 0 elsewhere. Never applied.
    int inCafe = 0;
    std::vector<float> blendShapes;
    Vec3 position;
    /// Her heading is applied, with the view turned that way too unless `view` holds one.
    Quat rotation{0, 0, 0, 0};
    /// The camera's, when she turned it herself, so that a game continued indoors looks into the room as it was left,
    /// its walls cut away before the view; a zero rotation, as an older game or the automatic camera saved, holds none.
    Quat view{0, 0, 0, 0};
    int idle = 0;
    int run = 0;
    std::string saveDate;
    int saveSlot = kNoSlot;
    bool gleamMenuOpened = false;

    void Describe(RecordFields& field);
};

/// Saves who the player is and where. It stands on the player's object; the slot menu reads its record for its labels.
class SavePlayer : public Saver {
public:
    std::string RecordData() override;
    void ApplyData(const std::optional<std::string>& data) override;

    Ref<BlendShapeSync> playerBlends;
    Ref<BlendShapeSync> creatorPreview;
    Ref<SimpleAnim> playerAnim;
    Ref<SimpleAnim> creatorAnim;
    AnimStyles styles;
    Ref<PauseManager> pauseManager;
    /// Optional. From a saved place that fails it, the player begins where a new game does.
    std::function<bool(Vec3)> withinReach;
    PlayerData m_data;

private:
    void ApplyStyles(SimpleAnim* anim) const;
    struct Facing {
        std::optional<float> her, view;  ///< headings, in degrees
    };
    Routine PlaceAt(Vec3 position, Facing facing, std::shared_ptr<void> hold);
    void FaceAlong(Facing facing);
};

}  // namespace mirelo
