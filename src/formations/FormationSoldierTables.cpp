/*
 * Totals soldier tables and moves soldiers from one table into another, so that no soldier is
 * handed out twice.
 */
#include "formations/FormationSoldierTables.h"

#include "formations/FormationArithmetic.h"

namespace orvessa::formation_soldier_tables {

int32_t SumOfCounts(const SoldierTable& table) {
  int64_t sum = 0;
  for (const auto& [soldierId, count] : table) sum += count;
  return formation_arithmetic::ClampToInt32(sum);
}

SoldierTable TakeInOrder(int32_t need, SoldierTable& from) {
  SoldierTable taken;
  int64_t stillNeeded = need;
  for (auto& [soldierId, remaining] : from) {
    if (stillNeeded <= 0) break;
    // Needing 5 from counts 3 and 4 takes 3 and then 2, leaving 0 and 2; the emptied id stays in
    // `from`.
    if (remaining < stillNeeded) {
      taken.Add(soldierId, remaining);
      stillNeeded -= remaining;
      remaining = 0;
    } else {
      taken.Add(soldierId, static_cast<int32_t>(stillNeeded));
      remaining -= static_cast<int32_t>(stillNeeded);
      stillNeeded = 0;
    }
  }
  return taken;
}

}  // namespace orvessa::formation_soldier_tables
