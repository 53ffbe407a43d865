#include "ui/components/UISyncPostionComp.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UISyncPostionComp::StaticType() {
  static const engine::TypeInfo type = [] {
    using Comp = UISyncPostionComp;
    engine::TypeInfo info("UISyncPostionComp", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<Comp>(); });
    info.AddField(engine::MakeField("syncTarget", &Comp::syncTarget))
        .AddField(engine::MakeField("isSyncRectDeltaSize", &Comp::isSyncRectDeltaSize))
        .AddField(engine::MakeField("current", &Comp::current))
        .AddField(engine::MakeField("rectTargetList", &Comp::rectTargetList));
    return info;
  }();
  return type;
}

void UISyncPostionComp::OnTick() {
  if (!syncTarget) return;
  try {
    Follow();
  } catch (const std::exception& error) {
    engine::Debug::LogWarning(std::string(error.what()) + "\n");
    syncTarget = nullptr;
  }
}

void UISyncPostionComp::Follow() {
  if (!isSyncRectDeltaSize) {
    GetTransform()->SetPosition(syncTarget->Position());
    return;
  }
  if (!rectTarget)
    rectTarget = syncTarget->GetSceneObject()->GetComponent<engine::ui::RectTransform>();
  if (!rectMine) rectMine = GetComponent<engine::ui::RectTransform>();
  if (!rectMine || !rectTarget) return;
  const engine::Vector2 size = rectTarget->GetSizeDelta();
  if (size == oldSizeDetla) return;
  oldSizeDetla = size;
  rectMine->SetSizeDelta(size);
}

void UISyncPostionComp::OnDisable() {
  syncTarget = nullptr;
}

void UISyncPostionComp::ChangeTarget(engine::ui::RectTransform* rtsrc) {
  if (!rectMine) rectMine = GetComponent<engine::ui::RectTransform>();
  if (!rtsrc || !rectMine) return;
  rectMine->SetAnchoredPosition(rtsrc->GetAnchoredPosition());
  for (size_t i = 0; i < rectTargetList.size(); ++i) {
    if (rectTargetList[i].Get() == rtsrc) {
      current = static_cast<int32_t>(i);
      return;
    }
  }
}

void UISyncPostionComp::SetSelection(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rectTargetList.size()) return;
  ChangeTarget(rectTargetList[static_cast<size_t>(index)].Get());
  current = index;
}

}  // namespace orvessa
