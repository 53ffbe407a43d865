#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"
#include "platform/lua/Value.h"

namespace orvessa::guide_marks {

// The selection marks the touch control of marches shows and hides through the map mark
// manager, in one place: each does nothing while no mark manager is in the scene.
void HideTroopsSelected();
void HideTargetSelected();
void HideOnFingerUp();
void ReleaseMultiSelectSelfTroops(int64_t id);

// A point as a script Vector3 for an event argument (nil without a script state).
lua::Value PointValue(const engine::Vector3& point);

}  // namespace orvessa::guide_marks
