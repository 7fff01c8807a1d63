#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mirelo {

class BoxCollider;
class Doorway;
class EnterHouse;
class MultiCafe;
class my_Cam;

/// Opens the house while the player is in it, and lets the camera look in from above. For a tiny player it stays whole.
/// It opens already as she steps into its doorway, and stays open until the camera trailing her out is out too: else
/// the wall round the doorway, behind her at a slant, would push the camera in onto her head. On the stairs the cut
/// rises and falls with her, and the view fades as the upper floor's things come or go, clearing while she stands
/// still.
class IndoorView : public Component {
public:
    void OnFrame() override;
    void OnDisable() override { StepOffStairs(); }
    /// Lets the view tilt as flat as that at once, to look at something in the room from inside it, such as a wall
    /// being papered; without, the view eases back up to looking in from above.
    void LookFlatter(std::optional<float> degrees);

    Ref<EnterHouse> house;
    Ref<Doorway> doorway;
    /// How far before and behind the wall she counts as in the doorway.
    float doorstepMetres = 0.9f;
    float leastPitch = 30;
    /// The least pitch for now, in place of `leastPitch`.
    std::optional<float> flatterPitch;
    float leastDistance = 6;  ///< metres, on coming in; the player may zoom in again
    bool open = false;
    Ref<MultiCafe> stairs;
    /// Where the player counts as on the stairs.
    Ref<BoxCollider> stairsBounds;
    bool onStairs = false;

private:
    bool Wanted() const;
    void Open();
    void LetCameraIn();
    void Close(bool restoreZoom);
    void SetPitchLimit(float degrees);
    static bool InTalkView(const my_Cam& cam);
    void FollowStairs();
    void StepOffStairs();
    void ClearWhileStill();

    float followSpeed = 0;   ///< the camera's, off the stairs
    float stairsHeight = 0;  ///< hers, last frame
    float stillSeconds = 0;
    float dimming = 1;      ///< share of the stairs' fade that is shown
    bool cameraIn = false;  ///< it looks in from above, through the cut

    LayerMask outdoorBlockers = kAllLayers;
    float outdoorPitchLimit = 0;
    float outdoorPitch = 0;
    float outdoorDistance = 0;
    float pitchToLower = 0;
    /// Shrunk inside to cook, she grows back indoors: the view she came in with is still the one to go out with.
    bool outdoorViewKept = false;
};

}  // namespace mirelo
