/*
 * Binds UIImageHelper to Lua: SetSprite takes the sprite's name, and `attachImage` is bound with a
 * getter alone, so scripts cannot replace the image.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/UIImageHelper.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImageHelper(lua::LuaState& state) {
  lua::ClassBinder<UIImageHelper> binder(state, "UIImageHelper");
  binder.Method("SetSprite", &UIImageHelper::SetSprite)
      .Property("attachImage", &UIImageHelper::attachImage);
  binder.Static("New", lua::ComponentConstructor<UIImageHelper>());
}

}  // namespace orvessa
