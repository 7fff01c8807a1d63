/*
 * Turns one object towards the camera found in the first frame, and another to fixed angles, every
 * frame.
 */
#include "game/presentation/world/facing.h"

#include "engine/render/camera.h"

namespace mirelo {

void BillBoard::OnFirstFrame() {
    if (Camera* main = Camera::Main()) cam = main->Owner();
}

void BillBoard::OnFrame() {
    if (cam) Owner().LookAt(cam->Position());
}

void Compass::OnFrame() {
    arrow->SetRotation(Euler(worldEuler));
}

}  // namespace mirelo
