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
    /// Her heading is applied, with the view turned that way too.
    Quat rotation{0, 0, 0, 0};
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
    Routine PlaceAt(Vec3 position, std::optional<float> heading, std::shared_ptr<void> hold);
    void FaceAlong(float heading);
};

}  // namespace mirelo
