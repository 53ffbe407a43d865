// The path-finding queries of PathfindingMgr: loading the map's graph, the search settings, the
// preview and random paths and the random points.
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "formations/MapNavGraphAsset.h"
#include "formations/PathLists_lua.h"
#include "formations/PathfindingMgr.h"
#include "formations/PathfindingMove.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"
#include "platform/navigation/ConstantCostFlood.h"
#include "platform/navigation/PathSearchHost.h"

namespace orvessa {

namespace {

// Replaces a requested count of zero or less in PointCountOf, which both random-point queries go
// through.
constexpr int32_t kDefaultPointCount = 20;
// This also caps the result of GetRandomPointsByDis: a request for 150 points gets at most 100,
// even if every draw is far enough away.
constexpr int kDrawsByDistance = 100;

// One settings key: a key the table lacks keeps the stored value; one of the wrong kind keeps
// it too, with a warning.
class SettingsReader {
 public:
  // Only a reference to the table is kept, so a reader must not outlive the table it was made
  // from. SetPreviewPathSearchParams uses it as a local within one call.
  explicit SettingsReader(const lua::LuaTable& table) : table_(table) {}

  // Like the other readers, this returns before touching `out` when the key is nil or of the wrong
  // kind. That early return is what keeps the stored value, so callers must pass in the live
  // setting or a copy that already holds it.
  void Number(const char* key, float& out) const {
    const lua::Value value = table_.Get(key);
    if (value.IsNil()) return;
    if (!value.IsNumber()) return Refuse(key, "a number", value);
    out = static_cast<float>(value.AsNumber());
  }
  // The cast drops the fraction toward zero, so 12.9 is stored as 12 and -1.5 as -1, without a
  // warning.
  void Whole(const char* key, int& out) const {
    const lua::Value value = table_.Get(key);
    if (value.IsNil()) return;
    if (!value.IsNumber()) return Refuse(key, "a number", value);
    out = static_cast<int>(value.AsNumber());
  }
  // The kind must be exactly boolean: a script that passes 0 or 1 gets the warning and the old
  // flag stays.
  void Flag(const char* key, bool& out) const {
    const lua::Value value = table_.Get(key);
    if (value.IsNil()) return;
    if (value.GetKind() != lua::Value::Kind::Boolean) return Refuse(key, "a boolean", value);
    out = value.AsBool();
  }
  // Only the kind is checked here. Which names count, and what an unknown one gives, is up to
  // HeuristicFromName.
  void Heuristic(const char* key, navigation::Heuristic& out) const {
    const lua::Value value = table_.Get(key);
    if (value.IsNil()) return;
    if (value.GetKind() != lua::Value::Kind::String) return Refuse(key, "a string", value);
    out = navigation::HeuristicFromName(value.AsString());
  }

 private:
  // It returns void so that the readers can log and leave in one `return Refuse(...)` statement.
  static void Refuse(const char* key, const char* expected, const lua::Value& value) {
    engine::Debug::LogWarning(std::string("PathfindingMgr.SetPreviewPathSearchParams: \"") + key +
                              "\" must be " + expected + ", not " + value.TypeName() +
                              "; the setting is kept");
  }

  const lua::LuaTable& table_;
};

// Lua keys are case-sensitive, and "TileSize" is the one key here that starts with a capital. Each
// vector is spread over three keys, so a table holding just "centerY" moves the centre along one
// axis and leaves x and z as they were.
void ReadNavmeshSettings(const SettingsReader& read, navigation::NavmeshSettings& mesh) {
  read.Number("cellSize", mesh.cellSize);
  read.Whole("TileSize", mesh.tileSize);
  read.Number("minRegionSize", mesh.minRegionSize);
  read.Number("walkableHeight", mesh.walkableHeight);
  read.Number("walkableClimb", mesh.walkableClimb);
  read.Number("characterRadius", mesh.characterRadius);
  read.Number("maxSlope", mesh.maxSlope);
  read.Number("maxBorderEdgeLength", mesh.maxBorderEdgeLength);
  read.Flag("rasterizeTerrain", mesh.rasterizeTerrain);
  read.Flag("rasterizeMeshes", mesh.rasterizeMeshes);
  read.Flag("rasterizeColliders", mesh.rasterizeColliders);
  read.Number("centerX", mesh.center.x);
  read.Number("centerY", mesh.center.y);
  read.Number("centerZ", mesh.center.z);
  read.Number("sizeX", mesh.size.x);
  read.Number("sizeY", mesh.size.y);
  read.Number("sizeZ", mesh.size.z);
  read.Number("rotationX", mesh.rotation.x);
  read.Number("rotationY", mesh.rotation.y);
  read.Number("rotationZ", mesh.rotation.z);
}

// The struct passed in must already hold the current settings, because keys the table lacks are
// left untouched in it.
void ReadHostSettings(const SettingsReader& read, navigation::HostSettings& host) {
  read.Number("maxNearestNodeDistance", host.maxNearestNodeDistance);
  read.Heuristic("heuristic", host.heuristic);
  read.Number("heuristicScale", host.heuristicScale);
  read.Flag("batchGraphUpdates", host.batchGraphUpdates);
  read.Flag("prioritizeGraphs", host.prioritizeGraphs);
  read.Flag("scanOnAwake", host.scanOnAwake);
  read.Flag("showGraphs", host.showGraphs);
}

// For example, 0 and -3 both give 20, while 5 stays 5. The result is therefore at least 1, which
// GetRandomPointsByDis relies on when it converts the count to an unsigned size.
int32_t PointCountOf(int32_t searchPointCount) {
  return searchPointCount <= 0 ? kDefaultPointCount : searchPointCount;
}

}  // namespace

// Equal or reversed bounds skip the draw: (10, 10) gives 10 and (12, 10) gives 12. With (5, 8) the
// result is 5, 6 or 7.
int32_t PathfindingMgr::SearchLength(int32_t minSearchLength, int32_t maxSearchLength) {
  if (minSearchLength >= maxSearchLength) return minSearchLength;
  return engine::Random::Range(minSearchLength, maxSearchLength);
}

// The stored host is tested on each call, so queries made before LoadNavGraph has stored one fall
// through to the active host.
navigation::PathSearchHost* PathfindingMgr::QueryHost() const {
  if (navigation::PathSearchHost* host = m_pathSearchHost.Get()) return host;
  return navigation::PathSearchHost::Active();
}

// The steps store their results as they go. A missing host throws before anything in the manager
// changes, but missing graph bytes throw after the host, and the start point and agent if found,
// have been replaced.
void PathfindingMgr::LoadNavGraph(engine::TextAsset* graphData) {
  PathfindingMgr* manager = Instance();
  if (!manager) {
    engine::Debug::LogError("PathfindingMgr.LoadNavGraph: there is no PathfindingMgr to load into");
    return;
  }
  engine::SceneObject* hostObject = engine::SceneObject::Find("A*");
  navigation::PathSearchHost* host =
      hostObject ? hostObject->GetComponent<navigation::PathSearchHost>() : nullptr;
  if (!host) throw std::runtime_error("Error: Find A* Component Fail!");
  manager->m_pathSearchHost = engine::Ref<navigation::PathSearchHost>(host);

  engine::SceneObject* graphObject = engine::SceneObject::Find("TroopsRoot/ClientMapNavGraph");
  // The start point is optional for loading. Without the object or its first child, the previous
  // start point and agent references stay as they are and the graph is still loaded.
  if (graphObject && graphObject->GetTransform()->ChildCount() > 0) {
    engine::Transform* startPoint = graphObject->GetTransform()->GetChild(0);
    manager->m_mapNavGraphPreviewStartPoint = engine::Ref<engine::Transform>(startPoint);
    // The agent is looked up on the start point's own object. The path and random-point queries
    // all test this reference and do no search while it is empty.
    manager->m_pathfindingMove =
        engine::Ref<PathfindingMove>(startPoint->GetSceneObject()->GetComponent<PathfindingMove>());
  }
  // Data passed by the caller wins; the asset on the scene object is consulted only when none was
  // given.
  if (!graphData && graphObject) {
    if (const MapNavGraphAsset* asset = graphObject->GetComponent<MapNavGraphAsset>()) {
      graphData = asset->GraphData.Get();
    }
  }
  // This is stored before the check below, so a load that finds no data also drops the reference
  // to the earlier graph data.
  manager->m_graphData = engine::Ref<engine::TextAsset>(graphData);
  if (!graphData) throw std::runtime_error("Error: load ClientMapNavGraph error!");
  host->LoadGraphs(graphData->GetBytes(), graphData->GetName());
}

void PathfindingMgr::SetPreviewPathSearchParams(const lua::LuaTable& table) {
  const PathfindingMgr* manager = Instance();
  navigation::PathSearchHost* host = manager ? manager->QueryHost() : nullptr;
  // The graph count is tested first because the code below asks about graph 0.
  if (!host || host->GraphCount() == 0 || table.IsEmpty()) return;
  const SettingsReader read(table);
  // The navigation mesh settings are edited in place through the reference, while the host
  // settings below go through a copy.
  if (host->FirstGraphIsNavmesh()) ReadNavmeshSettings(read, host->Navmesh());
  navigation::HostSettings settings = host->Settings();
  ReadHostSettings(read, settings);
  // Storing the whole copy once means the host gets all changed keys together. With no matching
  // key it gets its own values back.
  host->SetSettings(settings);
}

void PathfindingMgr::GetPreviewPath(const engine::Vector3& wsp, const engine::Vector3& wep,
                                    const lua::LuaFunction& luaFunction) {
  PathfindingMgr* manager = Instance();
  // Both references are needed: the start point is moved and the agent runs the search.
  if (!manager || !manager->m_pathfindingMove || !manager->m_mapNavGraphPreviewStartPoint) return;
  manager->m_mapNavGraphPreviewStartPoint->SetLocalPosition(wsp);
  manager->m_pathfindingMove->GetPreviewPath(wsp, wep, path_lists::PathReceiverOf(luaFunction));
}

void PathfindingMgr::GetRandomPath(const engine::Vector3& wsp, int32_t minSearchLength,
                                   int32_t maxSearchLength, int32_t spread,
                                   const lua::LuaFunction& luaFunction) {
  PathfindingMgr* manager = Instance();
  // Unlike GetPreviewPath, this neither needs nor moves the start point.
  if (!manager || !manager->m_pathfindingMove) return;
  manager->m_pathfindingMove->GetRandomPath(wsp, SearchLength(minSearchLength, maxSearchLength),
                                            spread, path_lists::PathReceiverOf(luaFunction));
}

void PathfindingMgr::GetRandomPathMultiple(const engine::Vector3& wsp, int32_t minSearchLength,
                                           int32_t maxSearchLength, int32_t spread,
                                           int32_t multipleCount,
                                           const lua::LuaFunction& luaFunction) {
  // Counts of 1, 0 and below take the single-search route, so a later single search supersedes the
  // request, and it is accepted even while a run is open.
  if (multipleCount < 2) {
    GetRandomPath(wsp, minSearchLength, maxSearchLength, spread, luaFunction);
    return;
  }
  PathfindingMgr* manager = Instance();
  if (!manager || !manager->m_pathfindingMove) return;
  // The length is drawn once, before the run starts, so its searches share it: if bounds 10 and 20
  // draw 14, every path of that run is searched with 14.
  manager->m_pathfindingMove->GetRandomPathMultiple(
      wsp, SearchLength(minSearchLength, maxSearchLength), spread, multipleCount,
      path_lists::PathsReceiverOf(luaFunction));
}

std::vector<engine::Vector3> PathfindingMgr::GetRandomPoints(const engine::Vector3& wsp,
                                                             int32_t minSearchLength,
                                                             int32_t maxSearchLength,
                                                             int32_t searchPointCount,
                                                             const lua::LuaFunction& luaFunction) {
  std::vector<engine::Vector3> points;
  const PathfindingMgr* manager = Instance();
  if (manager && manager->m_pathfindingMove) {
    const navigation::PathSearchHost* host = manager->QueryHost();
    // The flood is built even when there is no host; it then gets a null graph.
    const navigation::ConstantCostFlood flood(
        host ? host->Graph(0) : nullptr, wsp,
        static_cast<float>(SearchLength(minSearchLength, maxSearchLength)));
    points = flood.RandomPoints(PointCountOf(searchPointCount));
  }
  // The function is called before this returns, and also with an empty list when there is no
  // manager or agent, so a script that passed one gets an answer either way.
  if (!luaFunction.IsEmpty()) path_lists::CallWithPoints(luaFunction, points);
  return points;
}

std::vector<engine::Vector3> PathfindingMgr::GetRandomPointsByDis(
    const engine::Vector3& wsp, float minDis, int32_t minSearchLength, int32_t maxSearchLength,
    int32_t searchPointCount, const lua::LuaFunction& luaFunction) {
  std::vector<engine::Vector3> points;
  const PathfindingMgr* manager = Instance();
  if (manager && manager->m_pathfindingMove) {
    const navigation::PathSearchHost* host = manager->QueryHost();
    const navigation::ConstantCostFlood flood(
        host ? host->Graph(0) : nullptr, wsp,
        static_cast<float>(SearchLength(minSearchLength, maxSearchLength)));
    const size_t wanted = static_cast<size_t>(PointCountOf(searchPointCount));
    // Independent draws: all 100 at once are the same as one at a time.
    for (const engine::Vector3& point : flood.RandomPoints(kDrawsByDistance)) {
      // The distance is the straight line between the two points, not the length of a path. The
      // bound is inclusive: with `minDis` 3, a point exactly 3 away is kept.
      if (engine::Vector3::Distance(point, wsp) >= minDis) points.push_back(point);
      // Tested after each draw, so a request for 5 stops at the fifth point that qualifies. If
      // fewer qualify among the draws, the shorter list is returned.
      if (points.size() >= wanted) break;
    }
  }
  if (!luaFunction.IsEmpty()) path_lists::CallWithPoints(luaFunction, points);
  return points;
}

}  // namespace orvessa
