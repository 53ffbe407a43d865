#pragma once

#include <cstdint>
#include <string>

#include "marches/UnitMonster.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// The holy-spring monster: the unit monster with the scene parts of the holy spring (its units
// under "MonsterObj", a rune node with an item container). Taken from its own pool, which no
// monster type selects. Main thread only.
class ProceduralMonsterHolySpring : public UnitMonster {
 public:
  ProceduralMonsterHolySpring();

  void SetMonsterData(int64_t id, const lua::LuaTable& param,
                      const lua::LuaTable& scriptTab) override;

 protected:
  // Any load of the object in flight holds new ones back.
  bool IsLoadUnderWay(const std::string& fullPath) const override;
  // "MonsterObj" for the units, and "RuneNode" (tagged "Dummy", layer "Building") with an
  // ItemContainer, each made when the template lacks it.
  void AddModelParts(engine::SceneObject* model) override;
  // The dynamic parameters go to the model.
  void AfterModelInit(engine::SceneObject* model) override;
  // The units stand under "MonsterObj".
  engine::Transform* UnitParent() const override;
  bool TintsUnits() const override { return false; }
  // The unit table serves the activity monsters (type 5).
  bool UsesUnitTable(const TroopsUnitData& unit) const override;
  // The template's scale stays.
  bool ScalesMoveEffect() const override { return false; }
};

}  // namespace orvessa
