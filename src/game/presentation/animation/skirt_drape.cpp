#include "game/presentation/animation/skirt_drape.h"

#include <cmath>

namespace mirelo {
namespace {

constexpr float kHangingDegrees = 15, kFlatDegrees = 70;
const Vec3 kFlatScale{0.88f, 1.4f, 0.48f};
// Hanging from the hip of someone seated, the back reaches just to the seat and tucks in under it, and lies close
// enough behind the hips not to stand out through a backrest.
const Vec3 kSeatedScale{0.9f, 0.34f, 0.6f};

/// How far a thigh is raised forwards from hanging, in a space whose y is up: 0 hanging, 1 level.
float Raised(Vec3 down) {
    return SmoothStep(0, 1, InverseLerp(kHangingDegrees, kFlatDegrees, Degrees(std::atan2(down.z, -down.y))));
}

}  // namespace

void SkirtDrape::Modify() {
    const Quat toUpright = Inverse(Owner().Rotation());
    for (const Half& half : halves) {
        const Vec3 thighDown = -half.front->Up();
        half.front->SetLocalScale(Lerp(Vec3(1), kFlatScale, Raised(toUpright * thighDown)));

        // The back follows the pelvis, not the world, so that lying down still lays it along the legs.
        SceneObject& thigh = *half.back->Parent();
        const Quat pelvis = thigh.Parent()->Rotation();
        const float sitting = Raised(Inverse(pelvis) * thighDown);
        Remember(*half.back);
        half.back->SetLocalRotation(Slerp(Quat(), Inverse(thigh.Rotation()) * pelvis, sitting));
        half.back->SetLocalScale(Lerp(Vec3(1), kSeatedScale, sitting));
    }
}

}  // namespace mirelo
