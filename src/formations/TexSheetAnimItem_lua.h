/*
 * Marks TexSheetAnimItem as a type that crosses to Lua as a shared object.
 */
#pragma once

#include <type_traits>

#include "formations/TexSheetAnimItem.h"
#include "formations/TexSheetSpriteTable_lua.h"
#include "platform/lua/SharedObject.h"

template <>
struct lua::SharedClass<orvessa::TexSheetAnimItem> : std::true_type {};
