#pragma once

#include <type_traits>

#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/lua/Lua.h"

// Property blocks cross as plain objects that share their ownership (RegisterMaterialPropertyBlock
// binds their members).
template <>
struct lua::SharedClass<engine::MaterialPropertyBlock> : std::true_type {};
