#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Renderer;

/// Keeps objects active only while the player is near them.
class DisableDistance : public Component {
public:
    float m_Distance = 30;  ///< metres
    std::vector<Ref<SceneObject>> Targets;
    Ref<SceneObject> m_Player;
    float DistanceToPlayer = 0;
    bool useEvent = false;
    Event<> onTargetEnable;
    Event<> onTargetDisable;

    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Blends a colour of its renderer's material by the distance to the player.
class DistanceFade : public Component {
public:
    Ref<Renderer> m_Render;
    Ref<SceneObject> player;
    std::string ColorName;
    Color StartFadeColor;  ///< at no distance
    float StartFadeDistance = 10;
    Color EndFadeColor;  ///< from `StartFadeDistance - EndFadeDistance` metres on
    float EndFadeDistance = 0;
    Color fadeColor;
    float distance = 0;  ///< as a share of that span

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace mirelo
