/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include "engine/math/Rotation.h"

#include <LinearMath/btTransform.h>

namespace engine {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btQuaternion ToBullet(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/* Quat's braces take w first while btQuaternion's take it last, so the parts change places in both
   directions. */
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}
