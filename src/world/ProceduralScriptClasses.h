#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "world/ProceduralCity.h"
#include "world/ProceduralTile.h"

// Cities and ground tiles cross to the scripts as shared objects: the bindings that hand them
// out and the ones that take them back all see these declarations.
template <>
struct lua::SharedClass<orvessa::ProceduralTile> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::ProceduralCity> : std::true_type {};
