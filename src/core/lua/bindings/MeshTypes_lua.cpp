// Script bindings of the engine's run-time meshes.

#include <optional>
#include <string>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/render/Mesh.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using engine::Mesh;

void RegisterMesh(lua::LuaState& state) {
  lua::ClassBinder<Mesh>(state, "Mesh")
      // An empty mesh (nil: no name); nil without an object store.
      .Static("New",
              [](std::optional<std::string> name) { return Mesh::Create(name.value_or("")); })
      .Property("Bounds", &Mesh::GetBounds)
      .Method("RecalculateBounds", &Mesh::RecalculateBounds);
}

}  // namespace orvessa
