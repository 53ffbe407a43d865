/*
 * Binds UIImageFitBySprite to Lua. After writing `offsetPos` or `imageScale`, a script calls
 * OffsetBySpritePivot to apply them at once; otherwise they wait for the next change of sprite
 * name.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIImageFitBySprite.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIImageFitBySprite(lua::LuaState& state) {
  lua::ClassBinder<UIImageFitBySprite> binder(state, "UIImageFitBySprite");
  BindField(binder, "offsetPos", &UIImageFitBySprite::offsetPos);
  BindField(binder, "imageScale", &UIImageFitBySprite::imageScale);
  binder.Static("New", lua::ComponentConstructor<UIImageFitBySprite>())
      .Method("OffsetBySpritePivot", &UIImageFitBySprite::OffsetBySpritePivot);
}

}  // namespace orvessa
