/*
 * Opens the sizer's settings to Lua. Refresh is not bound, so a script that changed the targets
 * sets needRefresh to true and the next tick of the component recounts.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIAutoExpandSizer.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIAutoExpandSizer(lua::LuaState& state) {
  lua::ClassBinder<UIAutoExpandSizer> binder(state, "UIAutoExpandSizer");
  BindField(binder, "targetParent", &UIAutoExpandSizer::targetParent);
  BindField(binder, "groupId", &UIAutoExpandSizer::groupId);
  BindField(binder, "cellSize", &UIAutoExpandSizer::cellSize);
  BindField(binder, "needRefresh", &UIAutoExpandSizer::needRefresh);
  binder.Static("New", lua::ComponentConstructor<UIAutoExpandSizer>());
}

}  // namespace orvessa
