/*
 * Publishes the static functions of the loading screen to Lua, so scripts drive scene loading and
 * progress without holding the component. Most entries bind the C++ function directly. The ones
 * written as lambdas convert a script value first: loaders go through ScriptLoaderOf, and the
 * callback of DoSceneLoader becomes a C++ delegate.
 */
#include <memory>

#include "flow/FlowSubsystem.h"
#include "flow/loading/Loading.h"
#include "flow/loading/ScriptLoaders.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/loaders/SceneLoader.h"

namespace orvessa {

// Scene loaders come back as SceneLoader objects; callbacks are Lua functions.
void RegisterLoading(lua::LuaState& state) {
  // The screen fields are given a getter and no setter. IsSceneLoading has both, and they work on
  // the C++ static itself, so there is one value behind every script that uses it.
  lua::ClassBinder<Loading>(state, "Loading")
      // The screen itself, set by its first tick: read-only for scripts.
      .StaticField("_instance", [] { return Loading::Instance(); })
      .StaticField("Instance", [] { return Loading::Instance(); })
      .StaticField(
          "IsSceneLoading", [] { return Loading::IsSceneLoading; },
          [](int value) { Loading::IsSceneLoading = value; })
      .Static("GetLoadingProgress", &Loading::GetLoadingProgress)
      .Static("IsLoaderEmpty", &Loading::IsLoaderEmpty)
      .Static("SetFinished", &Loading::SetFinished)
      .Static("AddLoader",
              [](const lua::Value& loader) { Loading::AddLoader(ScriptLoaderOf(loader)); })
      .Static(
          "AddLoaderBackground",
          [](const lua::Value& loader) { Loading::AddLoaderBackground(ScriptLoaderOf(loader)); })
      .Static("SetProgressAction", &Loading::SetProgressAction)
      .Static("LoadMainScene", &Loading::LoadMainScene)
      .Static("ActiveScene", &Loading::ActiveScene)
      .Static("DoSceneLoader",
              [](const std::string& sceneName, const lua::LuaFunction& callback) {
                // DoSceneLoader takes a std::function, so the Lua function is wrapped in one that
                // passes the bool on; NewSceneLoader takes the Lua function as it is.
                return Loading::DoSceneLoader(sceneName, lua::ToDelegate<void(bool)>(callback));
              })
      .Static("NewSceneLoader", &Loading::NewSceneLoader)
      .Static("ShowFirstScene", &Loading::ShowFirstScene)
      .Static("UnLoadLoadingScene", &Loading::UnLoadLoadingScene)
      .Static("UnLoadFirstScene", &Loading::UnLoadFirstScene)
      .Static("UnLoadScene", &Loading::UnLoadScene)
      .Static("IsSceneLoaded", &Loading::IsSceneLoaded)
      .Static("ActiveCamera", &Loading::ActiveCamera)
      .Static("CurrentSceneBGM", &Loading::CurrentSceneBGM)
      .Static("UnloadUnuseAesset", &Loading::UnloadUnuseAesset)
      .Static("WaitNextFrame", &Loading::WaitNextFrame);
}

}  // namespace orvessa
