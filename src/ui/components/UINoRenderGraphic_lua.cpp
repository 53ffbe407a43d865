/*
 * Registers the invisible graphic with Lua; beyond the constructor it adds no members of its own.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UINoRenderGraphic.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUINoRenderGraphic(lua::LuaState& state) {
  lua::ClassBinder<UINoRenderGraphic>(state, "UINoRenderGraphic")
      .Static("New", lua::ComponentConstructor<UINoRenderGraphic>());
}

}  // namespace orvessa
