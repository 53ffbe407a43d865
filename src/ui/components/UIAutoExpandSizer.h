#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// A panel that grows with the marked children of `targetParent`: a frame after it is enabled
// its height becomes the number of active targets of its group (all of them for group 0)
// times `cellSize`; its width stays. Sizers and targets meet by `groupId`.
class UIAutoExpandSizer : public engine::Behaviour {
  ENGINE_COMPONENT(UIAutoExpandSizer)

 public:
  engine::Ref<engine::SceneObject> targetParent;
  int32_t groupId = 0;
  int32_t cellSize = 250;
  // Set when enabled; the next tick refreshes once and clears it.
  bool needRefresh = false;

 protected:
  void OnEnable() override;
  void OnTick() override;

 private:
  void Refresh();
};

}  // namespace orvessa
