#pragma once

#include <memory>
#include <type_traits>

#include "marches/MapBiology.h"
#include "platform/lua/SharedObject.h"
#include "world/objects/ProceduralScriptFamily.h"

// Map creatures cross to the scripts as shared objects of the streamed-object tree: pushed as
// their dynamic class, taken back as any class of the tree they derive from.
template <>
struct lua::SharedClass<orvessa::MapBiology> : std::true_type {};
template <>
struct lua::Stack<std::shared_ptr<orvessa::MapBiology>>
    : orvessa::ProceduralFamilyStack<orvessa::MapBiology> {};

namespace orvessa {

// The creature base's script binding is made in two parts, each beside the code it binds;
// RegisterMapBiology (MapBiology_lua.cpp) runs both on one class table.
using MapBiologyBinder = lua::SharedClassBinder<MapBiology>;

// Walking against server time (MapBiologyPaths_lua.cpp).
void BindMapBiologyPaths(MapBiologyBinder& binder);

}  // namespace orvessa
