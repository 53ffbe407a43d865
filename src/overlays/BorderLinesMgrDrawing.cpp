/*
 * Turns lists of grid cells into scene objects that draw their outline or fill their area, and
 * adds those objects to the caller's group. The cells' bounding box sizes a pooled bit map, the
 * map works out outlines or blocks, and their points go to the LodBorderLine of an instantiated
 * template. The map reads the static checkDis when it is initialised, so a change of step has to
 * come before the map is claimed.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "overlays/BorderLinesMgr.h"
#include "overlays/BorderMapItem.h"
#include "overlays/LodBorderLine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/navigation/ListPool.h"
#include "platform/navigation/ObjectPool.h"
#include "resources/cache/ResourceMgr.h"

namespace orvessa {

namespace {

// How the manager draws a line: texture step, width and corner cut.
constexpr float kLineUvStep = 2.0f;
constexpr float kLineWidth = 0.2f;
constexpr float kLineSmoothing = 0.0f;

using Pool = navigation::ObjectPool<BorderMapItem>;
using PointPool = navigation::ListPool<engine::Vector2>;

// The cells' bounding box, each cell scaled by `size` and reaching `size` beyond its corner
// (the border grid in world units with 18, the cells themselves with 0); none, after a
// warning, when a bound leaves the 32-bit range.
struct Bounds {
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t maxX = 0;
  int32_t maxY = 0;
};

// The list must not be empty: without a cell the start values would pass the range test and be cut
// down to 32 bits. One scale serves both axes, so the box matches CreateBorderLine's rectangles
// while GridSizeX equals GridSizeY. At 18 for both, cells (2, 3) and (4, 3) give (36, 54) to (90,
// 72).
std::optional<Bounds> CellBounds(const std::vector<engine::Vector2Int>& cells, int64_t scale,
                                 int64_t reach, const char* operation) {
  int64_t minX = std::numeric_limits<int64_t>::max();
  int64_t minY = minX;
  int64_t maxX = std::numeric_limits<int64_t>::min();
  int64_t maxY = maxX;
  for (const engine::Vector2Int& cell : cells) {
    // The 64-bit scale widens the product, so a cell near the 32-bit limit reaches the range test
    // below without overflowing.
    minX = std::min(minX, cell.x * scale);
    minY = std::min(minY, cell.y * scale);
    maxX = std::max(maxX, cell.x * scale + reach);
    maxY = std::max(maxY, cell.y * scale + reach);
  }
  constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
  if (minX < kLow || minY < kLow || maxX > kHigh || maxY > kHigh) {
    engine::Debug::LogWarning(Format(
        "BorderLinesMgr.{0}: cells from ({1}, {2}) to ({3}, {4}) leave the border grid's range",
        operation, minX, minY, maxX, maxY));
    return std::nullopt;
  }
  return Bounds{static_cast<int32_t>(minX), static_cast<int32_t>(minY), static_cast<int32_t>(maxX),
                static_cast<int32_t>(maxY)};
}

// A pooled bit map over the bounds, or none when its area is refused.
std::unique_ptr<BorderMapItem> ClaimMap(const Bounds& bounds) {
  std::unique_ptr<BorderMapItem> map = Pool::Claim();
  // Init adds one step to each length so that the far edge gets samples too: a width of 54 at step
  // 2 makes 28 columns, at offsets 0 to 54. A refusal has already logged its warning, so callers
  // simply stop.
  if (map->Init(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY, bounds.minX, bounds.minY)) {
    return map;
  }
  Pool::Release(std::move(map));
  return nullptr;
}

// The outline as line points, last point first.
std::vector<engine::Vector2> ReversedPoints(const std::vector<engine::Vector2Int>& outline) {
  // The caller has to release this list. A closed outline has the same middle point at both ends,
  // so it stays closed when reversed.
  std::vector<engine::Vector2> points = PointPool::Claim(outline.size());
  for (auto point = outline.rbegin(); point != outline.rend(); ++point) {
    points.emplace_back(static_cast<float>(point->x), static_cast<float>(point->y));
  }
  return points;
}

}  // namespace

void BorderLinesMgr::CreateBorderLine(const std::vector<engine::Vector2Int>& cells,
                                      const engine::Color& color, BorderGroup& group) {
  if (cells.empty()) return;
  const std::optional<Bounds> bounds = CellBounds(cells, GridSizeX, GridSizeX, "CreateBorderLine");
  if (!bounds) return;
  std::unique_ptr<BorderMapItem> map = ClaimMap(*bounds);
  if (!map) return;
  for (const engine::Vector2Int& cell : cells) {
    const int32_t x = cell.x * GridSizeX;
    const int32_t y = cell.y * GridSizeY;
    // The end corner belongs to the rectangle, so neighbouring cells both cover their shared edge
    // and merge into one shape.
    map->AddPickedItem({0, x, y, x + GridSizeX, y + GridSizeY});
  }
  map->CalculateBorderLine();
  // The points are only lent to CreateLine: their list goes back to the pool right after the call,
  // whether or not a line was made. A line that fails is left out and the others are still drawn.
  const auto draw = [&](const std::vector<engine::Vector2Int>& outline) {
    std::vector<engine::Vector2> points = ReversedPoints(outline);
    if (engine::SceneObject* line = CreateLine(points, color)) group.emplace_back(line);
    PointPool::Release(std::move(points));
  };
  draw(map->GetOutterBorderLine());
  // These are not only holes: the map's inner scan also finds parts that are separate from the
  // first outline.
  for (const std::vector<engine::Vector2Int>& inner : map->GetInnerTerritoryLines()) draw(inner);
  Pool::Release(std::move(map));
}

void BorderLinesMgr::CreateBorderLineAndQuad(const std::vector<engine::Vector2Int>& cells,
                                             const engine::Color& lineColor,
                                             const engine::Color& /*quadColor*/,
                                             BorderGroup& group) {
  CreateBorderLine(cells, lineColor, group);
}

void BorderLinesMgr::CreateBorderQuad(const std::vector<engine::Vector2Int>& cells,
                                      const engine::Color& color, BorderGroup& group) {
  if (cells.empty()) return;
  // The fill needs one sample per cell, so the step is set before ClaimMap reads it. Each way out
  // from here on has to reset it, or later outlines would be sampled at this step.
  checkDis = 1;
  // The cells' own units: the map reaches one step beyond the largest cell by itself.
  const std::optional<Bounds> bounds = CellBounds(cells, 1, 0, "CreateBorderQuad");
  std::unique_ptr<BorderMapItem> map = bounds ? ClaimMap(*bounds) : nullptr;
  if (!map) {
    ResetCheckDistance();
    return;
  }
  for (const engine::Vector2Int& cell : cells)
    map->AddPickedItem({0, cell.x, cell.y, cell.x, cell.y});
  map->CalculateQuadBlock();
  const std::vector<std::vector<engine::Vector2Int>>& blocks = map->GetQuadBlocks();
  std::vector<engine::Vector2> points = PointPool::Claim(blocks.size() * 2);
  // Pairs are written by index, so the slots must exist first. A skipped block keeps its two slots
  // and the later pairs stay aligned.
  points.resize(blocks.size() * 2);
  for (size_t k = 0; k < blocks.size(); ++k) {
    const std::vector<engine::Vector2Int>& block = blocks[k];
    // A single cell is stored as one point, which then serves as both corners; larger blocks have
    // two.
    if (block.empty() || block.size() > 2) {
      engine::Debug::Log("Missing, quads Point count != 2!");
      continue;
    }
    const engine::Vector2Int low = block.front();
    const engine::Vector2Int high = block.back();
    // Only the unscaled cells were range-checked, hence the 64-bit products. The high corner moves
    // one cell on to cover its whole last cell: at grid size 18, block (2, 3) to (4, 3) becomes
    // (36, 54) to (90, 72).
    points[2 * k] = {static_cast<float>(int64_t{low.x} * GridSizeX),
                     static_cast<float>(int64_t{low.y} * GridSizeY)};
    points[2 * k + 1] = {static_cast<float>((int64_t{high.x} + 1) * GridSizeX),
                         static_cast<float>((int64_t{high.y} + 1) * GridSizeY)};
  }
  if (engine::SceneObject* quad = CreateQuad(points, color)) group.emplace_back(quad);
  PointPool::Release(std::move(points));
  ResetCheckDistance();
  Pool::Release(std::move(map));
}

engine::SceneObject* BorderLinesMgr::InstantiateLine(const char* operation) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogWarning(
        Format("BorderLinesMgr.{0}: there is no asset cache to make lines with", operation));
    return nullptr;
  }
  engine::SceneObject* line = cache->InstantiateObj(PrefabLineTemp);
  if (!line) return nullptr;
  if (!line->GetComponent<LodBorderLine>()) {
    engine::Debug::LogError(Format("BorderLinesMgr.{0}: the template {1} carries no LodBorderLine",
                                   operation, PrefabLineTemp));
    cache->DestroyObj(line);
    return nullptr;
  }
  // The points are already absolute positions, so any offset on the object would shift the border.
  line->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  return line;
}

engine::SceneObject* BorderLinesMgr::CreateLine(const std::vector<engine::Vector2>& points,
                                                const engine::Color& color) {
  engine::SceneObject* line = InstantiateLine("CreateLine");
  if (!line) return nullptr;
  // InstantiateLine has checked that the component is there. Unlike CreateQuad, the line gets its
  // shape before it is activated.
  line->GetComponent<LodBorderLine>()->Init(points, color, kLineUvStep, kLineWidth, kLineSmoothing);
  line->SetActive(true);
  return line;
}

engine::SceneObject* BorderLinesMgr::CreateQuad(const std::vector<engine::Vector2>& points,
                                                const engine::Color& color) {
  engine::SceneObject* quad = InstantiateLine("CreateQuad");
  if (!quad) return nullptr;
  quad->SetActive(true);
  // Activation may run the template's own steps; the component is looked up again after it.
  if (LodBorderLine* lod = quad->GetComponent<LodBorderLine>()) lod->InitQuad(points, color);
  return quad;
}

}  // namespace orvessa
