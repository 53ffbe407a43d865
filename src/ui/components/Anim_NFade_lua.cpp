/*
 * Exposes Anim_NFade to Lua with a New constructor, its three public fields and two lower-case
 * properties.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NFade.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NFade(lua::LuaState& state) {
  using Fade = Anim_NFade;
  lua::ClassBinder<Fade> binder(state, "Anim_NFade");
  binder.Static("New", lua::ComponentConstructor<Fade>());
  BindField(binder, "StartValue", &Fade::StartValue);
  BindField(binder, "EndValue", &Fade::EndValue);
  BindField(binder, "JustOutline", &Fade::JustOutline);
  // These reach the same two floats as StartValue and EndValue: after a script sets startValue to
  // 0.5, StartValue reads 0.5 as well.
  binder
      .Property("startValue", &Fade::startValue,
                [](Fade& c, float alpha) { c.SetstartValue(alpha); })
      .Property("endValue", &Fade::endValue, [](Fade& c, float alpha) { c.SetendValue(alpha); });
}

}  // namespace orvessa
