/*
 * Reads and writes a monster's layout as JSON and turns it into placement records for the troop
 * code. Codecs are stacked from the inside out: a position record, a pointer to one that may be
 * null, the layout with its list, and a pointer to that layout. StaticType ties the outermost
 * codec to the scene field, and GetTroopsUnits later walks the loaded list. Layout and records are
 * held by shared pointers, so a change made through one holder is seen by the others.
 */
#include "formations/MonsterFormation.h"

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/RecordCodec.h"

// A position record in a template: an object of its members, each of which may be left out.
template <>
struct engine::FieldCodec<orvessa::MonsterUnitPositionConfig>
    : engine::RecordCodec<engine::FieldCodec<orvessa::MonsterUnitPositionConfig>,
                          orvessa::MonsterUnitPositionConfig, int32_t, bool, float, float,
                          engine::Vector3, float, float, engine::Vector3> {
  using Config = orvessa::MonsterUnitPositionConfig;
  // The entries follow the order of the member types in the base's argument list above, so a new
  // field has to be added to both at the same place.
  static constexpr Layout kLayout = MakeLayout(
      "a monster unit position", {"id", &Config::id}, {"lod1Active", &Config::lod1Active},
      {"lod0_row", &Config::lod0_row}, {"lod0_column", &Config::lod0_column},
      {"lod0_localPosition", &Config::lod0_localPosition}, {"lod1_row", &Config::lod1_row},
      {"lod1_column", &Config::lod1_column}, {"lod1_localPosition", &Config::lod1_localPosition});
};

namespace orvessa::monster_formation_codec {

// A record that may be absent: null in the template, an empty pointer here.
template <class Record>
struct Nullable {
  static constexpr bool kDeferred = false;

  static bool Read(const nlohmann::json& value, std::shared_ptr<Record>& out,
                   engine::SerializationContext& context) {
    // Null is a valid value and not a read error: it clears the pointer and reports success.
    if (value.is_null()) {
      out.reset();
      return true;
    }
    // The record is filled in a local and handed over only after the read succeeds, so a failed
    // read leaves `out` as it was.
    auto record = std::make_shared<Record>();
    if (!engine::FieldCodec<Record>::Read(value, *record, context)) return false;
    out = std::move(record);
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<Record>& value,
                              engine::SerializationContext& context) {
    // The mirror of Read: an empty pointer becomes JSON null, so an entry without a unit keeps its
    // place in the list when saved and loaded again.
    if (!value) return nullptr;
    return engine::FieldCodec<Record>::Write(*value, context);
  }
};

}  // namespace orvessa::monster_formation_codec

// Must stand before the layout codec below, whose list is made of these pointers; a specialization
// has to be declared before its first use.
template <>
struct engine::FieldCodec<std::shared_ptr<orvessa::MonsterUnitPositionConfig>>
    : orvessa::monster_formation_codec::Nullable<orvessa::MonsterUnitPositionConfig> {};

// The layout: its list of position records.
template <>
struct engine::FieldCodec<orvessa::MonsterFormationConfig>
    : engine::RecordCodec<engine::FieldCodec<orvessa::MonsterFormationConfig>,
                          orvessa::MonsterFormationConfig,
                          std::vector<std::shared_ptr<orvessa::MonsterUnitPositionConfig>>> {
  static constexpr Layout kLayout = MakeLayout(
      "a monster formation",
      {"monsterUnitPositionConfigs", &orvessa::MonsterFormationConfig::monsterUnitPositionConfigs});
};

// Lets the component's single field be null, which is how a template says it has no layout.
template <>
struct engine::FieldCodec<std::shared_ptr<orvessa::MonsterFormationConfig>>
    : orvessa::monster_formation_codec::Nullable<orvessa::MonsterFormationConfig> {};

namespace orvessa {

const engine::TypeInfo& MonsterFormation::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("MonsterFormation", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<MonsterFormation>(); });
    // The field's type is a shared pointer to the layout, so this picks the nullable codec above.
    info.AddField(
        engine::MakeField("monsterFormationConfig", &MonsterFormation::monsterFormationConfig));
    return info;
  }();
  return type;
}

// Builds fresh units on every call, so callers may change them without touching the layout. For
// the entries {id 7, lod1_row 2, lod1_column 1}, null, {id 9} the result has two units: soldier 7
// at row 2, column 1, and soldier 9 at the default row 0, column 0. A unit's index can therefore
// be lower than its record's index.
std::vector<std::shared_ptr<TroopsUnitData>> MonsterFormation::GetTroopsUnits() const {
  std::vector<std::shared_ptr<TroopsUnitData>> units;
  if (!monsterFormationConfig) return units;
  for (const auto& position : monsterFormationConfig->monsterUnitPositionConfigs) {
    if (!position) continue;
    auto unit = std::make_shared<TroopsUnitData>();
    unit->viewSoldierID = position->id;
    unit->monster_row = position->lod1_row;
    unit->monster_col = position->lod1_column;
    unit->monster_lod0_localPosition = position->lod1_localPosition;
    unit->monster_lod1_localPosition = position->lod1_localPosition;
    unit->monster_lod1Active = true;
    unit->isMonsterUnit = true;
    units.push_back(std::move(unit));
  }
  return units;
}

void MonsterFormation::EditFormationConfig(
    std::vector<std::shared_ptr<MonsterUnitPositionConfig>> monsterUnitPositionConfigs) {
  // An existing configuration is kept and only its list is replaced, so whoever shares that
  // configuration sees the new records too.
  if (!monsterFormationConfig) monsterFormationConfig = std::make_shared<MonsterFormationConfig>();
  monsterFormationConfig->monsterUnitPositionConfigs = std::move(monsterUnitPositionConfigs);
}

}  // namespace orvessa
