#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsUnitData.h"

// Marches for the older row layouts' tests, and the records they lay out read back row by row.
namespace older_layout_test {

struct Soldier {
  int32_t profession = 0;
  int32_t soldierId = 0;
  int32_t count = 0;
};

// A march that belongs to no manager, with the heroes and soldiers given (professions in the
// order first named; the data orders each profession's soldiers by descending count).
inline std::shared_ptr<orvessa::TroopsItem> MarchOf(const std::vector<int32_t>& heroes,
                                                    const std::vector<Soldier>& soldiers,
                                                    float direction = 0.0f) {
  using orvessa::TroopsData;
  auto army = std::make_shared<TroopsData::ArmyDict>();
  for (const Soldier& soldier : soldiers) {
    if (!army->Contains(soldier.profession)) {
      army->Add(soldier.profession, std::make_shared<TroopsData::SoldierMap>());
    }
    (*army->Find(soldier.profession))->Add(soldier.soldierId, soldier.count);
  }
  auto data = std::make_shared<TroopsData>(std::make_shared<TroopsData::BossList>(heroes), army);
  data->direction = direction;
  auto march = std::make_shared<orvessa::TroopsItem>();
  march->SetTroopsData(data);
  return march;
}

inline std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// One laid-out row as "row:profession:[soldierNum ...]:[shown id ...]:z", its records checked
// to share row, profession and z and to stand in rising column order.
inline std::vector<std::string> RowsOf(
    const std::vector<std::shared_ptr<orvessa::TroopsUnitData>>& records) {
  std::vector<std::string> rows;
  std::string nums;
  std::string ids;
  const orvessa::TroopsUnitData* first = nullptr;
  auto close = [&] {
    if (!first) return;
    rows.push_back(std::to_string(first->row) + ":" + std::to_string(first->profession) + ":[" +
                   nums + "]:[" + ids + "]:" + Number(first->position.z));
  };
  int32_t column = 0;
  for (const auto& record : records) {
    if (!first || record->row != first->row) {
      close();
      first = record.get();
      nums.clear();
      ids.clear();
      column = 0;
    } else {
      nums += " ";
      ids += " ";
    }
    if (record->profession != first->profession || record->position.z != first->position.z ||
        record->column != column++) {
      rows.push_back("out of order at row " + std::to_string(record->row));
    }
    nums += std::to_string(record->soldierNum);
    ids += std::to_string(record->viewSoldierID);
  }
  close();
  return rows;
}

}  // namespace older_layout_test
