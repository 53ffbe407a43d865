/*
 * Lets Lua create the text sizer, set its width limits and size a text with new content.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Text.h"
#include "ui/UiSubsystem.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/TextSetting.h"

namespace orvessa {

void RegisterTextSetting(lua::LuaState& state) {
  lua::ClassBinder<TextSetting> binder(state, "TextSetting");
  binder.Static("New", lua::ComponentConstructor<TextSetting>());
  // The limits are read inside SetTextSize, so they have to be set before the call they are meant
  // for.
  BindField(binder, "textSizeMinWidth", &TextSetting::textSizeMinWidth);
  BindField(binder, "textSizeMaxWidth", &TextSetting::textSizeMaxWidth);
  binder.Method("SetTextSize", &TextSetting::SetTextSize);
}

}  // namespace orvessa
