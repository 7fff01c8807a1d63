#pragma once

#include "engine/scene/component.h"

namespace mirelo {

class my_Cam;

/// Swings the view round when a conversation starts, to where the speaker's face shows past the player's head.
class TalkFraming : public Component {
public:
    Ref<my_Cam> cam;
    LayerMask obstacles = 0;
    LayerMask people = 0;  ///< who may stand in the way of a face, though the camera passes them
    float seconds = 0.9f;
    float headRadius = 0.4f;  ///< metres round the player's head, hair and all, that hide what is behind it

    void Frame(const SceneObject& speaker);
    /// Gives a held view, as in a shop, back to whoever holds it.
    void Release();
    /// Whether a view at this yaw and pitch, as close as the walls behind push it, shows the speaker's face past the
    /// player's head and the player's head itself, and leaves the camera at least `leastMetres` off her.
    bool Shows(const SceneObject& speaker, float yaw, float pitch, float leastMetres) const;

private:
    bool Seen(Vec3 eye, Vec3 point, const SceneObject& speaker) const;
    float Pitch() const;
    Routine Swing(float turn, float tilt);
};

}  // namespace mirelo
