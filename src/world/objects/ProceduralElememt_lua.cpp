#include <cstdint>
#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralElememt.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// Elements on the map come from WorldObjectPool.SpawnElememt; one made with New belongs to no
// map. An element has the members of every scripted streamed object (ProceduralLua) and its
// own (BindProceduralElememtMembers, which the map creatures share).
void RegisterProceduralElememt(lua::LuaState& state) {
  using Elem = ProceduralElememt;
  procedural_family::JoinProceduralFamily<Elem>();
  lua::SharedClassBinder<Elem> binder(state, "ProceduralElememt");
  procedural_bindings::BindProceduralElememtMembers(binder);
  binder
      .Static(
          "New", [] { return std::make_shared<Elem>(); },
          [](int32_t x, int32_t z) { return std::make_shared<Elem>(x, z); })
      .StaticField(
          "DestroyDelayTime", [] { return Elem::DestroyDelayTime; },
          [](float seconds) { Elem::DestroyDelayTime = seconds; })
      .StaticField(
          "instanceMax", [] { return Elem::instanceMax; },
          [](int32_t count) { Elem::instanceMax = count; });
}

}  // namespace orvessa
