#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace orvessa::toolkit_detail {

// Writes (x, y) of `vector` into the element of `array` at the zero-based `index`; the
// toolkit's animation calls use it to fill path points. An index outside the array is refused
// with Lua's argument error ("bad argument #2 to 'CopyVec2' (...)", std::invalid_argument),
// raised to the script whose call led here, and writes nothing.
void CopyVec2(std::vector<engine::Vector2>& array, int index, const engine::Vector3& vector);

}  // namespace orvessa::toolkit_detail
