/*
 * Builds the unit records of one matrix. Init stores its arguments, works out the centre and
 * empties the record list; then the row decides whether PlaceHeroes or PlaceSoldiers fills it.
 * Both read the stored centre, row and soldier table, so those must be set first. Each record gets
 * its place both in formation coordinates and turned to the heading, and the finished list goes to
 * the callback last.
 */
#include "formations/FormationTroopsMatrix.h"

#include <algorithm>
#include <utility>

#include "core/helper/TextFormat.h"
#include "formations/FormationArithmetic.h"
#include "formations/FormationSoldierTables.h"
#include "formations/FormationSpacing.h"
#include "formations/FormationTroopsParams.h"
#include "formations/FormationTurn.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace formation_troops_matrix {

// Hero and soldier records show no profession of their own.
constexpr int32_t kRecordProfession = 0;

// The third hero's place is the hero place moved by these, on top of the hero offsets; they are
// fixed values, not parameters.
constexpr float kThirdHeroBackX = 1.0f;
constexpr float kThirdHeroBackY = 1.5f;

// Without a troop manager the id is 0, so no hero with a non-zero id is taken for the flag man.
int32_t FlagManId() {
  const TroopsMgr* manager = TroopsMgr::Instance();
  return manager ? manager->flagManID : 0;
}

}  // namespace formation_troops_matrix

// Init never changes matrixIndex: it is stamped on soldier records, while the index given to Init
// sets the position.
FormationTroopsMatrix::FormationTroopsMatrix(int32_t matrixIndex) : matrixIndex(matrixIndex) {}

void FormationTroopsMatrix::Init(int32_t index, int32_t row, float rowY, float startX,
                                 int32_t unitCount, SoldierTable soldiers,
                                 const UnitRecordsCallback& callback, float dire,
                                 UnitType unitType) {
  this->index = index;
  this->row = row;
  this->rowY = rowY;
  this->startX = startX;
  this->unitCount = unitCount;
  this->soldiers = std::move(soldiers);
  const FormationSpacing spacing = FormationSpacing::For(unitType);
  // With a matrix spacing of 1, index 2 and startX -2.5, the centre lies at x = -0.5.
  matrixX = spacing.matrix * static_cast<float>(index) + startX;
  // Clearing first lets Init run again on the same object without keeping the records of the
  // earlier run.
  troopUnitDatas.clear();
  if (row == TroopsUnitData::LeaderHeroRow) {
    PlaceHeroes(spacing, dire);
  } else {
    PlaceSoldiers(spacing, dire);
  }
  // The callback gets a reference to the member list, so a receiver that needs the records after a
  // later Init must copy them.
  if (callback) callback(troopUnitDatas);
}

void FormationTroopsMatrix::PlaceHeroes(const FormationSpacing& spacing, float dire) {
  using formation_troops_matrix::kRecordProfession;
  using formation_troops_matrix::kThirdHeroBackX;
  using formation_troops_matrix::kThirdHeroBackY;
  const FormationTroopsParams& params = FormationTroopsParams::Current();
  const float cx = matrixX;
  const float cz = rowY;
  const int32_t flagManId = formation_troops_matrix::FlagManId();
  troopUnitDatas.reserve(soldiers.size());
  // k counts list places, the flag man's included: if he is second, nobody takes the left place
  // and the next hero still takes the third.
  int32_t k = 0;
  for (const auto& [heroId, count] : soldiers) {
    // The first hero keeps this place, and so does one past the third unless he is the flag man.
    engine::Vector3 place{cx, 0.0f, cz + spacing.heroY};
    bool isSub = false;
    if (heroId == flagManId) {
      // The flag man stands at his own offset in whichever place of the list he is.
      place = {cx + spacing.flagmanX, 0.0f, cz + spacing.flagmanY};
    } else if (k == 1) {
      // With heroX, heroY and both vice offsets at 0.5, this is one to the left of cx and level
      // with cz.
      place = {cx - spacing.heroX - params.ViceHeroOffsetX, 0.0f,
               cz + spacing.heroY - params.ViceHeroOffsetY};
      isSub = true;
    } else if (k == 2) {
      place = {cx + spacing.heroX - kThirdHeroBackX, 0.0f, cz + spacing.heroY - kThirdHeroBackY};
      isSub = true;
    }
    auto record =
        std::make_shared<TroopsUnitData>(TroopsUnitData::LeaderHeroRow, index, heroId,
                                         kRecordProfession, 1, GetNewPosition(dire, place), dire,
                                         place, isSub, std::make_shared<SoldierTable>(soldiers), k);
    // Hero records carry matrix index 0, whatever index this object was constructed with.
    record->SetMatrixIndex(0);
    troopUnitDatas.push_back(std::move(record));
    ++k;
  }
}

void FormationTroopsMatrix::PlaceSoldiers(const FormationSpacing& spacing, float dire) {
  using formation_troops_matrix::kRecordProfession;
  // The sort must come before the units take their soldiers, so that the front unit is served from
  // the highest ids.
  soldiers.StableSort([](const auto& a, const auto& b) { return a.first > b.first; });
  // Ten soldiers in three units give a share of 3, with one left outside the shares; two soldiers
  // in three units give 0, raised to 1.
  const int32_t share =
      std::max(1, formation_arithmetic::DivideOrZero(
                      formation_soldier_tables::SumOfCounts(soldiers), unitCount));
  const float cx = matrixX;
  const float cz = rowY;
  // A negative count would turn into a huge size here; held at 0, it reserves nothing and the loop
  // makes no records.
  troopUnitDatas.reserve(static_cast<std::size_t>(std::max(0, unitCount)));
  for (int32_t k = 0; k < unitCount; ++k) {
    auto unitSoldiers = std::make_shared<SoldierTable>(GetUnitSoliders(share));
    // The id is read now because the table is moved into the record below.
    const int32_t viewSoldierId = GetUnitViewSoliderID(*unitSoldiers);
    // Unit 0 (and any past the third) in front of the centre, units 1 and 2 behind it.
    engine::Vector3 place{cx, 0.0f, cz - spacing.unitY};
    bool isSub = false;
    if (k == 1 || k == 2) {
      // Around a centre of (0, 0) with unitX 0.5 and unitY 0.25, unit 1 stands at (-0.5, 0.25) and
      // unit 2 at (0.5, 0.25).
      place = {k == 1 ? cx - spacing.unitX : cx + spacing.unitX, 0.0f, cz + spacing.unitY};
      isSub = true;
    }
    auto record = std::make_shared<TroopsUnitData>(row, index, viewSoldierId, kRecordProfession,
                                                   share, GetNewPosition(dire, place), dire, place,
                                                   isSub, std::move(unitSoldiers), k);
    record->SetMatrixIndex(matrixIndex);
    troopUnitDatas.push_back(std::move(record));
  }
}

FormationTroopsMatrix::SoldierTable FormationTroopsMatrix::GetUnitSoliders(
    int32_t oneUnitSoldierNum) {
  return formation_soldier_tables::TakeInOrder(oneUnitSoldierNum, soldiers);
}

int32_t FormationTroopsMatrix::GetUnitViewSoliderID(const SoldierTable& unitSoldiers) const {
  int32_t largest = -1;
  // The flag separates an empty table from one whose ids are all below -1: a lone id of -5 gives
  // -5, not -1.
  bool any = false;
  for (const auto& [soldierId, count] : unitSoldiers) {
    if (!any || soldierId > largest) largest = soldierId;
    any = true;
  }
  return largest;
}

engine::Vector3 FormationTroopsMatrix::GetNewPosition(float dire, const engine::Vector3& cp) const {
  return TurnByHeading(dire, cp);
}

void FormationTroopsMatrix::DebugInfo() const {
  engine::Debug::LogWarning(
      "` " + Format("matrix-index:{0},row:{1},rowY:{2},startX:{3},matrixX:{4},unitCount:{5}", index,
                    row, rowY, startX, matrixX, unitCount));
}

}  // namespace orvessa
