#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/PathSearchHost.h"

namespace navigation {

// Starts searches on the active host for its object. Every search keeps its own completion, so
// a later search never silences an earlier one; without an active host the completion hears the
// failure at once.
class PathSeeker : public engine::Behaviour {
  ENGINE_COMPONENT(PathSeeker)

 public:
  using Completion = PathSearchHost::Completion;

  void StartPath(const engine::Vector3& start, const engine::Vector3& end, Completion done);
  void StartRandomPath(const engine::Vector3& start, float length, float spread, Completion done);
};

}  // namespace navigation
