#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "world/mapdata/MapObjectData.h"
#include "world/mapdata/MapTileData.h"
#include "world/mapdata/MapTileReference.h"

// The map data's plain objects cross to the scripts as shared objects: the bindings that hand
// them out and the ones that take them back all see these declarations.
template <>
struct lua::SharedClass<orvessa::MapObjectData> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::MapTileData> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::MapTileReference> : std::true_type {};
