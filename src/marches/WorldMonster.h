#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Internal.h"
#include "marches/MapBiology.h"
#include "marches/TroopsData.h"
#include "platform/lua/LuaTable.h"

namespace orvessa {

// What the world's monsters share: the unit monster, its holy-spring variant, the boss and the
// model monster are map creatures that the world registry makes from a script table
// (SetMonsterData), that show an icon at far zoom and their own look near, and that keep their
// creature data as a TroopsData. The fields every kind reads from its table, that data record,
// and the steps the kinds take alike live here; the scripts reach its members on each kind.
// Main thread only.
class ORVESSA_INTERNAL WorldMonster : public MapBiology {
 public:
  WorldMonster();

  // Fills the monster from the world registry's table and its script table and schedules its
  // generation. A table without "info" is an error raised to the caller.
  virtual void SetMonsterData(int64_t id, const lua::LuaTable& param,
                              const lua::LuaTable& scriptTab) = 0;

  // The monster's creature data; mapBiologyData points at the same record.
  ORVESSA_PROPERTY const std::shared_ptr<TroopsData>& troopsData() const { return _troopsData; }
  // Stores the data; a null one throws "Error: troops item 'SetTroopsData' fail! The troops
  // data is null!".
  void SetTroopsData(const std::shared_ptr<TroopsData>& data);
  // A new empty unit list.
  void InitFormationUnitNull();

  // From "lHeadID"; stored only.
  int32_t headID = 0;
  // From "monsterType".
  int32_t monsterType = 0;
  // The last attack target id given to Attack.
  int64_t targetID = 0;
  // The attack target kind; Attack does not store it.
  std::string targetType;
  // The zoom level last handled by the zoom switch.
  int32_t oldLod = 0;

 protected:
  std::shared_ptr<TroopsData> _troopsData;

  // ---- (helper "monster") the steps the monster kinds share -----------------------------
  // Added first and committed as "Shared monster steps" so that the boss and the model monster
  // can build on them.
  // ---- end (helper "monster") ------------------------------------------------------------
};

}  // namespace orvessa
