#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/settings/ComponentSingleton.h"
#include "marches/UnitType.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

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

// The route-line manager of the world scene, a component singleton. Here: the route styles, the
// colour setter the march rules hand a march's colour to, and the creatures' route lines kept as
// point lists with their style and shown flag by creature id. The drawn lines (line objects,
// markers, their record and object pools), the lines from map coordinates, restyling and the route
// textures and colours come with the route lines. Main thread only.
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

 private:
  friend struct PathfindingMgrAccess;

  // One creature's route line.
  struct RouteLine {
    std::vector<engine::Vector3> points;
    PathType style = PathType::Neutrality;
    bool active = true;
  };
  std::map<int64_t, RouteLine> _lines;
};

}  // namespace orvessa
