#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "formations/FormationBindings_lua.h"
#include "formations/FormationTroops.h"
#include "formations/FormationTroopsParams.h"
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
// TroopsUnitData records (empty for nil or a march without data);
// `FormationTroops.Instance:CalculateFormationAllocation(blocks, isMass, unitType)` changes the
// StructFormationData blocks of the array and answers the same array (an entry that is no block
// leaves the array as it is, with a warning). The loads and the lookup are statics on the class
// table; the 28 spacings and limits are read-only values there.
void RegisterFormationTroops(lua::LuaState& state) {
  using Records = FormationTroops::UnitRecords;
  using F = FormationTroops;
  lua::SharedClassBinder<F> binder(state, "FormationTroops");
  binder.StaticField("Instance", [] { return formation_troops_script::Builder(); })
      .Static("InitRowMatrixNumConfig", &F::InitRowMatrixNumConfig)
      .Static("SetDynamicParams", &F::SetDynamicParams)
      .Static("GetTroopMatrixCfgConfig", &F::GetTroopMatrixCfgConfig)
      .Method("Embattle",
              [](F& builder, const std::shared_ptr<TroopsItem>& troopsItem, bool isInit,
                 UnitType unitType) {
                return troopsItem ? builder.Embattle(*troopsItem, isInit, unitType) : Records();
              })
      .Method("CalculateFormationAllocation", [](F& builder, const lua::LuaTable& list, bool isMass,
                                                 UnitType unitType) {
        constexpr const char* kWhat = "FormationTroops.CalculateFormationAllocation";
        if (list.IsEmpty()) {
          engine::Debug::LogWarning(std::string(kWhat) + ": no list of blocks");
          return list;
        }
        F::Blocks blocks;
        for (int64_t i = 1; i <= list.Length(); ++i) {
          std::shared_ptr<StructFormationData> block =
              lua::ToShared<StructFormationData>(list.Get(i));
          if (!block) {
            engine::Debug::LogWarning(std::string(kWhat) + ": entry " + std::to_string(i) +
                                      " is no StructFormationData; the list is left as it is");
            return list;
          }
          blocks.push_back(std::move(block));
        }
        builder.CalculateFormationAllocation(blocks, isMass, unitType);
        return list;
      });
  for (const auto& entry : FormationTroopsParams::Floats()) {
    binder.StaticField(entry.name,
                       [field = entry.field] { return FormationTroopsParams::Current().*field; });
  }
  for (const auto& entry : FormationTroopsParams::Limits()) {
    binder.StaticField(entry.name,
                       [field = entry.field] { return FormationTroopsParams::Current().*field; });
  }
}

}  // namespace orvessa
