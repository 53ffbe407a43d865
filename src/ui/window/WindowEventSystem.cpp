/*
 * Builds the scene object that feeds pointer input to the interface and returns its event system.
 */
#include "ui/window/WindowEventSystem.h"

#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/EventSystem.h"

namespace orvessa {

engine::ui::EventSystem* CreateWindowEventSystem(bool forceModuleActive) {
  engine::SceneObject* object = engine::SceneObject::Create("EventSystem");
  auto* eventSystem = object->AddComponent<engine::ui::EventSystem>();
  auto* input = object->AddComponent<engine::ui::PointerInputModule>();
  // Without the request the module's own setting is left as it is, not switched off.
  if (forceModuleActive) input->SetForceModuleActive(true);
  engine::SceneManager::KeepAcrossSceneLoads(object);
  return eventSystem;
}

}  // namespace orvessa
