/*
 * Registers the scripts' two ways to load scenes: SceneLoader as a shared class with the common
 * loader members, and SceneLoadManager with a static function alone.
 */
#include <string>
#include <type_traits>

#include "platform/lua/Delegates.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/SceneLoadManager.h"
#include "resources/loaders/SceneLoader.h"

// Must come before the binder is first used with SceneLoader, so that this specialization is the
// one it sees.
template <>
struct lua::SharedClass<orvessa::SceneLoader> : std::true_type {};

namespace orvessa {

void RegisterSceneLoader(lua::LuaState& state) {
  lua::SharedClassBinder<SceneLoader> binder(state, "SceneLoader");
  BindLoaderMembers(binder)
      .Static("Load", &SceneLoader::Load)
      .Property("SceneName", [](const SceneLoader& loader) { return loader.SceneName(); });
}

void RegisterSceneLoadManager(lua::LuaState& state) {
  // No C++ type is bound, so scripts get the function but no instances.
  lua::ClassBinder<>(state, "SceneLoadManager").Static("LoadScene", &SceneLoadManager::LoadScene);
}

}  // namespace orvessa
