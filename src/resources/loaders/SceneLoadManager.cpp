/*
 * Turns a script's scene request into a SceneLoader load, mapping the flag to a loader mode.
 */
#include "resources/loaders/SceneLoadManager.h"

#include "platform/lua/Value.h"
#include "resources/loaders/SceneLoader.h"

namespace orvessa {

void SceneLoadManager::LoadScene(const std::string& url, const lua::LuaFunction& loadcallback,
                                 bool loadAsync) {
  // LuaFunction::Call reports a script error itself and never throws.
  SceneLoader::SceneCallback callback;
  if (!loadcallback.IsEmpty()) {
    // The function is captured by copy because the load may finish after this call has returned.
    callback = [loadcallback](bool isOk) { loadcallback.Call({lua::Value(isOk)}); };
  }
  SceneLoader::Load(url, callback, loadAsync ? LoaderMode::Async : LoaderMode::Sync);
}

}  // namespace orvessa
