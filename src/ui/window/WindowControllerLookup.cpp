/*
 * Finds a window's script controller from an object inside the window by going through the
 * window's asset, whose object also carries the controller.
 */
#include "ui/window/WindowControllerLookup.h"

#include "platform/engine/core/SceneObject.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

LuaUIController* FindWindowLuaController(const engine::SceneObject* object) {
  if (!object) return nullptr;
  const auto* asset = object->GetComponentInParent<UIWindowAsset>(true);
  if (!asset) return nullptr;
  return asset->GetSceneObject()->GetComponent<LuaUIController>();
}

}  // namespace orvessa
