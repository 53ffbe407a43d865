#pragma once

#include <type_traits>

#include "formations/MonsterFormationConfig.h"
#include "formations/MonsterUnitPositionConfig.h"
#include "platform/lua/SharedObject.h"

// A layout and its position records are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::MonsterFormationConfig> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::MonsterUnitPositionConfig> : std::true_type {};
