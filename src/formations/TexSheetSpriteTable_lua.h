#pragma once

#include <type_traits>

#include "formations/TexSheetSpriteTable.h"
#include "platform/lua/SharedObject.h"

// A sprite table crosses as a handle the scripts hold and pass back (to an animator's
// InitSprites, for one): the same table is the same handle, so `==` tells two holders of one
// table apart from holders of two.
template <>
struct lua::SharedClass<orvessa::TexSheetSpriteTable> : std::true_type {};
