#pragma once

#include <type_traits>

#include "platform/engine/math/AnimationCurve.h"
#include "platform/lua/SharedObject.h"

// Keyframed curves cross to the scripts as shared objects: a script and the code holding a curve
// see the same keys.
template <>
struct lua::SharedClass<engine::AnimationCurve> : std::true_type {};
