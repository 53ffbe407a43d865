#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

// The component on the root object of every window template: it tells where a window begins.
// Paths of a window's parts are written from just below it (KEGUITools::GetHierarchyUI).
// Scene field "modelArray": the roots of the 3D models the window shows (an array of
// transform references). The window's other settings (flag words, script folder, callbacks)
// join it with the window manager.
class UIWindowAsset : public engine::Behaviour {
  ENGINE_COMPONENT(UIWindowAsset)

 public:
  std::vector<engine::Ref<engine::Transform>> modelArray;

  // The window shows models: modelArray is not empty.
  bool HasModel() const { return !modelArray.empty(); }
};

}  // namespace orvessa
