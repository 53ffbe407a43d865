/*
 * Registers AnimMoveCoor with Lua: scripts can fill in the moved element, its two parents and the
 * image's object, then call AnimBegin and AnimEnd themselves around an animation of their own.
 */
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/AnimMoveCoor.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterAnimMoveCoor(lua::LuaState& state) {
  using Move = AnimMoveCoor;
  lua::ClassBinder<Move> binder(state, "AnimMoveCoor");
  binder.Static("New", lua::ComponentConstructor<Move>());
  BindField(binder, "target", &Move::target);
  BindField(binder, "target1", &Move::target1);
  BindField(binder, "target2", &Move::target2);
  BindField(binder, "go", &Move::go);
  binder.Method("AnimBegin", &Move::AnimBegin).Method("AnimEnd", &Move::AnimEnd);
}

}  // namespace orvessa
