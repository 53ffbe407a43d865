/*
 * Loads, changes, looks up and resets the shared formation parameters. A full load goes through
 * name-to-field lists, appends the soldier-matrix rows, overwrites every listed value and then
 * derives the two per-row caps from the column limits. A spacing change touches a short list of
 * fields and asks the troop manager to reset the formations only if something was set. Lookups
 * read whatever state the last of these calls left.
 */
#include "formations/FormationTroopsParams.h"

#include <array>
#include <optional>
#include <string>

#include "formations/FormationTroops.h"
#include "marches/CreatureTableReads.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

namespace formation_troops_params {

using P = FormationTroopsParams;

// Each entry ties a script key to the field it fills, so a new float field is loaded only once it
// is listed here. The array size must grow with it: too small fails to compile, too large leaves
// entries with a null name.
constexpr std::array<P::Entry<float>, 22> kFloats = {{
    {"RowInterval", &P::RowInterval},
    {"MatrixInterval", &P::MatrixInterval},
    {"UnitToMatrixCenterInterval_x", &P::UnitToMatrixCenterInterval_x},
    {"UnitToMatrixCenterInterval_y", &P::UnitToMatrixCenterInterval_y},
    {"RowInterval_hero", &P::RowInterval_hero},
    {"MatrixInterval_hero", &P::MatrixInterval_hero},
    {"UnitToMatrixCenterInterval_x_hero", &P::UnitToMatrixCenterInterval_x_hero},
    {"UnitToMatrixCenterInterval_y_hero", &P::UnitToMatrixCenterInterval_y_hero},
    {"UnitToMatrixCenterInterval_x_flagman", &P::UnitToMatrixCenterInterval_x_flagman},
    {"UnitToMatrixCenterInterval_y_flagman", &P::UnitToMatrixCenterInterval_y_flagman},
    {"ViceHeroOffsetX", &P::ViceHeroOffsetX},
    {"ViceHeroOffsetY", &P::ViceHeroOffsetY},
    {"DungeonRowInterval", &P::DungeonRowInterval},
    {"DungeonMatrixInterval", &P::DungeonMatrixInterval},
    {"DungeonUnitToMatrixCenterInterval_x", &P::DungeonUnitToMatrixCenterInterval_x},
    {"DungeonUnitToMatrixCenterInterval_y", &P::DungeonUnitToMatrixCenterInterval_y},
    {"DungeonRowInterval_hero", &P::DungeonRowInterval_hero},
    {"DungeonMatrixInterval_hero", &P::DungeonMatrixInterval_hero},
    {"DungeonUnitToMatrixCenterInterval_x_hero", &P::DungeonUnitToMatrixCenterInterval_x_hero},
    {"DungeonUnitToMatrixCenterInterval_y_hero", &P::DungeonUnitToMatrixCenterInterval_y_hero},
    {"DungeonUnitToMatrixCenterInterval_x_flagman",
     &P::DungeonUnitToMatrixCenterInterval_x_flagman},
    {"DungeonUnitToMatrixCenterInterval_y_flagman",
     &P::DungeonUnitToMatrixCenterInterval_y_flagman},
}};

// The whole-number counterpart of the list above, kept apart because its fields have another type
// and are read by another helper.
constexpr std::array<P::Entry<int32_t>, 6> kLimits = {{
    {"CommonMarchFormationColumnUpperLimit", &P::CommonMarchFormationColumnUpperLimit},
    {"CommonMarchFormationRowUpperLimit", &P::CommonMarchFormationRowUpperLimit},
    {"CommonMarchFormationColumnUpperLimit_Mass", &P::CommonMarchFormationColumnUpperLimit_Mass},
    {"CommonMarchFormationRowUpperLimit_Mass", &P::CommonMarchFormationRowUpperLimit_Mass},
    {"DungeonCommonMarchFormationColumnUpperLimit",
     &P::DungeonCommonMarchFormationColumnUpperLimit},
    {"DungeonCommonMarchFormationRowUpperLimit", &P::DungeonCommonMarchFormationRowUpperLimit},
}};

// The spacings a spacing change may replace, each only with a value above 0.
constexpr std::array<P::Entry<float>, 5> kDynamic = {{
    {"RowInterval", &P::RowInterval},
    {"MatrixInterval", &P::MatrixInterval},
    {"MatrixInterval_hero", &P::MatrixInterval_hero},
    {"UnitToMatrixCenterInterval_x", &P::UnitToMatrixCenterInterval_x},
    {"UnitToMatrixCenterInterval_y", &P::UnitToMatrixCenterInterval_y},
}};

// The order matters: values are collected by position and passed on in this order as the
// constructor arguments of TroopMatrixCfg.
constexpr const char* kRowKeys[] = {"Type",      "RangeDown", "RangeUp",     "ModMinNum",
                                    "ModMaxNum", "NeedRow",   "UseTroopType"};

// A table row from its row table, or the reason it cannot be read. Each key is a whole number,
// 0 when absent.
std::shared_ptr<TroopMatrixCfg> ReadTableRow(const lua::Value& entry, std::string& failure) {
  if (entry.GetKind() != lua::Value::Kind::Table) {
    failure = std::string("the row is a ") + entry.TypeName() + ", not a table";
    return nullptr;
  }
  const lua::LuaTable row = entry.AsTable();
  // Starting from zeros is what gives an absent key its 0, as the loop skips nil values.
  std::array<int32_t, 7> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const lua::Value value = row.Get(kRowKeys[i]);
    if (value.IsNil()) continue;
    const std::optional<int32_t> whole = creature_tables::WholeInt32(value);
    if (!whole) {
      // One bad value rejects the whole row: a RangeUp of 2.5 yields no row, even if the other six
      // keys are good.
      failure = std::string("'") + kRowKeys[i] + "' is no 32-bit whole number";
      return nullptr;
    }
    values[i] = *whole;
  }
  return std::make_shared<TroopMatrixCfg>(values[0], values[1], values[2], values[3], values[4],
                                          values[5], values[6]);
}

// Appends the readable rows to the table in params and never clears it, so rows of an earlier load
// stay in front of the new ones.
void LoadTableRows(const lua::LuaTable& luaTable, P& params) {
  const lua::Value relation = luaTable.Get("soldierMatrixRelation");
  if (relation.IsNil()) return;
  if (relation.GetKind() != lua::Value::Kind::Table) {
    engine::Debug::LogError(
        std::string("Error: init soldierMatrixRelation fail! now use the backup data replace! "
                    "ex=:soldierMatrixRelation is a ") +
        relation.TypeName() + ", not a table");
    // Only the rows are given up here; the caller still goes on to load the spacings and limits.
    return;
  }
  const lua::LuaTable rows = relation.AsTable();
  // The length is read again at every step, as a script's own loop would.
  for (int64_t index = 1; index <= rows.Length(); ++index) {
    // Declared inside the loop so that each logged reason belongs to its own row.
    std::string failure;
    std::shared_ptr<TroopMatrixCfg> row = ReadTableRow(rows.Get(index), failure);
    if (!row) {
      engine::Debug::LogError(
          "Error: init soldierMatrixRelation fail! now use the backup data replace! ex=:" +
          failure);
      // A bad row is logged and skipped: if the second of three is a string, the first and third
      // are still added.
      continue;
    }
    params.m_troopMatrixCfg.push_back(std::move(row));
  }
}

}  // namespace formation_troops_params

// The object is built with its defaults on first use and stays at one address, so a held reference
// remains valid across loads and resets, though its values change.
FormationTroopsParams& FormationTroopsParams::Current() {
  static FormationTroopsParams current;
  return current;
}

std::span<const FormationTroopsParams::Entry<float>> FormationTroopsParams::Floats() {
  return formation_troops_params::kFloats;
}

std::span<const FormationTroopsParams::Entry<int32_t>> FormationTroopsParams::Limits() {
  return formation_troops_params::kLimits;
}

void FormationTroops::InitRowMatrixNumConfig(const lua::LuaTable& luaTable) {
  // An empty table changes nothing, whereas one holding only RowInterval = 2 sets that field and
  // zeroes the other spacings and limits.
  if (luaTable.IsEmpty()) return;
  FormationTroopsParams& params = FormationTroopsParams::Current();
  formation_troops_params::LoadTableRows(luaTable, params);
  // Every value is assigned, present or not: an absent key sets 0.
  for (const auto& entry : FormationTroopsParams::Floats()) {
    params.*entry.field = creature_tables::FloatOr(luaTable, entry.name, 0.0f);
  }
  for (const auto& entry : FormationTroopsParams::Limits()) {
    params.*entry.field = creature_tables::Int32Or(luaTable, entry.name, 0);
  }
  // The caps are copied after the limits loop because they need the values just loaded; a missing
  // column limit therefore makes its cap 0 too.
  params.m_oneMaxtrixMaxNum = params.CommonMarchFormationColumnUpperLimit;
  params.m_oneMaxtrixMaxNum_mass = params.CommonMarchFormationColumnUpperLimit_Mass;
}

// Unlike the full load, this leaves a field alone when its key is absent, because an absent key
// reads as 0 and only values above 0 are stored. With RowInterval = 2 and MatrixInterval = -1,
// only the first is set.
void FormationTroops::SetDynamicParams(const lua::LuaTable& luaTable) {
  if (luaTable.IsEmpty()) return;
  FormationTroopsParams& params = FormationTroopsParams::Current();
  bool changed = false;
  for (const auto& entry : formation_troops_params::kDynamic) {
    const float value = creature_tables::FloatOr(luaTable, entry.name, 0.0f);
    if (value > 0.0f) {
      params.*entry.field = value;
      changed = true;
    }
  }
  // Without a stored value the troops are not reset; a stored value counts as a change even if it
  // equals the old one.
  if (!changed) return;
  // The reset comes after the loop, so all new spacings are in place and one call covers them.
  if (TroopsMgr* manager = TroopsMgr::Instance()) manager->ResetAllTroopsFormation();
}

std::shared_ptr<TroopMatrixCfg> FormationTroops::GetTroopMatrixCfgConfig(int32_t prof,
                                                                         int32_t soldierTotalNum) {
  // The first matching row in load order wins, so where ranges overlap the earlier row hides the
  // later one; with no match the result is null.
  for (const std::shared_ptr<TroopMatrixCfg>& row : P().m_troopMatrixCfg) {
    if (troop_matrix_range::Matches(*row, prof, soldierTotalNum)) return row;
  }
  return nullptr;
}

int32_t FormationTroops::GetOneMaxtrixMaxNum(UnitType unitType, bool isTroopTypeForFormation) {
  // A dungeon row shows at most three matrices, whatever its column limit says.
  constexpr int32_t kDungeonMatricesPerRow = 3;
  // The dungeon case is decided first, so the flag has no effect there.
  if (unitType == UnitType::Dungeon) return kDungeonMatricesPerRow;
  return isTroopTypeForFormation ? P().m_oneMaxtrixMaxNum_mass : P().m_oneMaxtrixMaxNum;
}

void FormationTroops::ResetStatics() {
  // Assigning a fresh object restores the defaults and empties the soldier-matrix table; rows
  // already handed out live on through their shared pointers.
  FormationTroopsParams::Current() = FormationTroopsParams();
}

}  // namespace orvessa
