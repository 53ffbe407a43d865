#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace lua {
class LuaTable;
}

namespace orvessa {

// The route-line manager of the world scene, a component singleton. Here: the route styles, the
// colour setter the march rules hand a march's colour to, and the creatures' route lines kept as
// point lists with their style and shown flag by creature id. The drawn lines (line objects,
// markers, their record and object pools), the lines from map coordinates, restyling and the route
// textures and colours come with the route lines. Main thread only.
class PathfindingMgr : public ComponentSingleton<PathfindingMgr> {
  ENGINE_COMPONENT(PathfindingMgr)

 public:
  // The style of a route line by the creature's relation to the player; the value is also the
  // style's index. Neutrality is the fallback.
  enum class PathType : int32_t { Own = 0, Ally = 1, Neutrality = 2, Enemy = 3, None = 4 };

  // Route lines take no colour of their own: every call fails with std::logic_error
  // "PathfindingMgr.SetPathColor is not implemented" and changes nothing.
  [[noreturn]] static void SetPathColor(int64_t id, const engine::Color& color);

  // Replaces the creature's line with one through the world points (none for an empty list),
  // styled by the march manager's rule for the id (Neutrality without a manager); an id of 0
  // or less is refused with an error line. The unit type plays no part.
  void NewPathByTroops(int64_t id, const std::vector<engine::Vector3>& points, UnitType unitType);
  // Creates the id's line through the world points with the style, or, when the id has a line,
  // gives it the new points and keeps its style. False when no line could be made.
  bool AddItemByPathType(int64_t id, const std::vector<engine::Vector3>& points, PathType pathType);
  // Restyles the id's line when it exists (nothing without a manager).
  static void SetPathType(int64_t id, int32_t pathType);
  // Starts over with no lines: the registered ones are removed first, then the pool of line
  // objects is emptied (the objects in it stay where they are).
  void Init();
  // Init on the manager (nothing without one).
  static void InitPathSearchComponent();
  // Removes the id's line; false when there is none.
  bool RemoveItem(int64_t id);
  // A line is registered for the id.
  bool IsExistPath(int64_t id) const;
  // Removes the line of an id above 0 (through the manager; nothing without one).
  static void RemovePath(int64_t id);
  // New points for the id's line from a script list of {x, y} map coordinates (truncated, height
  // 0): entry k replaces the line's point k where the line has one; further entries, an empty
  // list, an id without a line and a missing manager change nothing. An id below 1 is refused
  // with an error line.
  static void UpdatePath(int64_t id, const lua::LuaTable& list);
  // Shows or hides the id's line when it exists (nothing without a manager).
  static void SetPathActive(int64_t id, bool bActive);
  // Replaces the creature's line with one through a script list of {x, y} map coordinates
  // (truncated, height 0), styled as NewPathByTroops styles it; an id below 1 is refused with an
  // error line; a missing list changes nothing, a list without points only removes the old line.
  static void NewPath(int64_t id, const lua::LuaTable& list);
  // Overwrites the id's line point by index; an index at or past the end appends the point, so
  // an update never shrinks a line. Nothing for an id without a line.
  void UpdatePathItem(int64_t id, const std::map<int32_t, engine::Vector3>& points);
  // Points by index from a script list of {x, z} world positions (entries 1 to the list's
  // length, height 0), handed to UpdatePathItem. An id of 0 or less or a missing list is refused
  // with an error line; an empty list does nothing.
  static void UpdatePathItemSpeed(int64_t id, const lua::LuaTable& list);
  // Lines keep no speed: a call with an id and a time above 0 does nothing; any other is refused
  // with an error line.
  static void StopPath(int64_t id, float continueTime);
  void StopPathItem(int64_t id, float continueTime);
  // Reads the sixteen colour keys "red_r" ... "white_a" (a missing key reads 0) and gives Own the
  // green colour, Ally blue, Enemy red, Neutrality and None white. The colours are set once: a
  // later call throws std::logic_error and keeps the first ones. Nothing without a manager.
  static void InitPathColor(const lua::LuaTable& table);
  // The style's colour; opaque white when none is set (or there is no manager).
  static engine::Color GetPathColor(PathType pathType);

  // A fresh copy of the line template, without parent; none without a template.
  engine::SceneObject* NewSceneObject();
  // A pooled line object, else (when `isCreateNew`) a fresh copy of the template. Pooled objects
  // destroyed meanwhile are not handed out.
  engine::SceneObject* SpawnObj(bool isCreateNew);
  // Parks a line object under the pool node, keeping its world placement and its active flag;
  // with the pool full (100 objects) or without a pool node it is destroyed instead and false comes
  // back.
  bool RecycleObj(engine::SceneObject* obj);

  // The scene layout: the route root (parent of the lines in use), the pool node (parent of
  // pooled lines) and the line template. Left unset, waking takes the manager's own transform,
  // its first child and that child's first child.
  engine::Ref<engine::Transform> m_pathNode;
  engine::Ref<engine::Transform> m_pathPoolNode;
  engine::Ref<engine::SceneObject> m_troopsLineObj;

 protected:
  void OnWake() override;

 private:
  friend struct PathfindingMgrAccess;

  // One creature's route line.
  struct RouteLine {
    std::vector<engine::Vector3> points;
    PathType style = PathType::Neutrality;
    bool active = true;
  };
  std::map<int64_t, RouteLine> _lines;
  std::map<PathType, engine::Color> m_pathColor;
  std::deque<engine::Ref<engine::SceneObject>> m_pathObjPool;
};

}  // namespace orvessa
