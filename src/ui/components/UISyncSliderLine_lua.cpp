/*
 * Registers the line component with Lua, together with the LineLerpMode names that scripts use for
 * its lerpMode field.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UISyncSliderLine.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUISyncSliderLine(lua::LuaState& state) {
  using Line = UISyncSliderLine;
  lua::BindEnum<LineLerpMode>(
      state, "LineLerpMode",
      {{"Circle", LineLerpMode::Circle}, {"Diamond", LineLerpMode::Diamond}});
  lua::ClassBinder<Line> binder(state, "UISyncSliderLine");
  BindField(binder, "slider", &Line::slider);
  BindField(binder, "rect", &Line::rect);
  BindField(binder, "lastSlider", &Line::lastSlider);
  // OnTick recomputes the width only when the slider's value differs from lastSlider, so a new
  // maxSize or lerpMode shows at the next slider change.
  BindField(binder, "maxSize", &Line::maxSize);
  BindField(binder, "lerpMode", &Line::lerpMode);
  binder.Static("New", lua::ComponentConstructor<Line>());
}

}  // namespace orvessa
