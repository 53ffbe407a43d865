#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

// Draws a fading trail behind its object through the points it left. Headless it only holds
// the points and, as a Renderer, the material it would draw with; nothing adds points on its
// own, code adds them with AddPosition. A new trail has no points. Clear removes every point,
// the way a trail is wiped before its object reappears elsewhere. No scene fields besides the
// renderer's.
class TrailRenderer : public Renderer {
  ENGINE_COMPONENT(TrailRenderer)

 public:
  int GetPositionCount() const { return static_cast<int>(positions_.size()); }
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void AddPosition(const Vector3& position) { positions_.push_back(position); }
  void Clear() { positions_.clear(); }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace engine
