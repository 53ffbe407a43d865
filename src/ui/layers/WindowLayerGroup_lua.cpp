#include <vector>

#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/Ref.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/layers/WindowLayerCtrl.h"
#include "ui/layers/WindowLayerGroup.h"

namespace orvessa {

void RegisterWindowLayerGroup(lua::LuaState& state) {
  using Group = WindowLayerGroup;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Group>(state, "WindowLayerGroup")
      .Static("New", lua::ComponentConstructor<Group>())
      .Property("ActiveLayer", &Group::ActiveLayer, &Group::SetActiveLayer)
      .Method("Regsiter", &Group::Regsiter)
      .Method("UnRegsiter", &Group::UnRegsiter)
      // A new array of the live members at each read.
      .Method("controllers", [owner](const Group& group) {
        std::vector<engine::Ref<WindowLayerCtrl>> members;
        for (WindowLayerCtrl* ctrl : group.controllers()) members.emplace_back(ctrl);
        return TableOf(*owner, members);
      });
}

}  // namespace orvessa
