/*
 * Bakes boxes into navigation tiles with Recast and Detour. Bake checks the input, turns ground
 * and walls into one triangle list, derives the voxel settings and the tile grid from it, and
 * calls BakeTile for each grid position. The triangles and settings are shared by the tiles and
 * only read there. Tiles without polygons are left out, while a tile that fails ends the whole
 * bake. The grid parameters are filled in last, since they need the largest polygon count found.
 */
#include "navbake/NavBaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/navigation/DetourPathGraph.h"

namespace navbake {

namespace {

// Area of the cells marked where obstacles may stand: walkable like the rest, but a region of
// its own, so polygon edges follow the mark.
constexpr unsigned char kObstacleArea = 1;

// Vertices are x, y, z triples and indices are triples of vertex numbers, the flat arrays Recast
// takes.
struct Triangles {
  std::vector<float> vertices;
  std::vector<int> indices;

  // A closed box: the top wound so that its normal points up.
  void AddBox(const engine::Bounds& box) {
    const engine::Vector3 lo = box.Min();
    const engine::Vector3 hi = box.Max();
    // Face indices count from the box's own first vertex. The second box starts at base 8, so its
    // corner 2 is vertex 10.
    const int base = static_cast<int>(vertices.size() / 3);
    // Corner 5 is binary 101: x high, y low, z high.
    for (int corner = 0; corner < 8; ++corner) {
      vertices.push_back((corner & 1) != 0 ? hi.x : lo.x);
      vertices.push_back((corner & 2) != 0 ? hi.y : lo.y);
      vertices.push_back((corner & 4) != 0 ? hi.z : lo.z);
    }
    // Corners by bit: 1 = x high, 2 = y high, 4 = z high.
    static constexpr std::array<int, 36> kFaces = {
        2, 6, 3, 3, 6, 7,  // top
        0, 1, 4, 1, 5, 4,  // bottom
        0, 4, 2, 2, 4, 6,  // x low
        1, 3, 5, 3, 7, 5,  // x high
        0, 2, 1, 1, 2, 3,  // z low
        4, 5, 6, 5, 7, 6,  // z high
    };
    for (int index : kFaces) {
      indices.push_back(base + index);
    }
  }
};

// The free function is a template argument, so the pointer carries no extra state and BakeTile's
// early returns release whatever Recast objects exist by then.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* object) const { Free(object); }
};
template <typename T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

}  // namespace

namespace {

// What the tiles have in common. The bounds, width and height inside config stay zero here;
// BakeTile sets them in its own copy.
struct BakeSettings {
  rcConfig config{};
  float worldMin[3] = {};
  float worldMax[3] = {};
};

// One tile's bytes as Detour's builder makes them, empty when the tile holds no walkable
// polygon, or nothing with the reason in error. The tile's cells reach a border beyond its own
// box, so that polygons meet their neighbours' at the tile edges.
std::optional<std::vector<uint8_t>> BakeTile(const BakeInput& input, const Triangles& geometry,
                                             const BakeSettings& settings, int tileX, int tileZ,
                                             std::string& error) {
  rcConfig config = settings.config;
  // With the default 16 cells of 0.25, a tile is 4 units wide, so tile (2, 1) starts 8 units along
  // x and 4 along z from worldMin.
  const float tileWorld = static_cast<float>(config.tileSize) * config.cs;
  float tileMin[3] = {settings.worldMin[0] + static_cast<float>(tileX) * tileWorld,
                      settings.worldMin[1],
                      settings.worldMin[2] + static_cast<float>(tileZ) * tileWorld};
  float tileMax[3] = {tileMin[0] + tileWorld, settings.worldMax[1], tileMin[2] + tileWorld};
  rcVcopy(config.bmin, tileMin);
  rcVcopy(config.bmax, tileMax);
  // Only x and z are widened; the height range is the whole world's. A border of 4 cells of 0.25
  // moves each side out by 1 unit and makes a 16-cell tile 24 cells wide.
  const float border = static_cast<float>(config.borderSize) * config.cs;
  config.bmin[0] -= border;
  config.bmin[2] -= border;
  config.bmax[0] += border;
  config.bmax[2] += border;
  config.width = config.tileSize + config.borderSize * 2;
  config.height = config.tileSize + config.borderSize * 2;

  const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
  const int triangleCount = static_cast<int>(geometry.indices.size() / 3);
  rcContext context(false);
  RecastPtr<rcHeightfield, rcFreeHeightField> heightfield(rcAllocHeightfield());
  if (!heightfield || !rcCreateHeightfield(&context, *heightfield, config.width, config.height,
                                           config.bmin, config.bmax, config.cs, config.ch)) {
    error = "no heightfield";
    return std::nullopt;
  }
  // Triangles start out unwalkable, and the marking call changes just those whose normal is within
  // the slope limit. Downward and vertical faces keep the null area.
  std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), RC_NULL_AREA);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(),
                          vertexCount, geometry.indices.data(), triangleCount, areas.data());
  if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount,
                            geometry.indices.data(), areas.data(), triangleCount, *heightfield,
                            config.walkableClimb)) {
    error = "rasterizing the boxes failed";
    return std::nullopt;
  }
  // The filters run before the compact heightfield is built, because that step keeps walkable
  // spans only. The low-hanging filter comes first, as it would otherwise undo the results of the
  // other two.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *heightfield);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *heightfield);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *heightfield);

  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb,
                                             *heightfield, *compact)) {
    error = "building the walkable cells failed";
    return std::nullopt;
  }
  // A wall is solid: its boxes' faces alone would leave a walkable room inside it, and its top
  // is no place to walk either. Cleared before the erosion, so the agent keeps its radius off it.
  for (const auto& box : input.walls) {
    const engine::Vector3 lo = box.Min();
    const engine::Vector3 hi = box.Max();
    // Span tops are rounded up to whole cells, so the wall's top can lie above hi.y. With the
    // world's floor at 0 and cells of 0.2, a top at 1.05 lands on cell 6 while the bare box ends
    // in cell 5; one extra cell height makes it reach 6.
    const float bmin[3] = {lo.x, lo.y - config.ch, lo.z};
    const float bmax[3] = {hi.x, hi.y + config.ch, hi.z};
    rcMarkBoxArea(&context, bmin, bmax, RC_NULL_AREA, *compact);
  }
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
    error = "building the walkable cells failed";
    return std::nullopt;
  }
  // The marks add no geometry. rcMarkBoxArea passes over cells that are already null, so a mark
  // lying over a wall or its eroded margin does not make it walkable again. The height range is
  // used as given, so the box must reach the ground's level.
  for (const auto& box : input.obstacleAreas) {
    const engine::Vector3 lo = box.Min();
    const engine::Vector3 hi = box.Max();
    const float bmin[3] = {lo.x, lo.y, lo.z};
    const float bmax[3] = {hi.x, hi.y, hi.z};
    rcMarkBoxArea(&context, bmin, bmax, kObstacleArea, *compact);
  }
  // The region builder works from the distance field, so that has to exist first. Cells within
  // borderSize become border regions, which yield no polygons of this tile.
  if (!rcBuildDistanceField(&context, *compact) ||
      !rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea,
                      config.mergeRegionArea)) {
    error = "building the regions failed";
    return std::nullopt;
  }
  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  RecastPtr<rcPolyMesh, rcFreePolyMesh> polyMesh(rcAllocPolyMesh());
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!contours || !polyMesh || !detail ||
      !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                       *contours) ||
      !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh) ||
      !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                             config.detailSampleMaxError, *detail)) {
    error = "building the polygons failed";
    return std::nullopt;
  }
  // Must come before dtCreateNavMeshData, which fails on a mesh without polygons. An empty vector
  // tells Bake to skip the tile, unlike nullopt, which stops it.
  if (polyMesh->npolys == 0) {
    return std::vector<uint8_t>{};
  }
  // Recast leaves the flags zero. Polygons in obstacle areas get kWalkable too, since they differ
  // from the rest in area alone.
  for (int i = 0; i < polyMesh->npolys; ++i) {
    polyMesh->flags[i] =
        polyMesh->areas[i] != RC_NULL_AREA ? navigation::DetourPathGraph::kWalkable : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = polyMesh->verts;
  params.vertCount = polyMesh->nverts;
  params.polys = polyMesh->polys;
  params.polyAreas = polyMesh->areas;
  params.polyFlags = polyMesh->flags;
  params.polyCount = polyMesh->npolys;
  params.nvp = polyMesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units, whereas the config fields of the same names count cells.
  params.walkableHeight = input.agentHeight;
  params.walkableRadius = input.agentRadius;
  params.walkableClimb = input.agentClimb;
  params.tileX = tileX;
  // Detour calls the second grid axis y; in the world it is z.
  params.tileY = tileZ;
  params.tileLayer = 0;
  // The mesh's bounds already have the border taken off by the contour step, so they match the
  // tile's own box and not the widened one in config.
  rcVcopy(params.bmin, polyMesh->bmin);
  rcVcopy(params.bmax, polyMesh->bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "Detour could not build tile " + std::to_string(tileX) + "," + std::to_string(tileZ);
    return std::nullopt;
  }
  // Detour allocated the buffer, so it goes back through dtFree after the copy.
  std::vector<uint8_t> bytes(data, data + size);
  dtFree(data);
  return bytes;
}

}  // namespace

std::optional<navigation::GraphContainer> Bake(const BakeInput& input, std::string& error) {
  if (input.ground.empty()) {
    error = "no ground boxes";
    return std::nullopt;
  }
  // Written as !(x > 0) so that NaN is refused too. Both cell sizes are divisors below. Radius and
  // climb may be zero.
  if (!(input.cellSize > 0.0f) || !(input.cellHeight > 0.0f) || !(input.agentHeight > 0.0f) ||
      input.agentRadius < 0.0f || input.agentClimb < 0.0f || input.tileSize < 8 ||
      input.tileSize > 256) {
    error = "cell and agent sizes must be positive, the tile size 8 to 256 cells";
    return std::nullopt;
  }
  Triangles geometry;
  for (const auto& box : input.ground) {
    geometry.AddBox(box);
  }
  for (const auto& box : input.walls) {
    geometry.AddBox(box);
  }

  BakeSettings settings;
  rcConfig& config = settings.config;
  config.cs = input.cellSize;
  config.ch = input.cellHeight;
  config.walkableSlopeAngle = input.maxSlope;
  // Height and radius round up and climb rounds down, so the cells never grant more than the agent
  // can do. With the default cells, height 1.9 becomes 10 cells, climb 0.5 becomes 2 and radius
  // 0.3 becomes 2.
  config.walkableHeight = static_cast<int>(std::ceil(input.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(input.agentClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(input.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  config.minRegionArea = 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  config.detailSampleDist = 6.0f * config.cs;
  config.detailSampleMaxError = config.ch;
  config.tileSize = input.tileSize;
  // The border has to exceed the erosion radius, or the cut at the border's outer edge would eat
  // into the tile itself. The default radius of 1 cell gives 4.
  config.borderSize = config.walkableRadius + 3;
  // Walls count as well as ground, so a wall standing outside the ground enlarges the grid;
  // obstacle areas do not.
  rcCalcBounds(geometry.vertices.data(), static_cast<int>(geometry.vertices.size() / 3),
               settings.worldMin, settings.worldMax);
  int cellsX = 0;
  int cellsZ = 0;
  rcCalcGridSize(settings.worldMin, settings.worldMax, config.cs, &cellsX, &cellsZ);
  // Rounds up so that a partly filled last tile is kept: 40 cells in tiles of 16 make 3. An extent
  // that rounds to no cells makes 0 tiles and is refused below.
  const int tilesX = (cellsX + config.tileSize - 1) / config.tileSize;
  const int tilesZ = (cellsZ + config.tileSize - 1) / config.tileSize;
  // Polygon references keep 22 bits for the tile and the polygon in it.
  if (tilesX <= 0 || tilesZ <= 0 || static_cast<long long>(tilesX) * tilesZ > 4096) {
    error = "the ground needs more than 4096 tiles";
    return std::nullopt;
  }

  navigation::GraphContainer graph;
  int mostPolys = 1;
  for (int z = 0; z < tilesZ; ++z) {
    for (int x = 0; x < tilesX; ++x) {
      std::optional<std::vector<uint8_t>> tile = BakeTile(input, geometry, settings, x, z, error);
      if (!tile) {
        return std::nullopt;
      }
      if (tile->empty()) {
        continue;
      }
      // The tile data begins with its header. It is copied out because a byte vector promises no
      // alignment for the struct.
      dtMeshHeader header;
      std::memcpy(&header, tile->data(), sizeof header);
      mostPolys = std::max(mostPolys, header.polyCount);
      graph.tiles.push_back(std::move(*tile));
    }
  }
  if (graph.tiles.empty()) {
    error = "no walkable polygon";
    return std::nullopt;
  }
  // Tile and polygon numbers each take whole bits, hence the powers of two. 100 tiles round up to
  // 128, or 7 bits, which leaves 15 bits: up to 32768 polygons in a tile.
  if (static_cast<long long>(dtNextPow2(static_cast<unsigned>(tilesX * tilesZ))) *
          dtNextPow2(static_cast<unsigned>(mostPolys)) >
      (1LL << 22)) {
    error = "too many polygons in a tile for the tile count";
    return std::nullopt;
  }
  // The origin must be the corner BakeTile measured from, or the tile coordinates would point to
  // other places than the polygons.
  rcVcopy(graph.params.orig, settings.worldMin);
  graph.params.tileWidth = static_cast<float>(config.tileSize) * config.cs;
  graph.params.tileHeight = graph.params.tileWidth;
  // Counts the whole grid, including positions whose empty tiles were left out.
  graph.params.maxTiles = tilesX * tilesZ;
  graph.params.maxPolys = mostPolys;
  return graph;
}

}  // namespace navbake
