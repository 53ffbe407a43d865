#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/Singleton.h"
#include "marches/TroopsUnitData.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa {

class TroopsData;
class TroopsItem;

// An older march layout kept beside the formation builder: soldiers stand in rows of stances
// (groups of up to 500 to 5000 soldiers, by scale), each stance drawn as three units, at most
// five rows; the heroes lead in a row of their own. Nothing in the client calls it; the
// scripts reach it as `Formation.Instance`. Its tables are fixed. Main thread only.
//
// A row description lists rows in order, the position in the list being the row number (from
// 0): each row holds one profession and its soldier count there. Profession 0 marks the hero
// row, whose count is the number of heroes.
class Formation : public Singleton<Formation> {
 public:
  struct ProfessionRow {
    int32_t profession = 0;
    int32_t count = 0;
  };
  using RowAndProf = std::vector<ProfessionRow>;
  using UnitRecords = std::vector<std::shared_ptr<TroopsUnitData>>;

  // A new list of unit records, the rows in description order and each row's units from left
  // to right; heroes first. An empty list, with a warning, when the march has no data.
  UnitRecords Embattle(const TroopsItem& troopsItem, bool isInit) const;
  // The soldiers one row holds at a scale: the stance size of the scale (of scale 0 outside 0
  // to 9) times the stances per row.
  int32_t GetOneRowSoldierMaxNum(int32_t currScale) const;
  // Stances per row: 1 at scales 0 and 1, 2 at 2 and 3, ... 5 from 8 up. A negative scale
  // counts as 0, with a warning.
  int32_t GetOneRowStanceMaxNum(int32_t currScale) const;
  // The hero row (when the march has heroes), then professions 1 to 5 in that order, each
  // present one cut into rows of `oneRowSoldierMaxNum` soldiers and a last row with the rest.
  // A row size below 1 gives an empty description and a warning.
  RowAndProf GetRowAndProf(const TroopsData& datas, int32_t oneRowSoldierMaxNum) const;
  // The hero row, then one row per present profession of 1 to 5 with its whole count.
  RowAndProf GetRowAndProfMax(const TroopsData& datas) const;
  // A point local to the march centre turned by the heading (degrees clockwise from +z).
  engine::Vector3 GetNewPosition(float dire, const engine::Vector3& cp) const;

 private:
  // The profession that marks the hero row of a description.
  static constexpr int32_t HeroRowProfession = 0;
  // Soldiers per stance at scales 0 to 9.
  static constexpr std::array<int32_t, 10> m_oneFormationStanceMaxNum = {
      500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
  // Stances per row, looked up by scale / 2.
  static constexpr std::array<int32_t, 5> m_oneRowStanceMaxNum = {1, 2, 3, 4, 5};
  static constexpr int32_t m_rowMaxNum = 5;
  // Units drawn per stance.
  static constexpr int32_t m_oneStanceDisperseNum = 3;
  // Distance between rows (along z) and between the units of a row (along x).
  static constexpr float m_rowInterval = 1.0f;
  static constexpr float m_columnInterval = 0.5f;

  // GetRowAndProf that stops adding rows once the description holds more than `rowLimit`.
  RowAndProf RowsUpTo(const TroopsData& datas, int32_t oneRowSoldierMaxNum,
                      std::size_t rowLimit) const;
  // The stance size used for a scale: the scale-9 size above 9 (a description that was not
  // widened at scale 10), the scale-0 size below 0.
  static int32_t StanceSizeAt(int32_t scale);
  // Splits the largest profession row of a description with fewer than five rows into pieces
  // until it has five.
  void Widen(RowAndProf& rows) const;
  // The units drawn for a row at a scale: one per hero, else three per stance.
  int32_t UnitsOfRow(const ProfessionRow& row, int32_t scale) const;
};

}  // namespace orvessa
