/*
 * Binds the component to Lua. The offset has no property of its own: scripts set it through
 * SetPos, which also raises the flag that gets it applied without a yaw change.
 */
#include "overlays/OverlaysSubsystem.h"
#include "overlays/SelfBillboardComp.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterSelfBillboardComp(lua::LuaState& state) {
  using B = SelfBillboardComp;
  lua::ClassBinder<B>(state, "SelfBillboardComp")
      .Static("New", lua::ComponentConstructor<B>())
      .Static("NormalizeAngle360", &B::NormalizeAngle360)
      .Method("SetPos", &B::SetPos)
      .Method("Reset", &B::Reset)
      .Property(
          "selfRot", [](const B& self) { return self.selfRot; },
          [](B& self, const engine::Vector3& rotation) { self.selfRot = rotation; });
}

}  // namespace orvessa
