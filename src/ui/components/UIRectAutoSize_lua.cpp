#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIRectAutoSize.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIRectAutoSize(lua::LuaState& state) {
  lua::ClassBinder<UIRectAutoSize> binder(state, "UIRectAutoSize");
  binder.Static("New", lua::ComponentConstructor<UIRectAutoSize>())
      .Method("SetRefreshFlag", &UIRectAutoSize::SetRefreshFlag)
      .Method("IsRefreshPending", &UIRectAutoSize::IsRefreshPending);
}

}  // namespace orvessa
