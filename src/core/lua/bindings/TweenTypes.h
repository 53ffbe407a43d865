#pragma once

#include <type_traits>

#include "platform/lua/Lua.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

// Tweens and sequences cross as handles that share their ownership (RegisterTweens binds
// their members).
template <>
struct lua::SharedClass<engine::tween::Tween> : std::true_type {};
template <>
struct lua::SharedClass<engine::tween::Sequence> : std::true_type {};
