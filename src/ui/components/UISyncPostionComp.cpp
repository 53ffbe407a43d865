#include "ui/components/UISyncPostionComp.h"

#include <memory>

namespace orvessa {

const engine::TypeInfo& UISyncPostionComp::StaticType() {
  static const engine::TypeInfo type("UISyncPostionComp", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<UISyncPostionComp>(); });
  return type;
}

void UISyncPostionComp::SetSelection(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rectTargetList.size()) return;
  const engine::ui::RectTransform* entry = rectTargetList[static_cast<size_t>(index)].Get();
  syncTarget = entry ? entry->GetTransform() : nullptr;
  current = index;
}

}  // namespace orvessa
