/*
 * Gives the scripts access to the configuration of a unit, one binding per member, under the same
 * names the members have. Scripts address the fields by these strings, so renaming one breaks the
 * scripts that use it.
 */
#include "battle/BattleSubsystem.h"
#include "battle/DungeonEditData.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterDungeonEditData(lua::LuaState& state) {
  using D = DungeonEditData;
  lua::ClassBinder<D> binder(state, "DungeonEditData");
  binder.Static("New", lua::ComponentConstructor<D>());
  BindField(binder, "chapterID", &D::chapterID);
  BindField(binder, "isDynamic", &D::isDynamic);
  BindField(binder, "isDynamicSoldier", &D::isDynamicSoldier);
  BindField(binder, "uid", &D::uid);
  BindField(binder, "pursuitUid", &D::pursuitUid);
  // The template description leaves this field out, so it stays 0 until a script writes it, here
  // or through InitData.
  BindField(binder, "id", &D::id);
  BindField(binder, "idIndex", &D::idIndex);
  BindField(binder, "sp", &D::sp);
  BindField(binder, "ep", &D::ep);
  BindField(binder, "speed", &D::speed);
  BindField(binder, "battleTime", &D::battleTime);
  BindField(binder, "loopInterval", &D::loopInterval);
  BindField(binder, "warningRrange", &D::warningRrange);
  BindField(binder, "isPatrol", &D::isPatrol);
  BindField(binder, "skillId", &D::skillId);
  BindField(binder, "skillIdIndex", &D::skillIdIndex);
  BindField(binder, "scale", &D::scale);
  BindField(binder, "leftOrRight", &D::leftOrRight);
  BindField(binder, "layer", &D::layer);
  BindField(binder, "color", &D::color);
  BindField(binder, "inclination", &D::inclination);
}

}  // namespace orvessa
