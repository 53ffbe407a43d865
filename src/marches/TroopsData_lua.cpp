/*
 * Makes TroopsData usable from the scripts: three ways to create a record, the creature members
 * added by a shared helper, the march's own fields, and its methods. Heroes and soldiers are
 * converted between script tables and C++ collections at this border. That is why most methods are
 * wrapped in lambdas, which convert the arguments or the result around a plain call to the record.
 */
#include "marches/TroopsData_lua.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "marches/MapBiologyData_lua.h"
#include "marches/MarchesSubsystem.h"

namespace orvessa {

void RegisterTroopsData(lua::LuaState& state) {
  namespace tables = creature_script_tables;
  lua::SharedClassBinder<TroopsData> binder(state, "TroopsData");
  // The arguments select the form: none gives empty data, one table is read as the march creation
  // table, and two tables are taken as heroes and soldiers.
  binder.Static(
      "New", [] { return std::make_shared<TroopsData>(); },
      [](const lua::LuaTable& param) { return std::make_shared<TroopsData>(param); },
      [](const lua::LuaTable& bossList, const lua::LuaTable& armyDict) {
        // The constructor keeps the converted collections and sorts the soldiers, unlike a later
        // assignment to armyDict.
        return std::make_shared<TroopsData>(tables::BossListOf(bossList), tables::ArmyOf(armyDict));
      });
  AddMapBiologyDataMembers(binder, state);

  AddDataField(binder, "totalSoldierNum", &TroopsData::totalSoldierNum);
  AddDataField(binder, "name", &TroopsData::name);
  AddDataField(binder, "lvl", &TroopsData::lvl);
  AddDataField(binder, "renderState", &TroopsData::renderState);
  AddDataField(binder, "troopTypeForFormation", &TroopsData::troopTypeForFormation);
  // The collections cross as copies (see CreatureScriptTables.h); assigning installs new ones,
  // as assigning the field does, without reordering.
  binder
      .Property(
          "bossList",
          [&state](const TroopsData& data) { return tables::BossListTable(state, *data.bossList); },
          [](TroopsData& data, const lua::LuaTable& bosses) {
            data.bossList = tables::BossListOf(bosses);
          })
      .Property(
          "armyDict",
          [&state](const TroopsData& data) { return tables::ArmyTable(state, *data.armyDict); },
          [](TroopsData& data, const lua::LuaTable& army) {
            // With converted counts 3 and then 8 in one profession, GetFirstSID answers the
            // soldier with 3 after this assignment, but the one with 8 after SetAllData, which
            // sorts.
            data.armyDict = tables::ArmyOf(army);
          });

  binder
      .Method("GetAllBoss",
              [&state](const TroopsData& data) {
                // Editing the returned table does not change the march, as it is a copy; a script
                // has to assign bossList to change the heroes.
                return tables::BossListTable(state, *data.GetAllBoss());
              })
      .Method("GetBossNum", [](const TroopsData& data) { return data.GetBossNum(); })
      .Method("GetHeroID",
              [](const TroopsData& data, int32_t index) { return data.GetHeroID(index); })
      .Method(
          "GetAllData",
          [&state](const TroopsData& data) { return tables::ArmyTable(state, *data.GetAllData()); })
      .Method("SetAllData",
              [](TroopsData& data, const lua::LuaTable& army) {
                data.SetAllData(tables::ArmyOf(army));
              })
      .Method("GetNumByProfession",
              [](const TroopsData& data, int32_t profession) {
                // The method has an enum and an integer overload; the lambda's integer argument
                // selects the second, which a bare member pointer could not do without a cast.
                return data.GetNumByProfession(profession);
              })
      .Method("GetAllNum", [](const TroopsData& data) { return data.GetAllNum(); })
      .Method("IsInclude",
              [](const TroopsData& data, int32_t profession) { return data.IsInclude(profession); })
      .Method("GetFirstSID", [](const TroopsData& data,
                                int32_t profession) { return data.GetFirstSID(profession); })
      // {first id, share, second id, 10 - share}, or nil.
      .Method("GetProportion",
              [](const TroopsData& data, int32_t profession) {
                std::optional<std::vector<lua::Value>> split;
                if (const std::optional<std::array<int32_t, 4>> found =
                        data.GetProportion(profession)) {
                  // Each of the four integers becomes a script value, for example {101, 7, 102,
                  // 3}. Without a split the optional stays empty and the script gets nil.
                  split.emplace(found->begin(), found->end());
                }
                return split;
              })
      .Method("GetSoliderDataForKV",
              [&state](const TroopsData& data) {
                return tables::SoldiersTable(state, data.GetSoliderDataForKV());
              })
      .Method("SetSoliderDataForKV",
              [](TroopsData& data, const lua::LuaTable& soliders) {
                // The table has to list every soldier that remains, not just the changed ones,
                // because the merge removes each id it does not find there.
                data.SetSoliderDataForKV(tables::SoldiersOf(soliders));
              })
      .Method("ClearSoliders", [](TroopsData& data) { data.ClearSoliders(); })
      .Method("IsDataChanged",
              [](const TroopsData& data, const TroopsData& compareData) {
                return data.IsDataChanged(compareData);
              })
      .Method("ToDebugForSoldier", [](const TroopsData& data) { data.ToDebugForSoldier(); })
      .Method("ToDebugForHeros", [](const TroopsData& data) { data.ToDebugForHeros(); });
}

}  // namespace orvessa
