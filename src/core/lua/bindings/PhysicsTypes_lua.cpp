// Script bindings of the engine's colliders and ray casts. A hit crosses as a table
// {point, normal, distance, collider, transform}; a list of hits as an array of them, nearest
// first.

#include <optional>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PlaneCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/lua/Lua.h"

namespace lua {

template <>
struct Stack<engine::RaycastHit> {
  static void Push(lua_State* L, const engine::RaycastHit& hit) {
    lua_createtable(L, 0, 5);
    Stack<engine::Vector3>::Push(L, hit.point);
    lua_setfield(L, -2, "point");
    Stack<engine::Vector3>::Push(L, hit.normal);
    lua_setfield(L, -2, "normal");
    lua_pushnumber(L, hit.distance);
    lua_setfield(L, -2, "distance");
    Stack<engine::Collider*>::Push(L, hit.collider);
    lua_setfield(L, -2, "collider");
    Stack<engine::Transform*>::Push(L, hit.collider ? hit.collider->GetTransform() : nullptr);
    lua_setfield(L, -2, "transform");
  }
};

template <>
struct Stack<std::vector<engine::RaycastHit>> {
  static void Push(lua_State* L, const std::vector<engine::RaycastHit>& hits) {
    lua_createtable(L, static_cast<int>(hits.size()), 0);
    lua_Integer position = 0;
    for (const engine::RaycastHit& hit : hits) {
      Stack<engine::RaycastHit>::Push(L, hit);
      lua_rawseti(L, -2, ++position);
    }
  }
};

}  // namespace lua

namespace orvessa {

using engine::Physics;
using engine::RaycastHit;

void RegisterColliders(lua::LuaState& state) {
  // The base class: its own members come with the kinds.
  lua::ClassBinder<engine::Collider> base(state, "Collider");
  lua::ClassBinder<engine::BoxCollider>(state, "BoxCollider")
      .Property("Center", &engine::BoxCollider::Center, &engine::BoxCollider::SetCenter)
      .Property("Size", &engine::BoxCollider::Size, &engine::BoxCollider::SetSize);
  lua::ClassBinder<engine::SphereCollider>(state, "SphereCollider")
      .Property("Center", &engine::SphereCollider::Center, &engine::SphereCollider::SetCenter)
      .Property("Radius", &engine::SphereCollider::Radius, &engine::SphereCollider::SetRadius);
  lua::ClassBinder<engine::PlaneCollider>(state, "PlaneCollider")
      .Property("Size", &engine::PlaneCollider::Size, &engine::PlaneCollider::SetSize);
}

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
                return std::make_tuple(
                    found, found ? std::optional<RaycastHit>(hit) : std::optional<RaycastHit>());
              })
      .Static("RaycastAll", [](const engine::Ray& ray, std::optional<float> maxDistance,
                               std::optional<int> layerMask) {
        return Physics::RaycastAll(ray, maxDistance.value_or(Physics::kInfinity),
                                   layerMask.value_or(Physics::kDefaultRaycastLayers));
      });
}

}  // namespace orvessa
