#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/cache/KAsyncManager.h"

namespace orvessa {

// KAsyncManager.Instance (nil while quitting), manager:AddMainThreadCallback(fn) runs fn at
// the manager's next tick, manager:StopAllThreads().
void RegisterKAsyncManager(lua::LuaState& state) {
  lua::ClassBinder<KAsyncManager>(state, "KAsyncManager")
      .StaticField("Instance", [] { return KAsyncManager::Instance(); })
      .Method("AddMainThreadCallback",
              [](KAsyncManager& self, const lua::LuaFunction& callback) {
                self.AddMainThreadCallback(lua::ToAction(callback));
              })
      .Method("StopAllThreads", &KAsyncManager::StopAllThreads);
}

}  // namespace orvessa
