#include <functional>

#include "marches/IUnitMovingHandler.h"
#include "marches/MapBiologyBindings.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A listener made on the engine side reaches the scripts as an IUnitMovingHandler; the world's
// light creatures keep their own class (ProceduralCreature) with the same three members.
void RegisterIUnitMovingHandler(lua::LuaState& state) {
  using Handler = IUnitMovingHandler;
  lua::SharedClassBinder<Handler>(state, "IUnitMovingHandler")
      .Method("Init", [](Handler& self,
                         const std::function<void()>& removeAction) { self.Init(removeAction); })
      .Method("OnAgentMoving",
              [](Handler& self, const engine::Vector3& worldPos) { self.OnAgentMoving(worldPos); })
      .Method("OnRelease", [](Handler& self) { self.OnRelease(); });
}

}  // namespace orvessa
