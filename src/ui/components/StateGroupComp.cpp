#include "ui/components/StateGroupComp.h"

#include <cstddef>
#include <memory>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/FieldBinding.h"

namespace orvessa {

const engine::TypeInfo& StateGroupComp::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("StateGroupComp", &StateChangeBaseComp::StaticType(),
                          [] { return std::make_unique<StateGroupComp>(); });
    info.AddField(engine::MakeField("items", &StateGroupComp::items))
        .AddField(engine::MakeField("changeOnDisabled", &StateGroupComp::changeOnDisabled));
    return info;
  }();
  return type;
}

template <class Tell>
void StateGroupComp::Forward(Tell&& tell) {
  if (forwarding_) return;
  forwarding_ = true;
  // By index: an item taking the state may change the list.
  for (size_t i = 0; i < items.size(); ++i) {
    StateChangeBaseComp* item = items[i].Get();
    if (!item) continue;
    const engine::SceneObject* owner = item->GetSceneObject();
    if (changeOnDisabled || (owner && owner->ActiveInHierarchy() && item->IsEnabled())) {
      tell(*item);
    }
  }
  forwarding_ = false;
}

void StateGroupComp::ChangeState(int32_t state) {
  Forward([state](StateChangeBaseComp& item) { item.ChangeState(state); });
}

void StateGroupComp::ChangeStateByCtrl(int32_t state, int32_t ctrlId) {
  Forward([state, ctrlId](StateChangeBaseComp& item) { item.ChangeStateByCtrl(state, ctrlId); });
}

}  // namespace orvessa
