#include "ui/components/UISheetFixerOwner.h"

#include <memory>

#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& UISheetFixerOwner::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UISheetFixerOwner", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<UISheetFixerOwner>(); });
    info.AddField(engine::MakeField("currrentState", &UISheetFixerOwner::currrentState));
    return info;
  }();
  return type;
}

void UISheetFixerOwner::ChangeState(int32_t state) {
  currrentState = state;
}

bool UISheetFixerOwner::IsUseCustomPos() const {
  return currrentState == 1;
}

}  // namespace orvessa
