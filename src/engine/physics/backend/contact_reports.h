#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/backend/collider_proxy.h"

namespace mirelo {

/// Works out after each step what began, kept and ceased touching, and tells the listeners.
class ContactReports {
public:
    void Report(PhysicsWorld& world);

    /// Two colliders that touch. For an overlap, `a` is a trigger.
    struct Touch {
        Ref<Collider> a, b;
        std::uint32_t serialA = 0, serialB = 0;
        float distance = 0;                    ///< Between their middles.
        Vec3 point, normal, relativeVelocity;  ///< As `a` sees them.
        float impulse = 0;

        std::uint64_t Key() const { return std::uint64_t(serialA) << 32 | serialB; }
        /// Neither has been switched off since they touched.
        bool Unbroken() const;
    };

private:
    std::vector<Touch> overlaps, collisions;  ///< Of the last step, by key.
};

}  // namespace mirelo
