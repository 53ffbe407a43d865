// The monster layout in its script form: the component with its configuration (a value with a
// setter), GetTroopsUnits and EditFormationConfig, the configuration with its list of records, and
// the records with their fields.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "formations/FormationsSubsystem.h"
#include "formations/MonsterFormation.h"
#include "formations/MonsterFormation_lua.h"
#include "marches/TroopsUnitData_lua.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace monster_formation_script {

using Position = MonsterUnitPositionConfig;

// A record field as a value with a setter.
template <class T>
void BindPositionField(lua::SharedClassBinder<Position>& binder, const char* name,
                       T Position::*member) {
  // The lambdas capture the member pointer by value because they run long after this function has
  // returned. The getter returns a copy, so to change one part of a position a script writes the
  // whole value back.
  binder.Property(
      name, [member](const Position& position) { return position.*member; },
      [member](Position& position, const T& value) { position.*member = value; });
}

// An array of records; an entry that is no record (false, say) stands for no unit.
std::vector<std::shared_ptr<Position>> PositionsOf(const lua::LuaTable& records) {
  // Entries keep their places: {a, false, b} gives three pointers with the middle one empty, and
  // GetTroopsUnits then builds units for a and b only.
  std::vector<std::shared_ptr<Position>> read;
  // An empty table counts as length 0 without being asked for its length, so it yields an empty
  // list, and assigning that list removes every unit.
  const int64_t length = records.IsEmpty() ? 0 : records.Length();
  // Script arrays count from 1, hence the inclusive upper bound. Each pointer refers to the
  // script's own record and not to a copy.
  for (int64_t i = 1; i <= length; ++i) read.push_back(lua::ToShared<Position>(records.Get(i)));
  return read;
}

}  // namespace monster_formation_script

void RegisterMonsterFormation(lua::LuaState& state) {
  using monster_formation_script::PositionsOf;
  // The formation is a component and is bound with ClassBinder; the configuration and its records
  // below are plain objects under shared ownership and use SharedClassBinder.
  lua::ClassBinder<MonsterFormation>(state, "MonsterFormation")
      .Static("New", lua::ComponentConstructor<MonsterFormation>())
      .Property(
          "monsterFormationConfig",
          [](const MonsterFormation& formation) { return formation.monsterFormationConfig; },
          [](MonsterFormation& formation, const std::shared_ptr<MonsterFormationConfig>& config) {
            // The formation now shares the script's configuration object, so later changes to it
            // show in the next GetTroopsUnits call. An empty pointer leaves the formation without
            // a layout.
            formation.monsterFormationConfig = config;
          })
      .Method("GetTroopsUnits",
              [](const MonsterFormation& formation) { return formation.GetTroopsUnits(); })
      .Method("EditFormationConfig", [](MonsterFormation& formation, const lua::LuaTable& records) {
        // Unlike writing the list on a configuration, this also works on a formation that has none
        // yet.
        formation.EditFormationConfig(PositionsOf(records));
      });

  // A new configuration starts with an empty list and belongs to no formation until it is assigned
  // to one.
  lua::SharedClassBinder<MonsterFormationConfig>(state, "MonsterFormationConfig")
      .Static("New", [] { return std::make_shared<MonsterFormationConfig>(); })
      .Property(
          "monsterUnitPositionConfigs",
          [](const MonsterFormationConfig& config) { return config.monsterUnitPositionConfigs; },
          [](MonsterFormationConfig& config, const lua::LuaTable& records) {
            // Replaces the whole list. The getter above returns a copy of the list, so adding or
            // removing entries takes an assignment, while field changes on a record show at once
            // because the records are shared.
            config.monsterUnitPositionConfigs = PositionsOf(records);
          });

  using monster_formation_script::Position;
  lua::SharedClassBinder<Position> positions(state, "MonsterUnitPositionConfig");
  positions.Static("New", [] { return std::make_shared<Position>(); });
  // The names match the template's JSON keys, so a record reads the same in scripts and in data.
  monster_formation_script::BindPositionField(positions, "id", &Position::id);
  monster_formation_script::BindPositionField(positions, "lod1Active", &Position::lod1Active);
  monster_formation_script::BindPositionField(positions, "lod0_row", &Position::lod0_row);
  monster_formation_script::BindPositionField(positions, "lod0_column", &Position::lod0_column);
  monster_formation_script::BindPositionField(positions, "lod0_localPosition",
                                              &Position::lod0_localPosition);
  monster_formation_script::BindPositionField(positions, "lod1_row", &Position::lod1_row);
  monster_formation_script::BindPositionField(positions, "lod1_column", &Position::lod1_column);
  monster_formation_script::BindPositionField(positions, "lod1_localPosition",
                                              &Position::lod1_localPosition);
}

}  // namespace orvessa
