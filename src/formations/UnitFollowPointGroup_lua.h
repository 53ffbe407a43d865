#pragma once

#include <type_traits>

#include "formations/UnitFollowPointGroup.h"
#include "platform/lua/SharedObject.h"

// A point group is an object the scripts hold.
template <>
struct lua::SharedClass<orvessa::UnitFollowPointGroup> : std::true_type {};
