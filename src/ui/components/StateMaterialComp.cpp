#include "ui/components/StateMaterialComp.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateKinds.h"

namespace orvessa {

const engine::TypeInfo& StateMaterialComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateMaterialComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateMaterialComp>(); });
    info.AddField(engine::MakeField("states", &StateMaterialComp::states))
        .AddField(engine::MakeField("rendererOpt", &StateMaterialComp::rendererOpt))
        .AddField(engine::MakeField("subMeshCount", &StateMaterialComp::subMeshCount));
    return info;
  }();
  return type;
}

void StateMaterialComp::OnStart() {
  if (!rendererOpt) rendererOpt = GetComponent<engine::Renderer>();
}

void StateMaterialComp::ChangeState(int32_t state) {
  if (!state_kinds::HasState(state, states.size())) return;
  engine::Renderer* renderer = rendererOpt.Get();
  if (!renderer) {
    state_kinds::Warn("missing Renderer " + GetName());
    return;
  }
  if (subMeshCount == 1) {
    renderer->SetSharedMaterial(states[static_cast<size_t>(state)]);
    return;
  }
  std::vector<engine::Ref<engine::Material>> materials = renderer->GetSharedMaterials();
  for (int64_t i = 0; i < subMeshCount; ++i) {
    const int64_t index = i + static_cast<int64_t>(state) * subMeshCount;
    if (static_cast<size_t>(i) >= materials.size() || static_cast<size_t>(index) >= states.size()) {
      continue;
    }
    materials[static_cast<size_t>(i)] = states[static_cast<size_t>(index)];
  }
  renderer->SetSharedMaterials(std::move(materials));
}

}  // namespace orvessa
