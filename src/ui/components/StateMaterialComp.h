#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

// Shows a state by a renderer's shared materials. With `subMeshCount` 1 entry i of `states` is
// the material of state i. Otherwise `states` holds one group of `subMeshCount` materials per
// state, and slot i of the renderer takes entry i + state × subMeshCount, leaving a slot the
// renderer does not have and an entry past the list out. At start an unset `rendererOpt` takes
// the object's own. Every call applies; a state outside the list warns "missing state <state>",
// no renderer warns "missing Renderer <object>", and nothing changes.
class StateMaterialComp : public StateChangeBaseComp {
  ENGINE_COMPONENT(StateMaterialComp)

 public:
  void ChangeState(int32_t state) override;

  std::vector<engine::Ref<engine::Material>> states;
  engine::Ref<engine::Renderer> rendererOpt;
  int32_t subMeshCount = 1;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
