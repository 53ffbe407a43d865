#include "formations/FormationTroops.h"

#include <algorithm>
#include <utility>

#include "formations/FormationArithmetic.h"
#include "formations/FormationSoldierTables.h"
#include "formations/FormationSpacing.h"
#include "formations/FormationTroopsRow.h"
#include "marches/EnumTroopsProfession.h"
#include "marches/TroopsItem.h"

namespace orvessa {

namespace formation_troops_build {

// A march of more soldiers than this with formation type 1 is laid out as a mass march.
constexpr int32_t kMassSoldierThreshold = 399999;
constexpr int32_t kMassFormationType = 1;
// A march of at most this many soldiers shows each profession as one matrix.
constexpr int32_t kSmallMarchSoldiers = 8;
constexpr float kSmallMarchStartRowY = 0.5f;

constexpr int32_t kInfantry = static_cast<int32_t>(EnumTroopsProfession::Infantry);
constexpr int32_t kCavalry = static_cast<int32_t>(EnumTroopsProfession::Cavalry);

// The hero block: troop type 0, no soldiers, a table row of its own (range 0 to 0, 1 to 2
// matrices, one row) and one matrix.
std::shared_ptr<StructFormationData> MakeHeroBlock() {
  return std::make_shared<StructFormationData>(
      0, 0, std::make_shared<TroopMatrixCfg>(0, 0, 0, 1, 2, 1, 0), 1);
}

// Hero id -> 1, each distinct id once, in list order.
TroopsUnitData::SoldierMap HeroTableOf(const TroopsData::BossList& heroes) {
  TroopsUnitData::SoldierMap table;
  table.Reserve(heroes.size());
  for (const int32_t heroId : heroes) table.Add(heroId, 1);
  return table;
}

// Cavalry goes in front of Infantry when the march has both.
void PutCavalryBeforeInfantry(FormationTroops::Blocks& blocks) {
  auto ofType = [&blocks](int32_t troopType) {
    return std::find_if(blocks.begin(), blocks.end(),
                        [troopType](const auto& block) { return block->troopType == troopType; });
  };
  const auto infantry = ofType(kInfantry);
  const auto cavalry = ofType(kCavalry);
  if (infantry != blocks.end() && cavalry != blocks.end()) std::iter_swap(infantry, cavalry);
}

}  // namespace formation_troops_build

FormationTroops& FormationTroops::Instance() {
  static FormationTroops instance;
  return instance;
}

FormationTroops::UnitRecords FormationTroops::Embattle(const TroopsItem& troopsItem,
                                                       bool /*isInit*/, UnitType unitType) {
  namespace build = formation_troops_build;
  const UnitType kind = unitType == UnitType::Guide ? UnitType::Troop : unitType;
  UnitRecords result;
  const std::shared_ptr<TroopsData>& data = troopsItem.troopsData();
  if (!data) return result;

  // The build draws its soldiers out of its own copy; the march's map stays as it is.
  WorkingArmy army;
  if (const std::shared_ptr<TroopsData::ArmyDict>& own = data->GetAllData()) {
    army.Reserve(own->size());
    for (const auto& [profession, soldiers] : *own) {
      army.Add(profession, soldiers ? *soldiers : TroopsUnitData::SoldierMap());
    }
  }
  const int32_t total = data->GetAllNum();
  const bool isMass = total > build::kMassSoldierThreshold &&
                      data->troopTypeForFormation == build::kMassFormationType;

  Blocks blocks;
  blocks.reserve(army.size() + 1);
  for (const auto& [profession, soldiers] : army) {
    const int32_t professionTotal = GetOneProfessionTotal(profession, army);
    // A profession the table has no row for is not shown.
    if (std::shared_ptr<TroopMatrixCfg> row =
            GetTroopMatrixCfgConfig(profession, professionTotal)) {
      blocks.push_back(
          std::make_shared<StructFormationData>(profession, professionTotal, std::move(row)));
    }
  }
  CalculateFormationAllocation(blocks, isMass, kind);
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const auto& a, const auto& b) { return a->troopType < b->troopType; });
  build::PutCavalryBeforeInfantry(blocks);
  blocks.insert(blocks.begin(), build::MakeHeroBlock());

  float startRowY = build::kSmallMarchStartRowY;
  if (total > build::kSmallMarchSoldiers) {
    startRowY = static_cast<float>(GetAllNeedRow(blocks) - 1) / 2.0f;
  } else {
    for (auto block = blocks.begin() + 1; block != blocks.end(); ++block) {
      (*block)->needRow = 1;
      (*block)->needMatrix = 1;
      (*block)->oneMatrixSoldierNum = (*block)->soldierNum;
    }
  }

  const float dire = data->direction;
  const std::shared_ptr<TroopsData::BossList>& heroes = data->GetAllBoss();
  const auto appendRecords = [&result](const UnitRecords& records) {
    result.insert(result.end(), records.begin(), records.end());
  };
  // The hero row and the soldier rows each get their own callback, of the same kind.
  const FormationTroopsRow::UnitRecordsCallback heroCallback = appendRecords;
  const FormationTroopsRow::UnitRecordsCallback soldierCallback = appendRecords;
  const int32_t rowCap = GetOneMaxtrixMaxNum(kind, isMass);
  const float matrixSpacing = FormationSpacing::For(kind).matrix;

  // Row numbers count every entry of every block, laid out or not: the hero row is 0 even
  // without heroes, the soldier rows follow from 1.
  const std::shared_ptr<StructFormationData> heroBlock = blocks.front();
  int32_t rowNumber = 0;
  for (const std::shared_ptr<StructFormationData>& block : blocks) {
    block->CalculateRowMatrix();
    for (const auto& [blockRow, matrices] : block->rowMatrixDict) {
      FormationTroopsRow row;
      if (block == heroBlock) {
        if (heroes && !heroes->empty()) {
          row.Init(rowNumber, build::HeroTableOf(*heroes), 1, startRowY, 0.0f, dire, heroCallback,
                   kind);
        }
      } else {
        // Soldiers are drawn for every matrix the block asks for; at most the cap is shown.
        const int32_t shown = std::max(1, std::min(matrices, rowCap));
        const int64_t wanted = static_cast<int64_t>(matrices) * block->oneMatrixSoldierNum;
        TroopsUnitData::SoldierMap soldiers =
            GetSoldier(block->troopType, formation_arithmetic::ClampToInt32(wanted), army);
        const float startX = -(static_cast<float>(shown - 1) / 2.0f * matrixSpacing);
        row.Init(rowNumber, std::move(soldiers), shown, startRowY, startX, dire, soldierCallback,
                 kind);
      }
      row.Destroy();
      ++rowNumber;
    }
  }
  return result;
}

int32_t FormationTroops::GetOneProfessionTotal(int32_t profession, const WorkingArmy& armys) {
  const TroopsUnitData::SoldierMap* soldiers = armys.Find(profession);
  return soldiers ? formation_soldier_tables::SumOfCounts(*soldiers) : 0;
}

TroopsUnitData::SoldierMap FormationTroops::GetSoldier(int32_t profession, int32_t num,
                                                       WorkingArmy& armys) {
  TroopsUnitData::SoldierMap drawn;
  TroopsUnitData::SoldierMap* soldiers = armys.Find(profession);
  if (!soldiers) return drawn;
  drawn.Reserve(soldiers->size());
  int64_t stillWanted = num;
  // From the last soldier id back; every id is listed, with 0 once nothing is wanted.
  for (std::size_t i = soldiers->size(); i-- > 0;) {
    auto& [soldierId, remaining] = soldiers->At(i);
    if (remaining < stillWanted) {
      drawn.Add(soldierId, remaining);
      stillWanted -= remaining;
      remaining = 0;
    } else {
      remaining = formation_arithmetic::ClampToInt32(remaining - stillWanted);
      drawn.Add(soldierId, formation_arithmetic::ClampToInt32(stillWanted));
      stillWanted = 0;
    }
  }
  return drawn;
}

int64_t FormationTroops::GetAllNeedRow(const Blocks& blocks) {
  int64_t rows = 0;
  for (const auto& block : blocks) rows += block->needRow;
  return rows;
}

}  // namespace orvessa
