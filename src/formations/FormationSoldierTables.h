#pragma once

#include <cstdint>

#include "marches/TroopsUnitData.h"

// The soldier tables of a formation build (soldier id -> count, in insertion order) and the one
// rule by which rows, matrices and units take their soldiers from the table above them.
namespace orvessa::formation_soldier_tables {

using SoldierTable = TroopsUnitData::SoldierMap;

// The sum of the counts, brought into 32 bits.
int32_t SumOfCounts(const SoldierTable& table);

// Takes `need` soldiers from `from`, walking its ids in order while need is above 0: an id with
// fewer soldiers than still needed gives them all (an id with none is listed with 0), else it
// gives what is needed. The taken counts leave `from`; what remains there is shown by no one.
SoldierTable TakeInOrder(int32_t need, SoldierTable& from);

}  // namespace orvessa::formation_soldier_tables
