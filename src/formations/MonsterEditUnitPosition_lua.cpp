/*
 * Gives scripts the authored unit as a component they can construct, read and write. Each stored
 * member is bound under its C++ name, so scripts and scenes use the same spelling.
 */
#include "formations/FormationsSubsystem.h"
#include "formations/MonsterEditUnitPosition.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// An authored monster unit: its fields as values with setters, its transform read-only.
void RegisterMonsterEditUnitPosition(lua::LuaState& state) {
  using Unit = MonsterEditUnitPosition;
  lua::ClassBinder<Unit> binder(state, "MonsterEditUnitPosition");
  // `trans` is computed from the component and has no setter, so scripts move the unit through the
  // transform they get, not by assigning another one.
  binder.Static("New", lua::ComponentConstructor<Unit>()).Property("trans", [](const Unit& unit) {
    return unit.trans();
  });
  BindField(binder, "id", &Unit::id);
  BindField(binder, "lod1Active", &Unit::lod1Active);
  BindField(binder, "lod0_row", &Unit::lod0_row);
  BindField(binder, "lod0_column", &Unit::lod0_column);
  BindField(binder, "lod0_localPosition", &Unit::lod0_localPosition);
  BindField(binder, "lod1_row", &Unit::lod1_row);
  BindField(binder, "lod1_column", &Unit::lod1_column);
  BindField(binder, "lod1_localPosition", &Unit::lod1_localPosition);
  BindField(binder, "stype", &Unit::stype);
}

}  // namespace orvessa
