#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/helper/TextFormat.h"
#include "formations/FormationTroops.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace formation_troops_allocation {

// The shares are evened toward the row limit one row at a time, at most this often each way.
constexpr int32_t kMaxEvenPasses = 11;

// A block's share of the row limit by its soldiers, rounded half up in single precision; at
// least 1, also when the quotient is not a number.
int32_t ShareOfRows(int32_t soldierNum, int64_t allSoldiers, int32_t rowLimit) {
  const float share = std::floor(static_cast<float>(soldierNum) / static_cast<float>(allSoldiers) *
                                     static_cast<float>(rowLimit) +
                                 0.5f);
  if (std::isnan(share) || share < 1.0f) return 1;
  if (share >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(share);
}

// The troop type the list holds twice, if any.
const StructFormationData* FirstRepeatedType(const FormationTroops::Blocks& blocks) {
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (blocks[j]->troopType == blocks[i]->troopType) return blocks[i].get();
    }
  }
  return nullptr;
}

}  // namespace formation_troops_allocation

FormationTroops::Blocks& FormationTroops::CalculateFormationAllocation(Blocks& structFormationDatas,
                                                                       bool isMass,
                                                                       UnitType unitType) {
  namespace allocation = formation_troops_allocation;
  Blocks& blocks = structFormationDatas;
  if (const StructFormationData* repeated = allocation::FirstRepeatedType(blocks)) {
    engine::Debug::LogWarning(
        Format("FormationTroops.CalculateFormationAllocation: troop type {0} stands in the list "
               "more than once; the list is left as it is",
               repeated->troopType));
    return blocks;
  }

  const FormationTroopsParams& p = P();
  int32_t rowLimit =
      isMass ? p.CommonMarchFormationRowUpperLimit_Mass : p.CommonMarchFormationRowUpperLimit;
  int32_t columnLimit =
      isMass ? p.CommonMarchFormationColumnUpperLimit_Mass : p.CommonMarchFormationColumnUpperLimit;
  if (unitType == UnitType::Dungeon) {
    rowLimit = p.DungeonCommonMarchFormationRowUpperLimit;
    columnLimit = p.DungeonCommonMarchFormationColumnUpperLimit;
  }
  if (rowLimit >= GetAllNeedRow(blocks)) return blocks;

  int64_t allSoldiers = 0;
  for (const auto& block : blocks) allSoldiers += block->soldierNum;
  // Shares in list order; `order` walks them by share, ties keeping list order.
  std::vector<int32_t> shares;
  shares.reserve(blocks.size());
  int64_t sum = 0;
  for (const auto& block : blocks) {
    shares.push_back(allocation::ShareOfRows(block->soldierNum, allSoldiers, rowLimit));
    sum += shares.back();
  }
  std::vector<std::size_t> order(blocks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;

  if (sum > rowLimit) {
    // Rows come off the block with the smallest share that still has more than one.
    std::stable_sort(order.begin(), order.end(),
                     [&shares](std::size_t a, std::size_t b) { return shares[a] < shares[b]; });
    for (int32_t pass = 0; pass < allocation::kMaxEvenPasses && sum != rowLimit; ++pass) {
      const auto giver = std::find_if(order.begin(), order.end(),
                                      [&shares](std::size_t i) { return shares[i] > 1; });
      if (giver == order.end()) continue;
      --shares[*giver];
      --sum;
    }
  } else if (sum < rowLimit) {
    // Rows go to the block with the largest share, the same one every pass.
    std::stable_sort(order.begin(), order.end(),
                     [&shares](std::size_t a, std::size_t b) { return shares[a] > shares[b]; });
    for (int32_t pass = 0; pass < allocation::kMaxEvenPasses && sum != rowLimit; ++pass) {
      if (shares[order.front()] == std::numeric_limits<int32_t>::max()) break;
      ++shares[order.front()];
      ++sum;
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i]->RefreshNeedRow(shares[i], columnLimit);
  return blocks;
}

}  // namespace orvessa
