/*
 * Lets Lua create its own loader tracker, hand it loaders and poll it for progress.
 */
#include <memory>
#include <type_traits>

#include "flow/FlowSubsystem.h"
#include "flow/loading/LoadingManager.h"
#include "flow/loading/ScriptLoaders.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::LoadingManager> : std::true_type {};

namespace orvessa {

// A tracker of its own (the loading screen keeps one); loaders of any class.
void RegisterLoadingManager(lua::LuaState& state) {
  lua::SharedClassBinder<LoadingManager>(state, "LoadingManager")
      .Static("New", [] { return std::make_shared<LoadingManager>(); })
      .Method("AddLoader",
              [](LoadingManager& manager, const lua::Value& loader) {
                // A value of no listed loader class arrives as null, which AddLoader refuses with
                // a warning, so GetProgress can dereference every entry it holds.
                manager.AddLoader(ScriptLoaderOf(loader));
              })
      .Method("ClearLoader", &LoadingManager::ClearLoader)
      .Method("IsEmpty", &LoadingManager::IsEmpty)
      .Method("GetProgress", &LoadingManager::GetProgress);
}

}  // namespace orvessa
