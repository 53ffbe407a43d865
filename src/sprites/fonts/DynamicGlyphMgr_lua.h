#pragma once

#include <type_traits>

#include "platform/lua/SharedObject.h"
#include "sprites/fonts/DynamicGlyphMgr.h"

// The glyph manager crosses to the scripts as a shared object (see DynamicGlyphMgr_lua.cpp).
template <>
struct lua::SharedClass<orvessa::DynamicGlyphMgr> : std::true_type {};
