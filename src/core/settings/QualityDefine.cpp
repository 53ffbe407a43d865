/*
 * Switches a component's detail objects, or its state items, to match the current quality.
 * OnEnable and MarkAllActiveDirty only set updateDirty; the next OnLateTick clears it and calls
 * Evaluate, so several marks before one tick cost a single evaluation. The static enabled_ list,
 * kept by OnEnable and OnDisable, is how MarkAllActiveDirty reaches the components.
 */
#include "core/settings/QualityDefine.h"

#include <algorithm>
#include <memory>

#include "core/settings/QualityManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"
#include "ui/components/StateChangeBaseComp.h"

namespace orvessa {

namespace {

// Switches each present object to `active` when its own state differs.
void SetAllActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
  for (const engine::Ref<engine::SceneObject>& object : objects) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
  }
}

}  // namespace

const engine::TypeInfo& QualityDefine::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("QualityDefine", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<QualityDefine>(); });
    info.AddField(engine::MakeField("level", &QualityDefine::level))
        .AddField(engine::MakeField("hides", &QualityDefine::hides))
        .AddField(engine::MakeField("shows", &QualityDefine::shows))
        .AddField(engine::MakeField("updateDirty", &QualityDefine::updateDirty))
        .AddField(engine::MakeField("isInScene", &QualityDefine::isInScene))
        .AddField(engine::MakeField("stateItems", &QualityDefine::stateItems))
        .AddField(engine::MakeField("useStateMode", &QualityDefine::useStateMode));
    return info;
  }();
  return type;
}

void QualityDefine::ChangeState(int32_t state) {
  for (const engine::Ref<StateChangeBaseComp>& item : stateItems) {
    if (item) item->ChangeState(state);
  }
}

void QualityDefine::MarkAllActiveDirty() {
  // Expired references go first, because the loop below dereferences the remaining ones unchecked.
  std::erase_if(enabled_, [](const engine::Ref<QualityDefine>& define) { return !define; });
  for (const engine::Ref<QualityDefine>& define : enabled_) define->updateDirty = true;
}

void QualityDefine::OnEnable() {
  updateDirty = true;
  // Overwrites whatever value was loaded or assigned before the enable.
  useStateMode = !stateItems.empty();
  enabled_.emplace_back(this);
}

void QualityDefine::OnDisable() {
  updateDirty = false;
  std::erase_if(enabled_, [this](const engine::Ref<QualityDefine>& define) {
    return !define || define.Get() == this;
  });
}

void QualityDefine::OnLateTick() {
  if (!updateDirty) return;
  // Cleared before Evaluate, so a mark set during the evaluation survives until the next tick.
  updateDirty = false;
  Evaluate();
}

void QualityDefine::Evaluate() {
  // State mode returns early, leaving hides and shows untouched.
  if (useStateMode) {
    ChangeState(QualityManager::Level());
    return;
  }
  // With level 1, detail 1 activates hides and deactivates shows, detail 2 does the reverse, and
  // detail 0 changes neither.
  const int32_t detail = isInScene ? QualityManager::SceneDetail() : QualityManager::EffectDetail();
  if (detail == level) {
    SetAllActive(hides, true);
    SetAllActive(shows, false);
  } else if (detail > level) {
    SetAllActive(hides, false);
    SetAllActive(shows, true);
  }
}

}  // namespace orvessa
