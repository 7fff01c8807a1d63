#pragma once

#include <optional>

#include "game/animals/riding/rider.h"
#include "game/player/camera/swing_behind.h"

namespace mirelo {

class char_controller;
class my_Cam;

/// The player's rider: what becomes of the animal, the player's hands and the camera when a ride starts or ends.
class MireloRider : public Rider {
public:
    void MountAnimal() override;
    void DismountAnimal() override;
    /// Points the camera at the player again.
    void ReturnCamera();

    void OnFirstFrame() override;
    void OnLateFrame() override;

    Ref<char_controller> player;
    Ref<my_Cam> camControl;

private:
    /// Eases the camera round behind the mount, so that a ride never starts looking the animal in the face.
    void SwingBehindMount();
    /// Moves the follow camera's centre to her side on the mount, keeping hers on foot to go back to.
    void LookBesideHer();

    std::optional<Vec3> walkingOffset;  ///< the follow camera's, while she rides

    SwingBehind swing = SwingBehind::Readable();
};

}  // namespace mirelo
