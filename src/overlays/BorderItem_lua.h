#pragma once

#include <type_traits>

#include "overlays/BorderItem.h"
#include "platform/lua/SharedObject.h"

// A border rectangle is a plain object the scripts make and hand to a border bit map.
template <>
struct lua::SharedClass<orvessa::BorderItem> : std::true_type {};
