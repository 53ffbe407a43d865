/*
 * Lets Lua scripts create the size animation and set its two sizes.
 */
#include "core/lua/bindings/MathTables.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/Anim_NRect.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnim_NRect(lua::LuaState& state) {
  lua::ClassBinder<Anim_NRect> binder(state, "Anim_NRect");
  binder.Static("New", lua::ComponentConstructor<Anim_NRect>());
  BindField(binder, "endValue", &Anim_NRect::endValue);
  // AddAnim copies this when it builds a tween, so a change does not move the start of one already
  // built.
  BindField(binder, "startValue", &Anim_NRect::startValue);
}

}  // namespace orvessa
