#pragma once

#include <type_traits>

#include "resources/loaders/AbstractResourceLoader_lua.h"
#include "resources/loaders/typed/KLuaProgressLoader.h"

// The loader crosses to the scripts as an object they hold, from its own class and from the
// toolkit call that opens one.
template <>
struct lua::SharedClass<orvessa::KLuaProgressLoader> : std::true_type {};
