#include "formations/Formation.h"

#include <algorithm>

#include "core/helper/TextFormat.h"
#include "formations/FormationTurn.h"
#include "formations/OlderLayoutRecord.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace formation_rows {

// The professions the layout lays out, in the order it takes them.
constexpr int32_t kFirstProfession = 1;
constexpr int32_t kLastProfession = 5;
// The scales the stance table covers; past the last one the description is one row per
// profession and the scale is the one after it.
constexpr int32_t kLastTableScale = 9;
constexpr int32_t kWholeRowScale = 10;
// The scale whose row size cuts the largest row when a whole-row description is widened.
constexpr int32_t kWideningScale = 8;

}  // namespace formation_rows

int32_t Formation::GetOneRowStanceMaxNum(int32_t currScale) const {
  if (currScale < 0) {
    engine::Debug::LogWarning(Format(
        "Formation.GetOneRowStanceMaxNum: scale {0} is below 0; scale 0 is used", currScale));
    currScale = 0;
  }
  const int32_t last = static_cast<int32_t>(m_oneRowStanceMaxNum.size()) - 1;
  return m_oneRowStanceMaxNum[static_cast<std::size_t>(std::min(currScale / 2, last))];
}

int32_t Formation::GetOneRowSoldierMaxNum(int32_t currScale) const {
  const bool inTable = currScale >= 0 && currScale <= formation_rows::kLastTableScale;
  const int32_t stanceSize =
      m_oneFormationStanceMaxNum[inTable ? static_cast<std::size_t>(currScale) : 0];
  return stanceSize * GetOneRowStanceMaxNum(currScale);
}

Formation::RowAndProf Formation::GetRowAndProf(const TroopsData& datas,
                                               int32_t oneRowSoldierMaxNum) const {
  if (oneRowSoldierMaxNum < 1) {
    engine::Debug::LogWarning(Format(
        "Formation.GetRowAndProf: {0} soldiers to a row is below 1; no rows", oneRowSoldierMaxNum));
    return {};
  }
  return RowsUpTo(datas, oneRowSoldierMaxNum, SIZE_MAX);
}

Formation::RowAndProf Formation::RowsUpTo(const TroopsData& datas, int32_t oneRowSoldierMaxNum,
                                          std::size_t rowLimit) const {
  RowAndProf rows;
  if (datas.GetBossNum() > 0) rows.push_back({HeroRowProfession, datas.GetBossNum()});
  for (int32_t profession = formation_rows::kFirstProfession;
       profession <= formation_rows::kLastProfession && rows.size() <= rowLimit; ++profession) {
    if (!datas.IsInclude(profession)) continue;
    int32_t remaining = datas.GetNumByProfession(profession);
    while (remaining > oneRowSoldierMaxNum && rows.size() <= rowLimit) {
      rows.push_back({profession, oneRowSoldierMaxNum});
      remaining -= oneRowSoldierMaxNum;
    }
    if (remaining > 0 && rows.size() <= rowLimit) rows.push_back({profession, remaining});
  }
  return rows;
}

Formation::RowAndProf Formation::GetRowAndProfMax(const TroopsData& datas) const {
  RowAndProf rows;
  if (datas.GetBossNum() > 0) rows.push_back({HeroRowProfession, datas.GetBossNum()});
  for (int32_t profession = formation_rows::kFirstProfession;
       profession <= formation_rows::kLastProfession; ++profession) {
    if (datas.IsInclude(profession)) {
      rows.push_back({profession, datas.GetNumByProfession(profession)});
    }
  }
  return rows;
}

engine::Vector3 Formation::GetNewPosition(float dire, const engine::Vector3& cp) const {
  return TurnByHeading(dire, cp);
}

int32_t Formation::StanceSizeAt(int32_t scale) {
  const int32_t inTable = std::clamp(scale, 0, formation_rows::kLastTableScale);
  return m_oneFormationStanceMaxNum[static_cast<std::size_t>(inTable)];
}

void Formation::Widen(RowAndProf& rows) const {
  // The largest profession row, the later one on a tie. The hero row is never split.
  std::size_t split = rows.size();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].profession == HeroRowProfession) continue;
    if (split == rows.size() || rows[row].count >= rows[split].count) split = row;
  }
  if (split == rows.size()) return;

  const int32_t pieceSize = GetOneRowSoldierMaxNum(formation_rows::kWideningScale);
  const ProfessionRow whole = rows[split];
  const auto freePlaces = static_cast<int32_t>(m_rowMaxNum - rows.size());
  // The first piece keeps the row's place; the others follow it, pushing the rows behind back.
  // No piece takes more than is left, and the piece for the last free place takes the rest.
  int32_t remaining = whole.count - std::min(pieceSize, whole.count);
  rows[split].count = whole.count - remaining;
  RowAndProf pieces;
  for (int32_t place = 1; place <= freePlaces && remaining > 0; ++place) {
    const int32_t piece = place == freePlaces ? remaining : std::min(pieceSize, remaining);
    pieces.push_back({whole.profession, piece});
    remaining -= piece;
  }
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(split) + 1, pieces.begin(), pieces.end());
}

int32_t Formation::UnitsOfRow(const ProfessionRow& row, int32_t scale) const {
  if (row.profession == HeroRowProfession) return row.count;
  int32_t stances = row.count / StanceSizeAt(scale);
  if (row.count > 0) stances = std::max(stances, 1);
  stances = std::min(stances, GetOneRowStanceMaxNum(scale));
  return stances * m_oneStanceDisperseNum;
}

Formation::UnitRecords Formation::Embattle(const TroopsItem& troopsItem, bool isInit) const {
  UnitRecords records;
  const std::shared_ptr<TroopsData>& data = troopsItem.troopsData();
  if (!data) {
    engine::Debug::LogWarning("Formation.Embattle: the march has no data; nothing to lay out");
    return records;
  }

  // The smallest scale whose rows number at most five; past the table, one row per profession,
  // widened to five rows when it has fewer.
  int32_t scale = 0;
  RowAndProf rows;
  for (; scale <= formation_rows::kLastTableScale; ++scale) {
    rows = RowsUpTo(*data, GetOneRowSoldierMaxNum(scale), m_rowMaxNum);
    if (rows.size() <= static_cast<std::size_t>(m_rowMaxNum)) break;
  }
  if (scale > formation_rows::kLastTableScale) {
    rows = GetRowAndProfMax(*data);
    scale = formation_rows::kWholeRowScale;
    if (rows.size() < static_cast<std::size_t>(m_rowMaxNum)) {
      Widen(rows);
      scale = formation_rows::kLastTableScale;
    }
  }

  const float direction = data->direction;
  const auto rowCount = static_cast<int32_t>(rows.size());
  const float startZ = m_rowInterval * static_cast<float>(rowCount - 1) * 0.5f;
  for (int32_t rowNumber = 0; rowNumber < rowCount; ++rowNumber) {
    const ProfessionRow& row = rows[static_cast<std::size_t>(rowNumber)];
    const int32_t units = UnitsOfRow(row, scale);
    const float z = startZ - m_rowInterval * static_cast<float>(rowNumber);
    const bool heroRow = row.profession == HeroRowProfession;
    // A profession split between two soldier ids shows the first on its share of the units
    // (from the left), the second on the rest.
    int32_t firstShown = units;
    int32_t firstId = 0;
    int32_t secondId = 0;
    if (!heroRow) {
      firstId = data->GetFirstSID(row.profession);
      if (const auto split = data->GetProportion(row.profession)) {
        const auto& [splitFirstId, firstTenths, splitSecondId, secondTenths] = *split;
        firstId = splitFirstId;
        secondId = splitSecondId;
        const float share = static_cast<float>(firstTenths) /
                            static_cast<float>(firstTenths + secondTenths) *
                            static_cast<float>(units);
        firstShown = static_cast<int32_t>(share);
        if (firstShown < 0 || firstShown > units) firstShown = units;
      }
    }
    for (int32_t column = 0; column < units; ++column) {
      const float x = m_columnInterval * static_cast<float>(column) -
                      m_columnInterval * static_cast<float>(units - 1) * 0.5f;
      const int32_t shown =
          heroRow ? data->GetHeroID(column) : (column < firstShown ? firstId : secondId);
      records.push_back(older_layouts::MakeRowRecord(rowNumber, column, shown, row.profession,
                                                     row.count, {x, 0.0f, z}, direction, isInit));
    }
  }
  return records;
}

}  // namespace orvessa
