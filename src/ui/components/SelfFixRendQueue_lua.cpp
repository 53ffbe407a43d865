#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/SelfFixRendQueue.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterSelfFixRendQueue(lua::LuaState& state) {
  using Fix = SelfFixRendQueue;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Fix> binder(state, "SelfFixRendQueue");
  BindField(binder, "renderQueue", &Fix::renderQueue);
  BindField(binder, "source", &Fix::source);
  BindField(binder, "updateTime", &Fix::updateTime);
  binder
      .Static("New", lua::ComponentConstructor<Fix>())
      // An array of the present renderers, a copy at each read; assigning an array replaces the
      // list (an entry that is not a renderer is an error).
      .Property(
          "targets", [owner](const Fix& fix) { return TableOf(*owner, fix.targets); },
          [](Fix& fix, const lua::LuaTable& list) {
            fix.targets = RefsOf<engine::Renderer>(list, "SelfFixRendQueue.targets");
          })
      .Method("SetSource", &Fix::SetSource);
}

}  // namespace orvessa
