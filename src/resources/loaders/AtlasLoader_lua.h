/*
 * Specialises lua::SharedClass as true for AtlasLoader, for the Lua class binder.
 */
#pragma once

#include <type_traits>

#include "resources/loaders/AssetFileLoader_lua.h"
#include "resources/loaders/AtlasLoader.h"

template <>
struct lua::SharedClass<orvessa::AtlasLoader> : std::true_type {};
