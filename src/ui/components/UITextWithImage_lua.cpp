/*
 * Makes the icon-and-label component available to Lua, so that scripts can create one and reach
 * its image and text through the same names the engine's type description uses.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UITextWithImage.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUITextWithImage(lua::LuaState& state) {
  lua::ClassBinder<UITextWithImage> binder(state, "UITextWithImage");
  BindField(binder, "image", &UITextWithImage::image);
  BindField(binder, "text", &UITextWithImage::text);
  binder.Static("New", lua::ComponentConstructor<UITextWithImage>());
}

}  // namespace orvessa
