#pragma once

#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace orvessa {

// The placement an arena or dungeon march gives its freshly loaded root object: named after the
// march, no rotation, unit scale, hung under its scene manager's march root keeping its world
// placement. Without a parent the root stays where it is.
void PlaceBattleMarchRoot(engine::SceneObject& root, const std::string& name,
                          engine::Transform* parent);

}  // namespace orvessa
