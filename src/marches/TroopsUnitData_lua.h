#pragma once

#include <type_traits>

#include "marches/TroopsUnitData.h"
#include "platform/lua/SharedObject.h"

// Placement records are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::TroopsUnitData> : std::true_type {};
