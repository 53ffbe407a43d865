// The monster unit layout: read from a template, turned into placement records, and held by the
// scripts.
#include "formations/MonsterFormation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"

namespace {

using orvessa::MonsterFormation;

class MonsterFormationTest : public orvessa_testing::ScriptFixture {
 protected:
  // A live copy of a template whose root carries a MonsterFormation with the fields' text;
  // none when the template is refused.
  static MonsterFormation* FormationOf(const std::string& fields) {
    const std::string text =
        R"({"format": 1, "root": {"name": "Model", "components": [{"type": "MonsterFormation",
          "fields": )" +
        fields + "}]}}";
    engine::SceneObject* source =
        engine::TemplateAsset::Load("Model", "template 'Model'", text, {});
    if (!source) return nullptr;
    return engine::Instantiate(source)->GetComponent<MonsterFormation>();
  }
};

// Each non-empty position record gives one monster unit in list order: its id, its level-1 row,
// column and position (for both levels), kept at level 1 whatever the record says.
TEST_F(MonsterFormationTest, RecordsBecomeMonsterUnitsInOrder) {
  MonsterFormation* formation = FormationOf(R"({"monsterFormationConfig":
    {"monsterUnitPositionConfigs": [
      {"id": 101, "lod1Active": false, "lod0_row": 9, "lod0_column": 9,
       "lod0_localPosition": [9, 9, 9], "lod1_row": 1, "lod1_column": 2.5,
       "lod1_localPosition": [1, 0, 2]},
      null,
      {"id": 200001}]}})");
  ASSERT_NE(formation, nullptr);
  const auto units = formation->GetTroopsUnits();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]->viewSoldierID, 101);
  EXPECT_FLOAT_EQ(units[0]->monster_row, 1.0f);
  EXPECT_FLOAT_EQ(units[0]->monster_col, 2.5f);
  EXPECT_EQ(units[0]->monster_lod0_localPosition, engine::Vector3(1, 0, 2));
  EXPECT_EQ(units[0]->monster_lod1_localPosition, engine::Vector3(1, 0, 2));
  EXPECT_TRUE(units[0]->monster_lod1Active);
  EXPECT_TRUE(units[0]->isMonsterUnit);
  EXPECT_EQ(units[1]->viewSoldierID, 200001);
  EXPECT_EQ(units[1]->monster_lod1_localPosition, engine::Vector3::Zero());
}

// Without a configuration, or with an empty list, there are no units; a misspelt member
// refuses the template instead of being dropped.
TEST_F(MonsterFormationTest, NoConfigurationGivesNoUnitsAndBadFieldsAreRefused) {
  for (const char* fields :
       {R"({})", R"({"monsterFormationConfig": null})", R"({"monsterFormationConfig": {}})",
        R"({"monsterFormationConfig": {"monsterUnitPositionConfigs": []}})"}) {
    SCOPED_TRACE(fields);
    MonsterFormation* formation = FormationOf(fields);
    ASSERT_NE(formation, nullptr);
    EXPECT_TRUE(formation->GetTroopsUnits().empty());
  }
  EXPECT_EQ(FormationOf(R"({"monsterFormationConfig":
    {"monsterUnitPositionConfigs": [{"idd": 1}]}})"),
            nullptr);
}

// A record left out of the template, or made new, is visible at level 1.
TEST_F(MonsterFormationTest, RecordsAreVisibleAtLevelOneByDefault) {
  MonsterFormation* formation = FormationOf(R"({"monsterFormationConfig":
    {"monsterUnitPositionConfigs": [{"id": 5}]}})");
  ASSERT_NE(formation, nullptr);
  EXPECT_TRUE(formation->monsterFormationConfig->monsterUnitPositionConfigs[0]->lod1Active);
  EXPECT_TRUE(orvessa::MonsterUnitPositionConfig().lod1Active);
}

// The editor's way in makes a configuration when there is none and otherwise keeps it; the
// records given are the ones used, so an edit made to one afterwards shows in the units.
TEST_F(MonsterFormationTest, EditingGivesTheConfigurationItsRecords) {
  using Position = orvessa::MonsterUnitPositionConfig;
  for (const bool hadConfiguration : {false, true}) {
    SCOPED_TRACE(hadConfiguration);
    MonsterFormation* formation = FormationOf(
        hadConfiguration ? R"({"monsterFormationConfig": {"monsterUnitPositionConfigs": [{"id": 1},
                            {"id": 2}, {"id": 3}]}})"
                         : R"({})");
    ASSERT_NE(formation, nullptr);
    const auto before = formation->monsterFormationConfig;
    auto record = std::make_shared<Position>();
    record->id = 40;
    formation->EditFormationConfig({record, nullptr});
    ASSERT_NE(formation->monsterFormationConfig, nullptr);
    if (hadConfiguration) {
      EXPECT_EQ(formation->monsterFormationConfig, before);
    }
    record->id = 41;
    const auto units = formation->GetTroopsUnits();
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0]->viewSoldierID, 41);
  }
}

// The scripts build a layout of their own and read the units it gives.
TEST_F(MonsterFormationTest, ScriptsBuildLayouts) {
  const auto results = Run(R"(
    local object = SceneObject.New('Model')
    local formation = object:AddComponent('MonsterFormation')
    local config = MonsterFormationConfig.New()
    local first = MonsterUnitPositionConfig.New()
    first.id = 7
    first.lod1_row = 3
    first.lod1_localPosition = Vector3.New(1, 2, 3)
    config.monsterUnitPositionConfigs = {first, MonsterUnitPositionConfig.New()}
    formation.monsterFormationConfig = config
    local units = formation:GetTroopsUnits()
    return #units, units[1].viewSoldierID, units[1].monster_row,
           #formation.monsterFormationConfig.monsterUnitPositionConfigs,
           formation.monsterFormationConfig.monsterUnitPositionConfigs[1].lod1_localPosition.z
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsInteger(), 7);
  EXPECT_EQ(results[2].AsNumber(), 3.0);
  EXPECT_EQ(results[3].AsInteger(), 2);
  EXPECT_EQ(results[4].AsNumber(), 3.0);
}

TEST_F(MonsterFormationTest, ScriptsEditTheLayout) {
  const auto results = Run(R"(
    local formation = SceneObject.New('Edited'):AddComponent('MonsterFormation')
    local record = MonsterUnitPositionConfig.New()
    record.id = 9
    formation:EditFormationConfig({record, false, record})
    local units = formation:GetTroopsUnits()
    return #units, units[2].viewSoldierID,
           #formation.monsterFormationConfig.monsterUnitPositionConfigs
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsInteger(), 9);
  EXPECT_EQ(results[2].AsInteger(), 3);
}

}  // namespace
