/*
 * Gives Lua the offset, its design width and the layout element as plain fields. GetOffsetPos
 * computes its result from them on every call, so a write shows in the next call.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UILayoutOffset.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUILayoutOffset(lua::LuaState& state) {
  lua::ClassBinder<UILayoutOffset> binder(state, "UILayoutOffset");
  BindField(binder, "offsetPos", &UILayoutOffset::offsetPos);
  BindField(binder, "layoutMain", &UILayoutOffset::layoutMain);
  BindField(binder, "ogrinWidth", &UILayoutOffset::ogrinWidth);
  binder.Static("New", lua::ComponentConstructor<UILayoutOffset>())
      .Method("GetOffsetPos", &UILayoutOffset::GetOffsetPos);
}

}  // namespace orvessa
