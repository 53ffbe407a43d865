/*
 * Exposes Anim_NFadeAll to Lua with a New constructor and its six public fields, bound by member
 * pointer. The script names repeat the C++ spelling, includeInactived included, so renaming one
 * here breaks the scripts that use it.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NFadeAll(lua::LuaState& state) {
  using Fade = Anim_NFadeAll;
  lua::ClassBinder<Fade> binder(state, "Anim_NFadeAll");
  binder.Static("New", lua::ComponentConstructor<Fade>());
  BindField(binder, "StartValue", &Fade::StartValue);
  BindField(binder, "EndValue", &Fade::EndValue);
  BindField(binder, "StartByCurrentAlpha", &Fade::StartByCurrentAlpha);
  BindField(binder, "includeInactived", &Fade::includeInactived);
  BindField(binder, "excludeText", &Fade::excludeText);
  BindField(binder, "onlyUseCanvasGroup", &Fade::onlyUseCanvasGroup);
}

}  // namespace orvessa
