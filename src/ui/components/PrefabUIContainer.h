#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"

namespace orvessa {

// The placeholder that shows one template instance inside a window: the wanted template
// path, whether it loads asynchronously, and whether it drops its instance when disabled.
// Only these settings stand so far; the loading itself comes with the template toolkit.
class PrefabUIContainer : public engine::Behaviour {
  ENGINE_COMPONENT(PrefabUIContainer)

 public:
  // Scene fields of the same names.
  std::string prefab;
  bool useAsync = false;
  bool isCleanOnDisable = false;

  void SetCleanOnDisable(bool flag) { isCleanOnDisable = flag; }
  // Drops the loaded instance. No instance is loaded until the loading exists, so there is
  // nothing to drop yet.
  virtual void ClearChildren() {}
};

// The placeholder that loads a sprite-carrier template and shows the carrier's sprite; it
// names itself as the carrier's owner. Only the type stands so far.
class UIImageRepalcePrefab : public PrefabUIContainer {
  ENGINE_COMPONENT(UIImageRepalcePrefab)
};

}  // namespace orvessa
