/*
 * Gives Lua the toggle and slider coupling: its references, its constructor and the slider
 * callback.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIToggleBounder.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIToggleBounder(lua::LuaState& state) {
  using Bounder = UIToggleBounder;
  lua::ClassBinder<Bounder> binder(state, "UIToggleBounder");
  BindField(binder, "slider", &Bounder::slider);
  BindField(binder, "switchTarget", &Bounder::switchTarget);
  BindField(binder, "spriteOn", &Bounder::spriteOn);
  BindField(binder, "spriteOff", &Bounder::spriteOff);
  BindField(binder, "toggle", &Bounder::toggle);
  // onToggleChange reads like a field but runs code: a read asks the slider for its interactable
  // flag, and an assignment also sends the message and swaps the sprite.
  binder.Static("New", lua::ComponentConstructor<Bounder>())
      .Property("onToggleChange", &Bounder::onToggleChange, &Bounder::SetonToggleChange)
      .Method("OnSliderValueChanged", &Bounder::OnSliderValueChanged);
}

}  // namespace orvessa
