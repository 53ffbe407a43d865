#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The plane touches are projected onto: y = -0.1, facing up.
extern const engine::Plane kTouchGroundPlane;
// The height of the point a projection answers when its ray misses the ground.
inline constexpr float kGroundMissHeight = -1.0f;

// Where the ray from `camera` through the screen point meets the touch ground plane in front
// of the camera; (0, -1, 0) when it does not. The ray's direction is computed from the camera's
// view placed at the world origin, which keeps it precise far from the origin (the camera itself
// stays where it is); the ray starts at the camera's position.
engine::Vector3 GroundPosFromTouch(engine::Camera& camera, const engine::Vector3& screenPos);
// The same onto another horizontal plane (the fog picks on the top of its blocks).
engine::Vector3 GroundPosFromTouch(engine::Camera& camera, const engine::Vector3& screenPos,
                                   const engine::Plane& plane);

}  // namespace orvessa
