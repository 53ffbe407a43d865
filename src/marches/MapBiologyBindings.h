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

// The creature base's class table; its members are bound by the shared templates of
// MapBiologyMemberBindings.h, which the classes built on it run on their own tables too.
using MapBiologyBinder = lua::SharedClassBinder<MapBiology>;

}  // namespace orvessa
