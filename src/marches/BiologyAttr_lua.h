#pragma once

#include <type_traits>

#include "marches/BiologyAttr.h"
#include "platform/lua/SharedObject.h"

// Unit attribute entries are objects the scripts hold.
template <>
struct lua::SharedClass<orvessa::BiologyAttr> : std::true_type {};
