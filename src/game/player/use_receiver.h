#pragma once

namespace mirelo {

class SceneObject;

/// Inherit this beside Component, on or below an object tagged "NPC", to hear the player's talk button.
class UseReceiver {
public:
    virtual void OnUse(SceneObject& actor) = 0;

protected:
    ~UseReceiver() = default;
};

}  // namespace mirelo
