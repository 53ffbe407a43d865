#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/NpcController.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

// The hand-placed NPC animator: `container` reads and writes as a value; StartId() is the
// controller's start number, NpcController.MaxStartId() the next one to give.
void RegisterNpcController(lua::LuaState& state) {
  lua::ClassBinder<NpcController>(state, "NpcController")
      .Static("New", lua::ComponentConstructor<NpcController>())
      .Static("MaxStartId", &NpcController::MaxStartId)
      .Property(
          "container", [](const NpcController& c) { return c.container.Get(); },
          [](NpcController& c, NpcContainer* container) {
            c.container = engine::Ref<NpcContainer>(container);
          })
      .Method("UpdateState", &NpcController::UpdateState)
      .Method("StartId", &NpcController::StartId);
}

}  // namespace orvessa
