/*
 * Gives scripts the number pop-up's label, its fade group and SetNum, which drives both. Both
 * references are bound as Ref members, without accessor lambdas.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_Widget.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/InfoObj.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterInfoObj(lua::LuaState& state) {
  lua::ClassBinder<InfoObj> binder(state, "InfoObj");
  BindField(binder, "txt", &InfoObj::txt);
  BindField(binder, "anim", &InfoObj::anim);
  binder.Static("New", lua::ComponentConstructor<InfoObj>()).Method("SetNum", &InfoObj::SetNum);
}

}  // namespace orvessa
