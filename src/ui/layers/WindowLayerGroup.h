#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "ui/layers/EngineLayerDef.h"

namespace orvessa {

class WindowLayerCtrl;

// The layer a part of a window follows: its members (WindowLayerCtrl on its object or below)
// register themselves and are moved whenever the group's layer changes. Template field
// "activeLayer" (a layer number, "UI" when left out).
class WindowLayerGroup : public engine::Behaviour {
  ENGINE_COMPONENT(WindowLayerGroup)

 public:
  EngineLayerDef ActiveLayer() const { return activeLayer_; }
  // Stores the layer, then moves every registered member that still exists to it. A number
  // outside the project's layers is refused with a warning.
  void SetActiveLayer(EngineLayerDef layer);

  // Adds a member; null is ignored and a member already registered gives the warning
  // "Regsiter failed, group:<group> dest <member>".
  void Regsiter(WindowLayerCtrl* ctrl);
  // Removes a member; null and members not registered are ignored.
  void UnRegsiter(WindowLayerCtrl* ctrl);

  // The registered members that still exist, in registration order.
  std::vector<WindowLayerCtrl*> controllers() const;

 private:
  void ForgetDestroyed();

  EngineLayerDef activeLayer_ = EngineLayerDef::UI;
  std::vector<engine::Ref<WindowLayerCtrl>> controllers_;
};

}  // namespace orvessa
