#pragma once

#include "ui/components/PrefabUIContainer.h"

namespace orvessa {

// A template container that lays its instance over its own rectangle: the instance takes the
// container's size and world position, and a sprite-sheet fixer on it fits itself again.
class UIImagePrefab : public PrefabUIContainer {
  ENGINE_COMPONENT(UIImagePrefab)

 public:
  // Nothing with holdPos; otherwise the instance's rectangle takes the container's size delta
  // and world position, and its UISheetFixer notes that box afresh and refits.
  void OnPrefabInited(engine::SceneObject* instance) override;
};

}  // namespace orvessa
