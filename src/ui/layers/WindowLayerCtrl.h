#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/layers/EngineLayerDef.h"

namespace orvessa {

class WindowLayerGroup;

// A member of the nearest WindowLayerGroup on its object or above: it takes the group's layer
// and follows it from then on; without a group it takes `defaultLayer`. It joins before its
// first tick and again whenever it is enabled after that, and leaves its group when disabled.
// Template fields "defaultLayer" (a layer number, "UI" when left out) and "handleChildren".
class WindowLayerCtrl : public engine::Behaviour {
  ENGINE_COMPONENT(WindowLayerCtrl)

 public:
  // Moves its own object to the layer, and with `handleChildren` every descendant too, depth
  // first. An object already on the layer is left alone, descendants included. A number
  // outside the project's layers is refused with a warning.
  void ChangeLayer(EngineLayerDef layer);

  // The group it joined; none before it joined or after it left.
  WindowLayerGroup* attached() const { return attached_.Get(); }
  // Whether it has joined for the first time.
  bool inited() const { return inited_; }
  // Its own transform, taken when it first joined.
  engine::Transform* trans() const { return trans_.Get(); }

  EngineLayerDef defaultLayer = EngineLayerDef::UI;
  bool handleChildren = false;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshLayer();

  engine::Ref<WindowLayerGroup> attached_;
  bool inited_ = false;
  engine::Ref<engine::Transform> trans_;
};

}  // namespace orvessa
