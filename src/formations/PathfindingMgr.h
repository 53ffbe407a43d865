#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "marches/UnitType.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/render/Texture2D.h"
#include "resources/cache/ClassObjectPool.h"

namespace lua {
class LuaTable;
class LuaFunction;
}  // namespace lua
namespace engine {
class TextAsset;
}
namespace navigation {
class PathSearchHost;
}
namespace orvessa {
class PathfindingMove;
}

namespace orvessa {

class PathItem;

// The route-line manager of the world scene, a component singleton: at most one route line per
// creature id. A line is a record (PathItem) registered under the id, drawn by a line object
// copied from the line template; free records wait in a record pool (200 made up front), unused
// line objects under the pool node (at most 100 kept). It also keeps the route textures and
// colours per style for the scripts. Main thread only.
class PathfindingMgr : public ComponentSingleton<PathfindingMgr> {
  ENGINE_COMPONENT(PathfindingMgr)

  // --- path-finding queries (PathfindingMgrQueries.cpp) ---
 public:
  // Takes the host on the scene object "A*" (none: std::runtime_error "Error: Find A* Component
  // Fail!"), the preview start point (child 0 of "TroopsRoot/ClientMapNavGraph") and its agent,
  // and loads the graph bytes into the host: those given, else those of that object's
  // MapNavGraphAsset (none: std::runtime_error "Error: load ClientMapNavGraph error!"). Bytes
  // that are no graph leave the host without graph, with the loader's error line. Nothing
  // without a manager (an error line).
  static void LoadNavGraph(engine::TextAsset* graphData);
  // Stores the host's search settings (and, when graph 0 is a navigation mesh, its build
  // settings) from the table's keys; a key the table lacks keeps its value, a key of the wrong
  // kind keeps it with a warning. Rebuilds nothing; nothing without a host with a graph.
  static void SetPreviewPathSearchParams(const lua::LuaTable& table);
  // A path from wsp to wep, handed to the function a later frame (the preview start point is
  // moved to wsp first). Only the latest single search reports; a failure is the warning "find
  // path error:<reason>" and calls nothing. Nothing without the agent and start point.
  static void GetPreviewPath(const engine::Vector3& wsp, const engine::Vector3& wep,
                             const lua::LuaFunction& luaFunction);
  // A random path from wsp of the search length (see SearchLength) and spread, reported as a
  // preview path is. Nothing without the agent.
  static void GetRandomPath(const engine::Vector3& wsp, int32_t minSearchLength,
                            int32_t maxSearchLength, int32_t spread,
                            const lua::LuaFunction& luaFunction);
  // multipleCount random paths, handed to the function as one list of paths when all are found;
  // below 2 it is GetRandomPath (one plain path). Ignored while a run is open; a run ends when
  // it reports, at a failed search (the warning, no report) or after 30 results (no report).
  static void GetRandomPathMultiple(const engine::Vector3& wsp, int32_t minSearchLength,
                                    int32_t maxSearchLength, int32_t spread, int32_t multipleCount,
                                    const lua::LuaFunction& luaFunction);
  // searchPointCount (20 when 0 or less) points drawn over what a flood from wsp reaches within
  // the search length, at once; the function (when given) hears the list too. Empty without the
  // agent or a graph.
  static std::vector<engine::Vector3> GetRandomPoints(const engine::Vector3& wsp,
                                                      int32_t minSearchLength,
                                                      int32_t maxSearchLength,
                                                      int32_t searchPointCount,
                                                      const lua::LuaFunction& luaFunction);
  // As GetRandomPoints, keeping only points at least minDis from wsp, from at most 100 draws.
  static std::vector<engine::Vector3> GetRandomPointsByDis(const engine::Vector3& wsp, float minDis,
                                                           int32_t minSearchLength,
                                                           int32_t maxSearchLength,
                                                           int32_t searchPointCount,
                                                           const lua::LuaFunction& luaFunction);

 private:
  // minSearchLength when it is not below maxSearchLength, else a whole number drawn from
  // minSearchLength up to but not including maxSearchLength.
  static int32_t SearchLength(int32_t minSearchLength, int32_t maxSearchLength);
  // The host the queries use: the one the graph was loaded into, else the active one.
  navigation::PathSearchHost* QueryHost() const;

  engine::Ref<engine::TextAsset> m_graphData;
  engine::Ref<engine::Transform> m_mapNavGraphPreviewStartPoint;
  engine::Ref<PathfindingMove> m_pathfindingMove;
  engine::Ref<navigation::PathSearchHost> m_pathSearchHost;
  // --- end of the path-finding queries ---

 public:
  PathfindingMgr();
  ~PathfindingMgr() override;
  PathfindingMgr(const PathfindingMgr&) = delete;
  PathfindingMgr& operator=(const PathfindingMgr&) = delete;

  // The style of a route line by the creature's relation to the player; the value is also the
  // style's index. Neutrality is the fallback.
  enum class PathType : int32_t { Own = 0, Ally = 1, Neutrality = 2, Enemy = 3, None = 4 };

  // Route lines take no colour of their own: every call fails with std::logic_error
  // "PathfindingMgr.SetPathColor is not implemented" and changes nothing.
  [[noreturn]] static void SetPathColor(int64_t id, const engine::Color& color);

  // Replaces the creature's line with one through the world points (none for an empty list),
  // styled by the march manager's rule for the id (Neutrality without a manager); an id of 0
  // or less is refused with an error line, a line that cannot be made logs one. The unit type
  // plays no part.
  void NewPathByTroops(int64_t id, const std::vector<engine::Vector3>& points, UnitType unitType);
  // Creates the id's line through the world points with the style (a free record, a line object
  // placed under the route root, drawn and shown), or, when the id has a line, gives it the new
  // points and keeps its style. False when no record or no line object could be had.
  bool AddItemByPathType(int64_t id, const std::vector<engine::Vector3>& points, PathType pathType);
  // Registers a prepared record under its id, giving it a line object when it has none. False
  // for no record (error line), an id that already has a line (error line; nothing is taken, so
  // no line object is left over) or no line object to be had.
  bool AddItem(const std::shared_ptr<PathItem>& record);
  // Restyles the id's line when it exists (nothing without a manager).
  static void SetPathType(int64_t id, int32_t pathType);
  // Starts over with no lines and a fresh record pool. The registered lines are removed first, so
  // their line objects go back to the object pool (or are destroyed beyond its 100) instead of
  // staying drawn with nobody owning them; the pooled line objects stay pooled.
  void Init();
  // Init on the manager (nothing without one).
  static void InitPathSearchComponent();
  // Removes the id's line (cleared, its object pooled, the record back in the record pool);
  // false when there is none.
  bool RemoveItem(int64_t id);
  // Removes the line registered under the record's id; false for no record or an id without one.
  bool RemoveItem(const std::shared_ptr<PathItem>& record);
  // A line is registered for the id.
  bool IsExistPath(int64_t id) const;
  // The id's record, or none.
  std::shared_ptr<PathItem> GetPathItem(int64_t id) const;
  // Puts a record back into the record pool.
  void RecyclePathItem(const std::shared_ptr<PathItem>& record);
  // Removes the line of an id above 0 (through the manager; nothing without one).
  static void RemovePath(int64_t id);
  // New points for the id's line from a script list of {x, y} map coordinates (truncated, height
  // 0): entry k replaces the line's point k, or is appended at or past its end; an empty list,
  // an id without a line and a missing manager change nothing. An id below 1 is refused with an
  // error line.
  static void UpdatePath(int64_t id, const lua::LuaTable& list);
  // Shows or hides the id's line when it exists (nothing without a manager).
  static void SetPathActive(int64_t id, bool bActive);
  // Replaces the creature's line with one through a script list of {x, y} map coordinates
  // (truncated, height 0), styled as NewPathByTroops styles it, except that while the dungeon
  // guide runs the dungeon march of the id decides (Neutrality without one); an id below 1 is
  // refused with an error line; a missing list changes nothing, a list without points only
  // removes the old line.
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
  // Loads the route textures: under "ltPointRes" and "ltArrowRes", lists whose entries 1 to 4 are
  // the asset paths of styles Own to Enemy, loaded through the resource cache (a loaded asset that
  // is no texture is kept as none). A path that leaves the assets, or an entry that is no text,
  // is refused with an error line; a list naming one path for two styles is refused whole with an
  // error line. Nothing without a manager or a resource cache.
  static void InitPathTextureRes(const lua::LuaTable& table);
  // The loaded texture of the style, else the Neutrality one, else none.
  engine::Texture2D* GetPathPointTexture(PathType pathType) const;
  engine::Texture2D* GetPathArrowTexture(PathType pathType) const;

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

  using TextureMap = std::map<int32_t, engine::Ref<engine::Texture2D>>;

  // The style of a line made from map coordinates: the dungeon march's while the dungeon guide
  // runs, else the march manager's.
  static PathType MapLineStyle(int64_t id);
  // Gives the record a line object under the route root; false when there is none to be had.
  bool TakeLineObject(PathItem& record);
  // Queues the loads of one texture list into `textures`.
  void LoadTextureList(const lua::LuaTable& table, const char* key,
                       TextureMap PathfindingMgr::*textures);
  static engine::Texture2D* TextureOf(const TextureMap& textures, PathType pathType);

  ClassObjectPool<PathItem> m_pathItemPool;
  std::map<int64_t, std::shared_ptr<PathItem>> m_pathItemDict;
  std::deque<engine::Ref<engine::SceneObject>> m_pathObjPool;
  TextureMap m_pathPointTextureResDist;
  TextureMap m_pathArrowTextureResDist;
  std::map<PathType, engine::Color> m_pathColor;
};

}  // namespace orvessa
