/*
 * Converts vectors, rotations and poses between the engine's math types and Bullet's, normalizing
 * rotations on the way into Bullet.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"

namespace mirelo {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w).normalized();
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

// The engine's Quat takes w first, where btQuaternion takes it last.
inline Quat FromBullet(const btQuaternion& q) {
    return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

}  // namespace mirelo
