/*
 * Holds small process-level helpers for scripts: a pointer width test, the newline text, keeping a
 * named object across scene loads, and quitting.
 */
#include <string>

#include "core/entry/FlowHook.h"
#include "core/helper/Log.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa {

bool KEGUITools::IsAndroid64bit() {
  // Only the pointer size is tested, not the platform: any 64-bit build gives 8 == 8 and true, a
  // 32-bit one 4 == 8 and false.
  return sizeof(void*) == 8;
}

std::string KEGUITools::NewLine() {
  return "\n";
}

void KEGUITools::DontDestroyWindow(const std::string& objectName) {
  engine::SceneObject* object = engine::SceneObject::Find(objectName);
  if (!object) {
    Log::Info("DontDestroyWindow: no object named '{0}'", objectName);
    return;
  }
  engine::SceneManager::KeepAcrossSceneLoads(object);
}

void KEGUITools::QuitGame() {
  // Without a flow hook nothing is asked to quit, yet the line below is still logged.
  if (FlowHook* flows = FlowHook::For("KEGUITools.QuitGame")) flows->Quit();
  Log::Info("==== Quit ====");
}

}  // namespace orvessa
