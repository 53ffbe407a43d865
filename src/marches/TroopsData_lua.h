#pragma once

#include <type_traits>

#include "marches/TroopsData.h"
#include "platform/lua/SharedObject.h"

// March data records are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::TroopsData> : std::true_type {};
