#include <memory>

#include "overlays/FogBlockObject.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterFogBlockObject(lua::LuaState& state) {
  using B = FogBlockObject;
  lua::ClassBinder<B>(state, "FogBlockObject")
      .Method("Create", &B::Create)
      .Method("ShowShadow", &B::ShowShadow)
      .Method("Destroy", &B::Destroy)
      .Method("UpdateSliding", &B::UpdateSliding)
      .Property("mainObject", [](const B& b) { return b.mainObject.Get(); })
      .Property("mesh", [](const B& b) { return b.mesh.Get(); })
      .Property("shadowObject", [](const B& b) { return b.shadowObject.Get(); });
}

}  // namespace orvessa
