// Placeholder bodies of the formation builder (helper "status" replaces this file).
#include "formations/FormationTroops.h"
#include "formations/FormationsSubsystem.h"
#include "platform/lua/Lua.h"

namespace orvessa {

FormationTroops& FormationTroops::Instance() {
  static FormationTroops instance;
  return instance;
}
std::vector<std::shared_ptr<TroopsUnitData>> FormationTroops::Embattle(const TroopsItem&, bool,
                                                                       UnitType) {
  return {};
}

void RegisterFormationTroops(lua::LuaState&) {}

}  // namespace orvessa
