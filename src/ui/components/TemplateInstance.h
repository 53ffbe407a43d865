#pragma once

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace orvessa {

// The rules the template placeholders share for the instances they show.

// Puts the instance under `parent`, keeping its local position, rotation and scale, and makes
// it active.
void PlaceInstance(engine::SceneObject& instance, engine::Transform& parent);
// Gives an instance up: through the asset cache (a pooled copy goes back to its pool) when
// interface templates come from it and the cache exists, else destroyed.
void DropInstance(engine::SceneObject* instance);

}  // namespace orvessa
