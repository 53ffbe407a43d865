/*
 * Switches two groups of scene objects against each other by level of detail: level 0 activates
 * _shownObjectGroup and deactivates _hidedObjectGroup, level 1 does the reverse. UpdateLod applies
 * this when the level has changed, while OnStart and OnEnable can apply it regardless of a change.
 */
#include "overlays/LodAutoVisible.h"

#include <memory>

#include "camera/SightManager.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

namespace {

void SetGroupActive(const std::vector<engine::Ref<engine::SceneObject>>& group, bool active) {
  for (const engine::Ref<engine::SceneObject>& member : group) {
    if (engine::SceneObject* object = member.Get()) object->SetActive(active);
  }
}

}  // namespace

const engine::TypeInfo& LodAutoVisible::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("LodAutoVisible", &LodBase::StaticType(),
                          [] { return std::make_unique<LodAutoVisible>(); });
    info.AddField(engine::MakeField("_hidedObjectGroup", &LodAutoVisible::_hidedObjectGroup))
        .AddField(engine::MakeField("_shownObjectGroup", &LodAutoVisible::_shownObjectGroup))
        .AddField(engine::MakeField("_updateOnStart", &LodAutoVisible::_updateOnStart));
    return info;
  }();
  return type;
}

void LodAutoVisible::ApplyLevel() {
  if (!SightManager::Instance()) return;
  const int32_t level = GetCurrentLodLevel();
  // Any other level leaves both groups as they were last set.
  if (level != 0 && level != 1) return;
  SetGroupActive(_hidedObjectGroup, level == 1);
  SetGroupActive(_shownObjectGroup, level == 0);
}

void LodAutoVisible::UpdateLod() {
  if (IsLodChanged()) ApplyLevel();
}

void LodAutoVisible::SetShowObjectVisible(bool visible) {
  // Holds only until ApplyLevel next runs at level 0 or 1, which sets this group again.
  SetGroupActive(_shownObjectGroup, visible);
}

void LodAutoVisible::OnStart() {
  LodBase::OnStart();
  if (_updateOnStart) ApplyLevel();
  _inited = true;
}

void LodAutoVisible::OnEnable() {
  // Before OnStart has run, _inited is false and enabling changes nothing; OnStart makes the first
  // application itself.
  if (_updateOnStart && _inited) ApplyLevel();
}

}  // namespace orvessa
