#include "overlays/OverlaysSubsystem.h"
#include "overlays/SelfBillboardComp.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSelfBillboardComp(lua::LuaState& state) {
  using B = SelfBillboardComp;
  lua::ClassBinder<B>(state, "SelfBillboardComp")
      .Static("New", lua::ComponentConstructor<B>())
      .Method("Reset", &B::Reset);
}

}  // namespace orvessa
