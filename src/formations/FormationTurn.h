#pragma once

#include <cmath>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

// Turns a point local to a march centre about the vertical axis by the march's heading, in
// degrees clockwise from +z: (1, 0, 0) at heading 90 becomes (0, 0, -1). The layouts compute the
// angle in single precision with pi as a float, so that stored layouts come out the same on
// every build; the point's height is dropped (layouts lie flat).
inline engine::Vector3 TurnByHeading(float dire, const engine::Vector3& cp) {
  const float theta = dire * engine::Mathf::PI / 180.0f;
  const float cosTheta = std::cos(theta);
  const float sinTheta = std::sin(theta);
  return {cp.x * cosTheta + cp.z * sinTheta, 0.0f, cp.z * cosTheta - cp.x * sinTheta};
}

}  // namespace orvessa
