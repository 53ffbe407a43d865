#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "marches/TroopsData.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/math/Vector3.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

class TroopsItem;

// An older march layout kept beside the formation builder: soldiers stand in rows of units of a
// fixed capacity (1000 soldiers), 3, 6 or 9 units to a row and 4, 5 or 6 rows by scale; the
// heroes lead in row 0. Nothing in the client calls it; the scripts reach it as
// `Formation2.Instance`, and `Test` lays out a march made from a script table. Its tables are
// fixed. Main thread only.
class Formation2 : public Singleton<Formation2> {
 public:
  using UnitRecords = std::vector<std::shared_ptr<TroopsUnitData>>;
  using SoldierMap = TroopsData::SoldierMap;

  // A new list of unit records: the heroes (and one record more, showing id 0), then each
  // profession's rows in army order, each row's units from left to right. An empty list, with
  // a warning, when the march has no data.
  UnitRecords Embattle(const TroopsItem& troopsItem, bool isInit) const;
  // How many of 900, 24,000 and 45,000 lie below `num`, at most 2.
  int32_t GetScale(int32_t num) const;
  // Draws `getNum` soldiers from `datas`, walking its ids from the last to the first: an id
  // whose whole count still leaves the drawn sum below `getNum` is taken whole and removed;
  // the id that completes the sum gives what is missing and keeps the rest (leaving the table
  // when that is none). An id holding no soldiers is passed over and removed. Answers the id of
  // the smallest amount drawn, 0 included (the first of equals in walk order), 200001 when
  // nothing was drawn. A negative `getNum` draws nothing and warns. `prof` names the soldiers'
  // profession and does not change the draw.
  int32_t GetUnitSoliderID(SoldierMap& datas, int32_t getNum, int32_t prof) const;
  // A point local to the march centre turned by the heading (degrees clockwise from +z).
  engine::Vector3 GetNewPosition(float dire, const engine::Vector3& cp) const;
  // Makes a march from the creation table `param` ("info"."id", "info"."x" and "info"."y",
  // the march data) with `scriptTab` as its script table, and lays it out as a first layout;
  // the result is dropped. A table that cannot be read is reported and changes nothing.
  void Test(const lua::LuaTable& param, const lua::LuaTable& scriptTab) const;

 private:
  // The answer of GetUnitSoliderID when nothing was drawn.
  static constexpr int32_t NoSoldierID = 200001;
  // Per scale 0 to 2: soldiers per unit, the totals that raise the scale, units per row and
  // rows (the hero row included).
  static constexpr std::array<int32_t, 3> unitCapacity = {1000, 1000, 1000};
  static constexpr std::array<int32_t, 3> formationScale = {900, 24000, 45000};
  static constexpr std::array<int32_t, 3> rowUnitNumByScale = {3, 6, 9};
  static constexpr std::array<int32_t, 3> maxRowNum = {4, 5, 6};
  static constexpr float rowInterval = 1.0f;
  static constexpr float columnInterval = 0.5f;

  // Profession -> the rows set aside for it; empty when there were no spare rows.
  using RowShares = OrderedIdMap<int32_t>;
  RowShares ShareRows(const TroopsData& data, int32_t scale) const;
  // Appends the records of one profession's rows, counting `rowNumber` on.
  void LayOutProfession(const TroopsData& data, int32_t profession, const SoldierMap& soldiers,
                        int32_t rows, int32_t scale, float startZ, bool isInit, int32_t& rowNumber,
                        UnitRecords& records) const;
};

}  // namespace orvessa
