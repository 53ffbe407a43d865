/*
 * Lets Lua create the touch-passing component and reach its cached drag object; the pointer
 * handlers themselves are not bound here.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UITouchPass.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUITouchPass(lua::LuaState& state) {
  using Pass = UITouchPass;
  lua::ClassBinder<Pass> binder(state, "UITouchPass");
  BindField(binder, "CacheSceneObject", &Pass::CacheSceneObject);
  binder.Static("New", lua::ComponentConstructor<Pass>());
}

}  // namespace orvessa
