#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/Internal.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace orvessa::battle_marches {

// A touched object's name split at "_" when it splits into exactly two parts: ("arenatroops",
// "12") for "arenatroops_12"; none otherwise.
std::optional<std::pair<std::string, std::string>> SplitTouchName(const std::string& name);

// The drag step's ray: from the main camera through the pointer. Keeps it in `ray`; of its hits
// the last one on an object named "FullMapCollider" becomes `hit`, which keeps its value when
// there is none. False without a main camera.
bool CastDragRay(engine::Ray& ray, engine::RaycastHit& hit);

}  // namespace orvessa::battle_marches
