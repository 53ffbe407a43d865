#pragma once

#include <optional>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Bounds.h"

namespace navigation {

// Base of components that change the graphs: while enabled it is one of the modifiers the
// hosts know. Derived types give the box they cover (an obstacle), ask for graph updates and
// hear when the host built its graphs. Derived wake and disable steps call the base's first.
class GraphModifier : public engine::Behaviour {
  ENGINE_COMPONENT(GraphModifier)

 public:
  // The boxes the enabled modifiers cover now, in the order they were enabled.
  static std::vector<engine::Bounds> ObstacleBoxesNow();
  // Tells every enabled modifier that the graphs were (re)built.
  static void NotifyGraphsBuilt();

  // The world box this modifier keeps out of the graphs now; none by default.
  virtual std::optional<engine::Bounds> ObstacleBox() const { return std::nullopt; }

 protected:
  void OnWake() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // After the active host built its graphs.
  virtual void OnPostScan() {}

  // Asks the active host to mark its graphs again under the box; nothing without a host.
  static void RequestGraphUpdate(const engine::Bounds& box);
};

}  // namespace navigation
