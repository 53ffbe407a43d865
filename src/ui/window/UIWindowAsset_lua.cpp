#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

void RegisterUIWindowAsset(lua::LuaState& state) {
  // A marker: its one member is the constructor; the rest comes from Behaviour.
  lua::ClassBinder<UIWindowAsset>(state, "UIWindowAsset")
      .Static("New", lua::ComponentConstructor<UIWindowAsset>());
}

}  // namespace orvessa
