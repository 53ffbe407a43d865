#include <memory>
#include <type_traits>
#include <vector>

#include "formations/FormationTroops.h"
#include "formations/FormationsSubsystem.h"
#include "marches/TroopsItem_lua.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/Lua.h"

// The builder is one object the scripts reach as FormationTroops.Instance.
template <>
struct lua::SharedClass<orvessa::FormationTroops> : std::true_type {};

namespace orvessa {

namespace formation_troops_script {

// The builder lives to the end of the process, so scripts hold it without owning it.
std::shared_ptr<FormationTroops> Builder() {
  return std::shared_ptr<FormationTroops>(&FormationTroops::Instance(), [](FormationTroops*) {});
}

}  // namespace formation_troops_script

// `FormationTroops.Instance:Embattle(march, isInit, unitType)` answers a new array of
// TroopsUnitData records; no march gives an empty array and a warning. The layout's constants
// are read-only values on the class table.
void RegisterFormationTroops(lua::LuaState& state) {
  using Records = std::vector<std::shared_ptr<TroopsUnitData>>;
  lua::SharedClassBinder<FormationTroops>(state, "FormationTroops")
      .StaticField("Instance", [] { return formation_troops_script::Builder(); })
      .StaticField("ColumnsPerRow", [] { return FormationTroops::ColumnsPerRow; })
      .StaticField("ColumnSpacing", [] { return FormationTroops::ColumnSpacing; })
      .StaticField("RowSpacing", [] { return FormationTroops::RowSpacing; })
      .Method("Embattle", [](FormationTroops& builder, const std::shared_ptr<TroopsItem>& troops,
                             bool isInit, UnitType unitType) {
        if (!troops) {
          engine::Debug::LogWarning("FormationTroops.Embattle: no march to lay out");
          return Records();
        }
        return builder.Embattle(*troops, isInit, unitType);
      });
}

}  // namespace orvessa
