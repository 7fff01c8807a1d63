#include "game/presentation/animation/skirt_drape.h"

#include <cmath>

namespace mirelo {
namespace {

constexpr float kHangingDegrees = 15, kFlatDegrees = 70;
const Vec3 kFlatScale{0.88f, 1.4f, 0.48f};

}  // namespace

void SkirtDrape::Modify() {
    const Quat toUpright = Inverse(Owner().Rotation());
    for (const Ref<SceneObject>& bone : bones) {
        const Vec3 down = toUpright * -bone->Up();
        const float raised = InverseLerp(kHangingDegrees, kFlatDegrees, Degrees(std::atan2(down.z, -down.y)));
        bone->SetLocalScale(Lerp(Vec3(1), kFlatScale, SmoothStep(0, 1, raised)));
    }
}

}  // namespace mirelo
