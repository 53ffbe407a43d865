#include <memory>
#include <string>

#include "overlays/FogBlockObject.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A block record is a plain object the script holds: FogBlockObject.New(), then
// block:Create("FogBlock", "", pos, parent); its three parts read and write as values.
void RegisterFogBlockObject(lua::LuaState& state) {
  lua::SharedClassBinder<FogBlockObject>(state, "FogBlockObject")
      .Static("New", [] { return std::make_shared<FogBlockObject>(); })
      .Property(
          "mainObject", [](const FogBlockObject& b) { return b.mainObject.Get(); },
          [](FogBlockObject& b, engine::SceneObject* o) { b.mainObject = o; })
      .Property(
          "mesh", [](const FogBlockObject& b) { return b.mesh.Get(); },
          [](FogBlockObject& b, engine::MeshRenderer* r) { b.mesh = r; })
      .Property(
          "shadowObject", [](const FogBlockObject& b) { return b.shadowObject.Get(); },
          [](FogBlockObject& b, engine::SceneObject* o) { b.shadowObject = o; })
      .Method("Create", &FogBlockObject::Create)
      .Method("ShowShadow", &FogBlockObject::ShowShadow)
      .Method("Destroy", &FogBlockObject::Destroy)
      .Method("UpdateSliding", &FogBlockObject::UpdateSliding);
}

}  // namespace orvessa
