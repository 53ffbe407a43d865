#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIPopupLayout.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIPopupLayout(lua::LuaState& state) {
  lua::ClassBinder<UIPopupLayout> binder(state, "UIPopupLayout");
  BindField(binder, "_followNode", &UIPopupLayout::_followNode);
  BindField(binder, "_offsetX", &UIPopupLayout::_offsetX);
  BindField(binder, "_offsetY", &UIPopupLayout::_offsetY);
  binder.Static("New", lua::ComponentConstructor<UIPopupLayout>())
      .Method("Refresh", &UIPopupLayout::Refresh);
}

}  // namespace orvessa
