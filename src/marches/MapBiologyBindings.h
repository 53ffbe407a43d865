#pragma once

#include "marches/MapBiology.h"
#include "platform/lua/SharedObject.h"

namespace orvessa {

// The creature base's script binding is made in two parts, each beside the code it binds;
// RegisterMapBiology (MapBiology_lua.cpp) runs both on one class table.
using MapBiologyBinder = lua::SharedClassBinder<MapBiology>;

// Walking against server time (MapBiologyPaths_lua.cpp).
void BindMapBiologyPaths(MapBiologyBinder& binder);

}  // namespace orvessa
