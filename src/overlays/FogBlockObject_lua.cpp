/*
 * Binds the fog block records for scripts, which can read and replace the parts and call the same
 * operations as the fog manager. No "New" is registered here, unlike for the component classes.
 */
#include "overlays/FogBlockObject.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// The fog manager's block records (FogMgr.Instance:CreateFogBlock(x, z, hasShadow) gives one);
// their three parts read and write as values.
void RegisterFogBlockObject(lua::LuaState& state) {
  // Each setter replaces one reference and nothing else: writing mainObject leaves mesh and
  // shadowObject as they were, and the former object is not released, which is the work of
  // Destroy.
  lua::ClassBinder<FogBlockObject>(state, "FogBlockObject")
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
