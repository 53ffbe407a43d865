/*
 * Exposes Anim_NFadeCanvasGroup to Lua with a New constructor and its four public fields, bound by
 * member pointer under their C++ names, so scripts can set up the fade before they play it.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NFadeCanvasGroup.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NFadeCanvasGroup(lua::LuaState& state) {
  using Fade = Anim_NFadeCanvasGroup;
  lua::ClassBinder<Fade> binder(state, "Anim_NFadeCanvasGroup");
  binder.Static("New", lua::ComponentConstructor<Fade>());
  BindField(binder, "StartValue", &Fade::StartValue);
  BindField(binder, "EndValue", &Fade::EndValue);
  BindField(binder, "StartByCurrentAlpha", &Fade::StartByCurrentAlpha);
  BindField(binder, "includeInactived", &Fade::includeInactived);
}

}  // namespace orvessa
