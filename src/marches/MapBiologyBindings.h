#pragma once

#include <type_traits>

#include "marches/IUnitMovingHandler.h"
#include "marches/MapBiology.h"
#include "platform/lua/SharedObject.h"
#include "world/ProceduralScriptClasses.h"

// A moving listener that is not a streamed object crosses as a shared object of its interface.
template <>
struct lua::SharedClass<orvessa::IUnitMovingHandler> : std::true_type {};

namespace orvessa {

// The creature base's script binding is made in two parts, each beside the code it binds;
// RegisterMapBiology (MapBiology_lua.cpp) runs both on one class table.
using MapBiologyBinder = lua::SharedClassBinder<MapBiology>;

// Walking against server time (MapBiologyPaths_lua.cpp).
void BindMapBiologyPaths(MapBiologyBinder& binder);

}  // namespace orvessa
