/*
 * Exposes the edit helper to the scripts. The target crosses as a plain UnitFormationDefine
 * pointer: the getter resolves the stored reference at each read, and the setter puts the given
 * layout into it.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/UnitFormationDefine.h"
#include "formations/UnitFormationEditHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterUnitFormationEditHelper(lua::LuaState& state) {
  using Helper = UnitFormationEditHelper;
  lua::ClassBinder<Helper>(state, "UnitFormationEditHelper")
      .Static("New", lua::ComponentConstructor<Helper>())
      .Property(
          "target", [](const Helper& helper) { return helper.target.Get(); },
          [](Helper& helper, UnitFormationDefine* define) { helper.target = define; });
}

}  // namespace orvessa
