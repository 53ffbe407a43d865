/*
 * Binds Anim_TextInput for Lua scripts, which can set up the text and its timing and ask how long
 * the typing takes.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_TextInput.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_TextInput(lua::LuaState& state) {
  using Input = Anim_TextInput;
  lua::ClassBinder<Input> binder(state, "Anim_TextInput");
  binder.Static("New", lua::ComponentConstructor<Input>());
  BindField(binder, "label", &Input::label);
  BindField(binder, "contentText", &Input::contentText);
  BindField(binder, "interval", &Input::interval);
  BindField(binder, "clearText", &Input::clearText);
  BindField(binder, "hiddenText", &Input::hiddenText);
  BindField(binder, "catchLastAdd", &Input::catchLastAdd);
  // GetDuration belongs before the play is built: afterwards contentText may be shortened, and
  // after completion it is empty and gives 0.
  binder.Method("SetContentText", &Input::SetContentText)
      .Method("GetDuration", &Input::GetDuration);
}

}  // namespace orvessa
