/*
 * Binds UIImageFlip to Lua with its two switches as fields. ModifyMesh reads them when it runs, so
 * an assignment shows in the next mesh built.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIImageFlip.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImageFlip(lua::LuaState& state) {
  lua::ClassBinder<UIImageFlip> binder(state, "UIImageFlip");
  BindField(binder, "_flipHorizontal", &UIImageFlip::_flipHorizontal);
  BindField(binder, "_flipVertical", &UIImageFlip::_flipVertical);
  binder.Static("New", lua::ComponentConstructor<UIImageFlip>());
}

}  // namespace orvessa
