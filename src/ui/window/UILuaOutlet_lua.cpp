#include <string>

#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {

void RegisterUILuaOutlet(lua::LuaState& state) {
  // Scripts name the component's kind by its type name, as in GetComponent; a name the
  // registry does not know finds nothing.
  lua::ClassBinder<UILuaOutlet>(state, "UILuaOutlet")
      .Method("GetBindComponent",
              [](const UILuaOutlet& outlet, const std::string& name,
                 const std::string& typeName) -> engine::Component* {
                const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
                return type ? outlet.GetBindComponent(name, *type) : nullptr;
              });
}

}  // namespace orvessa
