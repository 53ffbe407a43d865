#include "overlays/LodAutoVisible.h"

#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace lod_auto_visible {

void SetGroupActive(const std::vector<engine::Ref<engine::SceneObject>>& group, bool active) {
  for (const engine::Ref<engine::SceneObject>& member : group) {
    if (engine::SceneObject* object = member.Get()) object->SetActive(active);
  }
}

}  // namespace lod_auto_visible

const engine::TypeInfo& LodAutoVisible::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodAutoVisible", &LodBase::StaticType(),
                          [] { return std::make_unique<LodAutoVisible>(); });
    info.AddField(engine::MakeField("_shownObjectGroup", &LodAutoVisible::_shownObjectGroup))
        .AddField(engine::MakeField("_hidedObjectGroup", &LodAutoVisible::_hidedObjectGroup));
    return info;
  }();
  return type;
}

void LodAutoVisible::OnStart() {
  LodBase::OnStart();
  UpdateLod();
}

void LodAutoVisible::UpdateLod() {
  const SightManager* sight = SightManager::Instance();
  if (!sight || _lodArray.empty()) return;
  const bool near = sight->CurrentDistance() <= _lodArray.front();
  lod_auto_visible::SetGroupActive(_shownObjectGroup, near);
  lod_auto_visible::SetGroupActive(_hidedObjectGroup, !near);
}

void LodAutoVisible::SetShowObjectVisible(bool visible) {
  lod_auto_visible::SetGroupActive(_shownObjectGroup, visible);
}

}  // namespace orvessa
