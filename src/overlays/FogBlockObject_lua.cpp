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
      .Property(
          "mainObject", [](const B& b) { return b.mainObject.Get(); },
          [](B& b, engine::SceneObject* o) { b.mainObject = engine::Ref<engine::SceneObject>(o); })
      .Property(
          "mesh", [](const B& b) { return b.mesh.Get(); },
          [](B& b, engine::MeshRenderer* m) { b.mesh = engine::Ref<engine::MeshRenderer>(m); })
      .Property(
          "shadowObject", [](const B& b) { return b.shadowObject.Get(); },
          [](B& b, engine::SceneObject* o) {
            b.shadowObject = engine::Ref<engine::SceneObject>(o);
          });
}

}  // namespace orvessa
