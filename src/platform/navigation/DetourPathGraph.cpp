/*
 * Loads a Detour navigation mesh from bytes and answers path and random point queries on it. A
 * query first snaps its start to a polygon; from there it either searches a path to a second
 * polygon or floods outward to collect polygons by cost, and a random path does both. Snapping,
 * searching and flooding share one filter, which reads the polygon flags that box updates rewrite,
 * so later queries follow a change without a reload. The mesh and query exist only after a
 * successful load.
 */
#include "platform/navigation/DetourPathGraph.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include <DetourAlloc.h>
#include <DetourCommon.h>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Random.h"
#include "platform/navigation/GraphBytes.h"

namespace navigation {

namespace {

// Search limits: nodes of one search, polygons of one path, points of one straight path and
// polygons one flood may reach.
constexpr int kMaxNodes = 4096;
constexpr int kMaxPathPolys = 2048;
constexpr int kMaxStraightPoints = 2048;
constexpr int kMaxFloodPolys = 4096;

engine::Vector3 ToVector(const float* xyz) {
  return {xyz[0], xyz[1], xyz[2]};
}

// Vertices lie in one flat array of x, y, z, so index 2 starts at float 6. The pointer looks into
// the tile's own memory.
const float* Vertex(const dtMeshTile* tile, unsigned short index) {
  return &tile->verts[static_cast<size_t>(index) * 3];
}

}  // namespace

DetourPathGraph::DetourPathGraph() {
  // Detour's filter passes a polygon that has an included flag and no excluded one, so kBlocked
  // wins over kWalkable.
  filter_.setIncludeFlags(kWalkable);
  filter_.setExcludeFlags(kBlocked);
  for (int area = 0; area < DT_MAX_AREAS; ++area) {
    // A cost of 1 for each area keeps search costs equal to distance travelled. Flood's circle and
    // the lengths callers pass both depend on that.
    filter_.setAreaCost(area, 1.0f);
  }
}

// The query points at the mesh, so it goes first. Both calls accept null, which covers a load that
// failed halfway.
DetourPathGraph::~DetourPathGraph() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

// Each failure is logged with `origin` and returns null; the unique_ptr then releases whatever was
// already built.
std::unique_ptr<DetourPathGraph> DetourPathGraph::Load(std::span<const uint8_t> bytes,
                                                       const std::string& origin) {
  auto fail = [&origin](const std::string& reason) {
    engine::Debug::LogError("Navigation graph " + origin + " not loaded: " + reason);
    return std::unique_ptr<DetourPathGraph>();
  };
  std::string error;
  std::optional<GraphContainer> container = ReadGraphBytes(bytes, error);
  if (!container) {
    return fail(error);
  }
  std::unique_ptr<DetourPathGraph> graph(new DetourPathGraph());
  graph->mesh_ = dtAllocNavMesh();
  if (graph->mesh_ == nullptr || dtStatusFailed(graph->mesh_->init(&container->params))) {
    return fail("its mesh parameters are refused");
  }
  for (size_t index = 0; index < container->tiles.size(); ++index) {
    const auto& tile = container->tiles[index];
    // The mesh owns and frees the copy from here on, also when adding it fails.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (data == nullptr) {
      return fail("out of memory");
    }
    std::copy(tile.begin(), tile.end(), data);
    // With DT_TILE_FREE_DATA the mesh later releases an accepted tile through dtFree, which is why
    // the copy comes from dtAlloc and not from the container's own memory.
    dtStatus status =
        graph->mesh_->addTile(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(status)) {
      // A refused tile has not passed to the mesh, so its copy is released here.
      dtFree(data);
      return fail("tile " + std::to_string(index) + " could not be added to the mesh");
    }
  }
  graph->query_ = dtAllocNavMeshQuery();
  if (graph->query_ == nullptr || dtStatusFailed(graph->query_->init(graph->mesh_, kMaxNodes))) {
    return fail("no search could be set up on it");
  }
  return graph;
}

// Finds the nearest polygon that filter_ accepts, so a point over blocked ground snaps to open
// ground nearby or to nothing. The extents are half sizes: the box reaches maxNearestDistance_ to
// either side.
std::optional<DetourPathGraph::Snapped> DetourPathGraph::Snap(const engine::Vector3& point) const {
  const float center[3] = {point.x, point.y, point.z};
  const float extents[3] = {maxNearestDistance_, maxNearestDistance_, maxNearestDistance_};
  Snapped snapped;
  float nearest[3] = {};
  // Detour reports success with a zero ref when the box holds no polygon, so both must be checked.
  if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter_, &snapped.ref, nearest)) ||
      snapped.ref == 0) {
    return std::nullopt;
  }
  snapped.point = ToVector(nearest);
  // The search box is a cube; its corners lie farther than the snapping distance.
  if (engine::Vector3::Distance(snapped.point, point) > maxNearestDistance_) {
    // With a limit of 2, a point off by 1.5 on each axis is inside the box but about 2.6 away, and
    // is refused.
    return std::nullopt;
  }
  return snapped;
}

std::optional<engine::Vector3> DetourPathGraph::NearestPoint(const engine::Vector3& point) const {
  std::optional<Snapped> snapped = Snap(point);
  if (!snapped) {
    return std::nullopt;
  }
  return snapped->point;
}

// Works in two stages: findPath gives the chain of polygons from start to end, then
// findStraightPath pulls a line tight through that chain and returns its corners. Each Snapped
// must pair a polygon with a point on it.
PathResult DetourPathGraph::StraightPath(const Snapped& start, const Snapped& end) const {
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int polyCount = 0;
  const float from[3] = {start.point.x, start.point.y, start.point.z};
  float to[3] = {end.point.x, end.point.y, end.point.z};
  dtStatus status = query_->findPath(start.ref, end.ref, from, to, &filter_, polys.data(),
                                     &polyCount, kMaxPathPolys);
  if (dtStatusFailed(status) || polyCount == 0) {
    return PathResult::Failed("no path found");
  }
  // Detour answers an unreachable end with the path to the nearest place it reached.
  if (polys[static_cast<size_t>(polyCount) - 1] != end.ref) {
    return PathResult::Failed("the end point cannot be reached from the start point");
  }
  // Detour sets these detail bits on successful statuses too, so the dtStatusFailed test above
  // does not catch them.
  if (dtStatusDetail(status, DT_OUT_OF_NODES) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    return PathResult::Failed("the path is too long to search");
  }
  std::vector<float> corners(static_cast<size_t>(kMaxStraightPoints) * 3);
  int cornerCount = 0;
  status = query_->findStraightPath(from, to, polys.data(), polyCount, corners.data(), nullptr,
                                    nullptr, &cornerCount, kMaxStraightPoints);
  if (dtStatusFailed(status) || cornerCount == 0) {
    return PathResult::Failed("no straight path along the polygons found");
  }
  PathResult result;
  result.points.reserve(static_cast<size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) {
    result.points.push_back(ToVector(&corners[static_cast<size_t>(i) * 3]));
  }
  return result;
}

// The path runs between the snapped points, so its ends can differ from the given ones by up to
// the snapping distance.
PathResult DetourPathGraph::FindPath(const engine::Vector3& start,
                                     const engine::Vector3& end) const {
  std::optional<Snapped> from = Snap(start);
  if (!from) {
    return PathResult::Failed("the start point is not near the graph");
  }
  std::optional<Snapped> to = Snap(end);
  if (!to) {
    return PathResult::Failed("the end point is not near the graph");
  }
  return StraightPath(*from, *to);
}

// Returns the reached polygons with the polygon each was entered from and the cost to get there.
// The start polygon has parent 0 and cost 0. The circle only bounds the search: a polygon touching
// it may cost more than `radius`, so callers must filter by cost.
std::vector<DetourPathGraph::Reached> DetourPathGraph::Flood(const Snapped& start,
                                                             float radius) const {
  std::vector<dtPolyRef> refs(kMaxFloodPolys);
  std::vector<dtPolyRef> parents(kMaxFloodPolys);
  std::vector<float> costs(kMaxFloodPolys);
  int count = 0;
  const float center[3] = {start.point.x, start.point.y, start.point.z};
  // A polygon reached at cost c lies within c of the start in a straight line, so a circle of
  // the length holds every polygon the flood reaches within it.
  if (dtStatusFailed(query_->findPolysAroundCircle(start.ref, center, std::max(radius, 0.0f),
                                                   &filter_, refs.data(), parents.data(),
                                                   costs.data(), &count, kMaxFloodPolys))) {
    return {};
  }
  std::vector<Reached> reached;
  reached.reserve(static_cast<size_t>(count));
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    reached.push_back({refs[i], parents[i], costs[i]});
  }
  return reached;
}

PathResult DetourPathGraph::FindRandomPath(const engine::Vector3& start, float length,
                                           float spread) const {
  std::optional<Snapped> from = Snap(start);
  if (!from) {
    return PathResult::Failed("the start point is not near the graph");
  }
  // A length of 10 with a spread of 5 accepts costs from 10 to 15. A negative spread counts as 0.
  const float longest = length + std::max(spread, 0.0f);
  std::vector<Reached> inRange;
  for (const Reached& polygon : Flood(*from, longest)) {
    if (polygon.cost >= length && polygon.cost <= longest) {
      inRange.push_back(polygon);
    }
  }
  // An empty list must stop here, as the draw below needs at least one entry.
  if (inRange.empty()) {
    return PathResult::Failed("no place of the graph lies at that search length");
  }
  const Reached& drawn =
      inRange[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(inRange.size())))];
  // The flood's cost of a polygon is the cost to the middle of the edge it entered by.
  Snapped end{drawn.ref, from->point};
  if (std::optional<engine::Vector3> entry = SharedEdgeMiddle(drawn.parent, drawn.ref)) {
    end.point = *entry;
  }
  return StraightPath(*from, end);
}

// Looks through the links of `from` for the one leading to `to` and returns the middle of that
// edge. A zero `from`, as the start of a flood has, or a pair that is not linked gives nullopt.
std::optional<engine::Vector3> DetourPathGraph::SharedEdgeMiddle(dtPolyRef from,
                                                                 dtPolyRef to) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (from == 0 || dtStatusFailed(mesh_->getTileAndPolyByRef(from, &tile, &poly))) {
    return std::nullopt;
  }
  for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
    if (tile->links[link].ref != to) {
      continue;
    }
    const unsigned char edge = tile->links[link].edge;
    const float* a = Vertex(tile, poly->verts[edge]);
    // Edge i joins vertex i to the next one, wrapping at the end: in a polygon of 5 vertices, edge
    // 4 joins vertices 4 and 0.
    const float* b = Vertex(tile, poly->verts[(edge + 1) % poly->vertCount]);
    return (ToVector(a) + ToVector(b)) * 0.5f;
  }
  return std::nullopt;
}

// Splits the convex polygon into triangles that share vertex 0, so n vertices give n - 2 entries.
// dtTriArea2D gives twice the signed area seen from above: legs of 2 and 3 yield 6. Callers only
// compare these values with each other, so the factor cancels out.
std::vector<float> DetourPathGraph::FanAreas(dtPolyRef ref) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  // This call does not validate the ref, so it must come from a current query on this mesh.
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  std::vector<float> areas;
  for (int i = 2; i < poly->vertCount; ++i) {
    areas.push_back(
        std::fabs(dtTriArea2D(Vertex(tile, poly->verts[0]), Vertex(tile, poly->verts[i - 1]),
                              Vertex(tile, poly->verts[i]))));
  }
  return areas;
}

engine::Vector3 DetourPathGraph::RandomPointInPolygon(dtPolyRef ref) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  // A triangle of the polygon's fan by area, then a uniform point in it.
  const std::vector<float> areas = FanAreas(ref);
  const float total = std::accumulate(areas.begin(), areas.end(), 0.0f);
  float pick = engine::Random::Value() * total;
  size_t triangle = 0;
  // With areas 6 and 2, a pick of 7 passes the first triangle, leaving 1, and stops at the second.
  // The size test keeps rounding from stepping past the last triangle.
  while (triangle + 1 < areas.size() && pick > areas[triangle]) {
    pick -= areas[triangle];
    ++triangle;
  }
  const float* a = Vertex(tile, poly->verts[0]);
  const float* b = Vertex(tile, poly->verts[triangle + 1]);
  const float* c = Vertex(tile, poly->verts[triangle + 2]);
  float s = engine::Random::Value();
  float t = engine::Random::Value();
  // s and t span a parallelogram, and a sum above 1 falls in its far half. Mirroring brings it
  // back without favouring any part: 0.9 and 0.4 become 0.1 and 0.6.
  if (s + t > 1.0f) {
    s = 1.0f - s;
    t = 1.0f - t;
  }
  float point[3];
  for (int k = 0; k < 3; ++k) {
    point[k] = a[k] + s * (b[k] - a[k]) + t * (c[k] - a[k]);
  }
  // The height of the detailed surface at that place.
  float height = point[1];
  // If Detour has no height for this place, the point keeps the height of the flat triangle.
  if (dtStatusSucceed(query_->getPolyHeight(ref, point, &height))) {
    point[1] = height;
  }
  return ToVector(point);
}

std::vector<engine::Vector3> DetourPathGraph::RandomPoints(const engine::Vector3& start,
                                                           float length, int count) const {
  std::optional<Snapped> from = Snap(start);
  if (!from || count <= 0) {
    return {};
  }
  std::vector<Reached> reached;
  std::vector<float> cumulative;
  float total = 0.0f;
  for (const Reached& polygon : Flood(*from, length)) {
    // The cost is measured to the entry edge and the polygon then counts whole, so points can lie
    // somewhat farther than `length`.
    if (polygon.cost <= length) {
      const std::vector<float> areas = FanAreas(polygon.ref);
      total += std::accumulate(areas.begin(), areas.end(), 0.0f);
      reached.push_back(polygon);
      // Keeps the running total at the same index as the polygon in `reached`; the lookup below
      // relies on the two staying in step.
      cumulative.push_back(total);
    }
  }
  std::vector<engine::Vector3> points;
  // Without any area there is nothing to weight the draw by.
  if (reached.empty() || total <= 0.0f) {
    return points;
  }
  points.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float pick = engine::Random::Value() * total;
    // Areas of 6, 2 and 4 accumulate to 6, 8 and 12, so a pick of 7 finds index 1, and larger
    // polygons are drawn more often. The clamp on the next line keeps the index valid if the
    // search returns the end.
    auto it = std::lower_bound(cumulative.begin(), cumulative.end(), pick);
    size_t index = std::min(static_cast<size_t>(it - cumulative.begin()), reached.size() - 1);
    points.push_back(RandomPointInPolygon(reached[index].ref));
  }
  return points;
}

// Sets kBlocked on ground polygons found under the box whose middle an obstacle covers, and clears
// it on the others. `obstacles` must therefore include those that still stand there, not just new
// ones, or their polygons open again.
void DetourPathGraph::UpdateBox(const engine::Bounds& box,
                                std::span<const engine::Bounds> obstacles) {
  const engine::Vector3 center = box.center;
  const float centerXyz[3] = {center.x, center.y, center.z};
  const float extents[3] = {box.extents.x, box.extents.y, box.extents.z};
  // Blocked or not.
  dtQueryFilter everything;
  // Searching with filter_ would skip blocked polygons, and they could then not be opened again.
  everything.setIncludeFlags(0xFFFF);
  everything.setExcludeFlags(0);
  // Every polygon under the box, however many: a box update may cover a large part of the map.
  class Collect final : public dtPolyQuery {
   public:
    void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* found,
                 int count) override {
      // Detour may hand over its finds in several batches, so each call appends.
      refs.insert(refs.end(), found, found + count);
    }
    std::vector<dtPolyRef> refs;
  } collect;
  query_->queryPolygons(centerXyz, extents, &everything, &collect);
  const std::vector<dtPolyRef>& refs = collect.refs;
  for (size_t i = 0; i < refs.size(); ++i) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh_->getTileAndPolyByRefUnsafe(refs[i], &tile, &poly);
    // Off-mesh connections are polygons too, but have no surface to cover, so their flags stay as
    // they are.
    if (poly->getType() != DT_POLYTYPE_GROUND) {
      continue;
    }
    // A polygon is under an obstacle when its middle is.
    engine::Vector3 middle;
    for (int v = 0; v < poly->vertCount; ++v) {
      middle = middle + ToVector(Vertex(tile, poly->verts[v]));
    }
    // The average of the vertices, which lies inside the polygon because Detour's ground polygons
    // are convex.
    middle = middle / static_cast<float>(poly->vertCount);
    const bool covered =
        std::any_of(obstacles.begin(), obstacles.end(),
                    [&middle](const engine::Bounds& o) { return o.Contains(middle); });
    unsigned short flags = 0;
    mesh_->getPolyFlags(refs[i], &flags);
    // Changes only the kBlocked bit. The other flags survive, so a polygon that was walkable
    // before is walkable again once cleared.
    flags = covered ? static_cast<unsigned short>(flags | kBlocked)
                    : static_cast<unsigned short>(flags & ~kBlocked);
    mesh_->setPolyFlags(refs[i], flags);
  }
}

}  // namespace navigation
