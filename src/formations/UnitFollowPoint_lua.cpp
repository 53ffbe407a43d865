#include "formations/FormationsSubsystem.h"
#include "formations/UnitFollowPoint.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

// The kind is a UnitFollowType number (the enumeration is bound with the placement record).
void RegisterUnitFollowPoint(lua::LuaState& state) {
  lua::ClassBinder<UnitFollowPoint> binder(state, "UnitFollowPoint");
  binder.Static("New", lua::ComponentConstructor<UnitFollowPoint>());
  BindField(binder, "unitType", &UnitFollowPoint::unitType);
}

}  // namespace orvessa
