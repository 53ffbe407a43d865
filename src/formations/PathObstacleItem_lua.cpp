/*
 * Exposes obstacle records to Lua as shared objects that scripts can create, read and change.
 * Objects and components cross the border wrapped in engine::Ref, while the record's own accessors
 * take and return raw pointers, so the lambdas here convert between the two.
 */
#include <cstdint>
#include <memory>
#include <type_traits>

#include "formations/FormationsSubsystem.h"
#include "formations/PathObstacleItem.h"
#include "formations/PathfindingObstacle.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// Obstacle records cross to the scripts as shared objects.
template <>
struct lua::SharedClass<orvessa::PathObstacleItem> : std::true_type {};

namespace orvessa {

// `PathObstacleItem.New()` and `New(id, obj)`; `InitComponents()`; the values `id`, `obj`
// (writing it binds the components again), `pathfindingObstacleCom` and `colliderCom`.
void RegisterPathObstacleItem(lua::LuaState& state) {
  using Item = PathObstacleItem;
  // The two New overloads mirror the two constructors. After New() a script should write id first
  // and obj second, because writing obj binds the components only when the id is already above 0.
  lua::SharedClassBinder<Item>(state, "PathObstacleItem")
      .Static(
          "New", [] { return std::make_shared<Item>(); },
          [](int64_t id, const engine::Ref<engine::SceneObject>& obj) {
            // A refused id or object still gives the script a record, not nil; that record has id
            // 0 and no object.
            return std::make_shared<Item>(id, obj.Get());
          })
      .Method("InitComponents", &Item::InitComponents)
      .Property("id", &Item::id, &Item::Setid)
      .Property(
          "obj", [](const Item& item) { return engine::Ref<engine::SceneObject>(item.obj()); },
          [](Item& item, const engine::Ref<engine::SceneObject>& obj) { item.Setobj(obj.Get()); })
      .Property(
          "pathfindingObstacleCom",
          [](const Item& item) {
            return engine::Ref<PathfindingObstacle>(item.pathfindingObstacleCom());
          },
          [](Item& item, const engine::Ref<PathfindingObstacle>& com) {
            // Replaces only this reference; the next successful InitComponents, for example
            // through a write to obj, binds the object's own component again.
            item.SetpathfindingObstacleCom(com.Get());
          })
      .Property(
          "colliderCom",
          [](const Item& item) { return engine::Ref<engine::Collider>(item.colliderCom()); },
          [](Item& item, const engine::Ref<engine::Collider>& com) {
            item.SetcolliderCom(com.Get());
          });
}

}  // namespace orvessa
