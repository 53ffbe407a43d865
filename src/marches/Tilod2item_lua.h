#pragma once

#include <type_traits>

#include "marches/Tilod2item.h"
#include "platform/lua/SharedObject.h"

// A creature's far-zoom symbol record is an object the scripts hold.
template <>
struct lua::SharedClass<orvessa::Tilod2item> : std::true_type {};
