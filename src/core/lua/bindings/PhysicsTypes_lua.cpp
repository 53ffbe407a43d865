// Script bindings of the engine's colliders and ray casts. Hits cross as PhysicsTypes.h says;
// the lists of these casts are nearest first.

#include <optional>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/PhysicsTypes.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PlaneCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Mesh.h"
#include "platform/lua/Lua.h"

namespace orvessa {

using engine::Physics;
using engine::RaycastHit;

// Bounds is bound on the base class, and each kind adds the shape values it has: a centre and
// size, a centre and radius, a size, or a mesh. These have setters; Bounds is worked out at each
// read and has none.
void RegisterColliders(lua::LuaState& state) {
  // The base class: the world box is the kinds' own rule; a shape without extent reads the
  // empty box.
  lua::ClassBinder<engine::Collider>(state, "Collider")
      .Property("Bounds", [](const engine::Collider& c) {
        engine::Bounds bounds;
        // The condition runs before either result is chosen, so the box returned is the one
        // WorldBounds has filled. On false a fresh box is returned, whatever the call may have
        // left in the local one.
        return c.WorldBounds(bounds) ? bounds : engine::Bounds();
      });
  lua::ClassBinder<engine::BoxCollider>(state, "BoxCollider")
      .Property("Center", &engine::BoxCollider::Center, &engine::BoxCollider::SetCenter)
      .Property("Size", &engine::BoxCollider::Size, &engine::BoxCollider::SetSize);
  lua::ClassBinder<engine::SphereCollider>(state, "SphereCollider")
      .Property("Center", &engine::SphereCollider::Center, &engine::SphereCollider::SetCenter)
      .Property("Radius", &engine::SphereCollider::Radius, &engine::SphereCollider::SetRadius);
  lua::ClassBinder<engine::PlaneCollider>(state, "PlaneCollider")
      .Property("Size", &engine::PlaneCollider::Size, &engine::PlaneCollider::SetSize);
  lua::ClassBinder<engine::MeshCollider>(state, "MeshCollider")
      .Property(
          "SharedMesh", [](const engine::MeshCollider& c) { return c.GetSharedMesh(); },
          [](engine::MeshCollider& c, engine::Mesh* mesh) { c.SetSharedMesh(mesh); });
}

// The class has no instances, only statics. Optional arguments go by position, so a script that
// wants just a mask passes nil for the distance: Raycast(ray, nil, 4).
void RegisterPhysics(lua::LuaState& state) {
  lua::ClassBinder<>(state, "Physics")
      .StaticField("DefaultRaycastLayers", [] { return Physics::kDefaultRaycastLayers; })
      // (hit?, hit table or nil); no distance: unlimited, no mask: the default layers.
      .Static("Raycast",
              [](const engine::Ray& ray, std::optional<float> maxDistance,
                 std::optional<int> layerMask) {
                RaycastHit hit;
                const bool found =
                    Physics::Raycast(ray, hit, maxDistance.value_or(Physics::kInfinity),
                                     layerMask.value_or(Physics::kDefaultRaycastLayers));
                // The tuple becomes two results. On a miss the second is nil, so the script gets
                // false, nil and not a table of default values.
                return std::make_tuple(
                    found, found ? std::optional<RaycastHit>(hit) : std::optional<RaycastHit>());
              })
      .Static("RaycastAll", [](const engine::Ray& ray, std::optional<float> maxDistance,
                               std::optional<int> layerMask) {
        // Defaults replace nil alone: a mask of 0 is a given value and is passed as 0. The result
        // is a plain list, without the flag Raycast returns.
        return Physics::RaycastAll(ray, maxDistance.value_or(Physics::kInfinity),
                                   layerMask.value_or(Physics::kDefaultRaycastLayers));
      });
}

}  // namespace orvessa
