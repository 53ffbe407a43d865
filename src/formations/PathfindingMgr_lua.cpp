/*
 * Publishes PathfindingMgr to Lua as one class table with its scene fields, constructor, instance
 * access and methods, plus its PathType enum. Most entries hand the call straight to the C++
 * member. Lambdas step in where a script table must first become a C++ container or where an
 * overloaded name must be resolved. Registration ends by adding the path-finding queries under the
 * same class name, so one call sets up the whole script side.
 */
#include <cstdint>
#include <memory>

#include "core/lua/bindings/ScriptLists.h"
#include "formations/FormationsSubsystem.h"
#include "formations/PathItem_lua.h"
#include "formations/PathfindingMgr.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

void RegisterPathfindingMgr(lua::LuaState& state) {
  using PathType = PathfindingMgr::PathType;
  lua::ClassBinder<PathfindingMgr> binder(state, "PathfindingMgr");
  // These three references are the scene layout; OnWake fills those left unset from the manager's
  // own transform and its children.
  BindField(binder, "m_pathNode", &PathfindingMgr::m_pathNode);
  BindField(binder, "m_pathPoolNode", &PathfindingMgr::m_pathPoolNode);
  BindField(binder, "m_troopsLineObj", &PathfindingMgr::m_troopsLineObj);
  // Instance is given as a function rather than a value, so registering does not tie scripts to
  // whichever manager exists, or does not, at that moment.
  binder.Static("New", lua::ComponentConstructor<PathfindingMgr>())
      .StaticField("Instance", [] { return PathfindingMgr::Instance(); })
      .Static("SetPathColor", &PathfindingMgr::SetPathColor)
      // The world points are an array of Vector3 tables.
      .Method(
          "NewPathByTroops",
          [](PathfindingMgr& manager, int64_t id, const lua::LuaTable& points, UnitType unitType) {
            // The list is converted while the arguments are evaluated, so the manager's method,
            // which removes the old line, starts only once the whole vector exists.
            manager.NewPathByTroops(id, Vector3sOf(points, 3, "NewPathByTroops"), unitType);
          })
      .Method(
          "AddItemByPathType",
          [](PathfindingMgr& manager, int64_t id, const lua::LuaTable& points, PathType pathType) {
            return manager.AddItemByPathType(id, Vector3sOf(points, 3, "AddItemByPathType"),
                                             pathType);
          })
      .Static("SetPathType", &PathfindingMgr::SetPathType)
      .Method("Init", &PathfindingMgr::Init)
      .Static("InitPathSearchComponent", &PathfindingMgr::InitPathSearchComponent)
      .Method("AddItem", &PathfindingMgr::AddItem)
      // By record or by id.
      .Method(
          "RemoveItem",
          [](PathfindingMgr& manager, const std::shared_ptr<PathItem>& record) {
            // RemoveItem is overloaded, so its bare member pointer would be ambiguous. One lambda
            // per overload settles which is meant.
            return manager.RemoveItem(record);
          },
          [](PathfindingMgr& manager, int64_t id) { return manager.RemoveItem(id); })
      .Method("IsExistPath", &PathfindingMgr::IsExistPath)
      .Method("GetPathItem", &PathfindingMgr::GetPathItem)
      .Method("RecyclePathItem", &PathfindingMgr::RecyclePathItem)
      .Static("RemovePath", &PathfindingMgr::RemovePath)
      .Static("UpdatePath", &PathfindingMgr::UpdatePath)
      .Static("SetPathActive", &PathfindingMgr::SetPathActive)
      .Static("NewPath", &PathfindingMgr::NewPath)
      .Static("UpdatePathItemSpeed", &PathfindingMgr::UpdatePathItemSpeed)
      .Static("StopPath", &PathfindingMgr::StopPath)
      .Method("StopPathItem", &PathfindingMgr::StopPathItem)
      .Static("InitPathColor", &PathfindingMgr::InitPathColor)
      .Static("GetPathColor", &PathfindingMgr::GetPathColor)
      .Static("InitPathTextureRes", &PathfindingMgr::InitPathTextureRes)
      .Method("GetPathPointTexture", &PathfindingMgr::GetPathPointTexture)
      .Method("GetPathArrowTexture", &PathfindingMgr::GetPathArrowTexture)
      // The points are a table of index (from 0) to Vector3.
      .Method("NewSceneObject", &PathfindingMgr::NewSceneObject)
      .Method("SpawnObj", &PathfindingMgr::SpawnObj)
      .Method("RecycleObj", &PathfindingMgr::RecycleObj)
      .Method("UpdatePathItem",
              [](PathfindingMgr& manager, int64_t id, const lua::LuaTable& points) {
                // Indices may have gaps. On a line of two points, entries 0 and 3 overwrite the
                // first point and append the other as the third.
                manager.UpdatePathItem(id, IndexedVector3sOf(points));
              });
  // The names are listed by hand, so a new PathType enumerator stays unknown to scripts until it
  // is added here.
  lua::BindEnum<PathType>(state, "PathfindingMgr.PathType",
                          {{"Own", PathType::Own},
                           {"Ally", PathType::Ally},
                           {"Neutrality", PathType::Neutrality},
                           {"Enemy", PathType::Enemy},
                           {"None", PathType::None}});
  // The query bindings capture `state` by reference, so the state must outlive them.
  RegisterPathfindingMgrQueries(state);
}

}  // namespace orvessa
