// The fog blocks: the window of cells around the view centre that gets them, its refreshes,
// the block records and their recycling, the per-cell open and re-fog drawing with its short
// effects, the forced rectangles and the colour and draw order of picked blocks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "camera/CameraManager.h"
#include "camera/SightManager.h"
#include "core/lua/CWaitCo.h"
#include "overlays/FogBlockObject.h"
#include "overlays/FogMgr.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/DrawOrderGroup.h"
#include "resources/cache/ResourceMgr.h"
#include "resources/helper/HelperPrefabPaths.h"
#include "world/World.h"

namespace orvessa {

namespace {

// Cells each way from the centre for a seen ground extent: half of it in fine view tiles, 3
// more, 1 to 10. A tile size of 0 gives the widest window (or 1 for an empty view) rather than
// a division failure.
int32_t WindowRadius(float extent) {
  // An extent of 40 over tiles of 4 gives ceil(20 / 4) + 3 = 8, while an extent of 100 gives 16,
  // which is cut to 10.
  const float cells = std::ceil(extent * 0.5f / World::TileSizeC()) + 3.0f;
  // Written as a negated test so that NaN, from an empty extent over a tile size of 0, also ends
  // up as 1. Infinity is caught by the next line before it can reach the integer cast.
  if (!(cells >= 1.0f)) return 1;
  return cells > 10.0f ? 10 : static_cast<int32_t>(cells);
}

int32_t DivideOrZero(int32_t value, int32_t divisor) {
  return divisor == 0 ? 0 : value / divisor;
}

}  // namespace

// The second index is the grid's y laid along world z. Cell (2, 3) stands at 2.5 and 3.5 block
// sizes, raised by 10 and drawn back by 10 along z.
engine::Vector3 FogMgr::BlockPosition(int32_t x, int32_t z) {
  return {(static_cast<float>(x) + 0.5f) * FogBlockSize, 10.0f,
          (static_cast<float>(z) + 0.5f) * FogBlockSize - 10.0f};
}

engine::Vector2Int FogMgr::WindowRadii() const {
  const CameraManager* rig = CameraManager::Instance();
  const engine::Vector4 rect = rig ? rig->GetCameraRect() : engine::Vector4();
  return {WindowRadius(rect.z - rect.x), WindowRadius(rect.w - rect.y)};
}

// The centre is the one stored by the last view change, but the radii come from the camera as it
// is now, so the answer can change while the centre stays put. Both edges of the window count as
// inside.
bool FogMgr::IsInLastViewRange(int32_t x, int32_t y) const {
  const engine::Vector2Int radii = WindowRadii();
  return std::abs(x - lastFogCenter.x) <= radii.x && std::abs(y - lastFogCenter.y) <= radii.y;
}

// The outermost ring of the grid never passes: with 10 cells a side only 1 to 8 do. The bounds are
// tested before an index is formed, so callers may ask about cells outside the grid.
bool FogMgr::IsInnerFoggedCell(int32_t x, int32_t y) const {
  const int32_t count = CellCount();
  if (x <= 0 || y <= 0 || x >= count - 1 || y >= count - 1) return false;
  return IsInFog(ToFogIndex(x, y), true);
}

// A shadow goes to the lowest cell of a fogged run. With (5, 3) and (5, 4) fogged and (5, 2) open,
// only (5, 3) wants one. Row 0 is answered first because it has no neighbour at y - 1.
bool FogMgr::WantsShadow(int32_t x, int32_t y) const {
  return y == 0 || !IsInFog(ToFogIndex(x, y - 1), true);
}

// Destroys what the block shows but keeps its record for CreateFogBlock to use again. The record
// must be moved out before the erase, which would otherwise delete it. A cell without a block is
// left alone.
void FogMgr::ReleaseFogBlock(const engine::Vector2Int& cell) {
  const auto found = fogBlockTiles.find(cell);
  if (found == fogBlockTiles.end()) return;
  found->second->Destroy();
  fogBlockRecyle.push_back(std::move(found->second));
  fogBlockTiles.erase(found);
}

void FogMgr::ShowFogBlock(int32_t x, int32_t y, bool hasShadow) {
  const auto found = fogBlockTiles.find({x, y});
  if (found != fogBlockTiles.end()) {
    UpdateFogBlock(found->second.get(), hasShadow);
  } else {
    CreateFogBlock(x, y, hasShadow);
  }
}

// Blocks that left the window or lost their fog are dropped before new ones are made, so the
// second pass can reuse their records instead of allocating more.
void FogMgr::UpdateFogBlockList() {
  if (isFogQuadMode) return;
  const engine::Vector2Int radii = WindowRadii();
  const engine::Vector2Int centre = lastFogCenter;
  for (auto it = fogBlockTiles.begin(); it != fogBlockTiles.end();) {
    const engine::Vector2Int cell = it->first;
    const bool inside =
        std::abs(cell.x - centre.x) <= radii.x && std::abs(cell.y - centre.y) <= radii.y;
    if (inside && IsInFog(ToFogIndex(cell.x, cell.y), true)) {
      ++it;
      continue;
    }
    // The same steps as ReleaseFogBlock, done in place because erasing through that method would
    // invalidate the iterator of this loop.
    it->second->Destroy();
    fogBlockRecyle.push_back(std::move(it->second));
    it = fogBlockTiles.erase(it);
  }
  for (int32_t x = centre.x - radii.x; x <= centre.x + radii.x; ++x) {
    for (int32_t y = centre.y - radii.y; y <= centre.y + radii.y; ++y) {
      // The window may reach past the grid, even to negative cells, and this test is what drops
      // those.
      if (!IsInnerFoggedCell(x, y)) continue;
      ShowFogBlock(x, y, WantsShadow(x, y));
    }
  }
  // Blocks made in the pass above for picked cells have not had their raised draw order set yet.
  UpdatePickedFogBlockOrder();
}

engine::Vector2Int FogMgr::ViewCenterCell() const {
  const SightManager* sight = SightManager::Instance();
  // Without a sight manager the old centre is returned, so OnViewPointChangedQuick sees no change
  // and does nothing.
  if (!sight) return lastFogCenter;
  const ServerMapCoord coord = World::Pos2Coord3(sight->GetViewCenter3());
  engine::Vector2Int cell(DivideOrZero(coord.x, FogCellSizeXByMeter()),
                          DivideOrZero(coord.y, FogCellSizeYByMeter()));
  // Coordinates on another server need not fit this grid, so they are pulled to its edge: with 100
  // cells a side, (130, -2) becomes (99, 0). The floor of 0 on the last cell keeps the clamp
  // bounds in order when the grid is empty.
  if (coord.svrIdx != serverIdx) {
    const int32_t last = std::max(CellCount() - 1, 0);
    cell = {std::clamp(cell.x, 0, last), std::clamp(cell.y, 0, last)};
  }
  return cell;
}

void FogMgr::OnViewPointChangedC() {
  PickFogCell(false, 0, 0, nullptr);
  // Stored in quad mode too, since IsInLastViewRange reads it to decide whether a cell's effect is
  // played.
  lastFogCenter = ViewCenterCell();
  if (!isFogQuadMode) UpdateFogBlockList();
}

void FogMgr::OnViewPointChangedQuick() {
  if (isFogQuadMode) return;
  const engine::Vector2Int cell = ViewCenterCell();
  // Unlike OnViewPointChangedC, this refreshes only when the centre moves to another cell, which
  // keeps small camera moves cheap.
  if (cell == lastFogCenter) return;
  lastFogCenter = cell;
  UpdateFogBlockList();
}

void FogMgr::EnableQuickRefreshMode(bool b) {
  enableQuickModel = b;
}

// The record is kept as the cell's block (one a cell: a block the cell already has is let go
// first, so no record is lost).
FogBlockObject* FogMgr::CreateFogBlock(int32_t x, int32_t z, bool hasShadow) {
  const engine::Vector2Int cell(x, z);
  // The old record lands at the back of the pool, so it is the very one taken again below.
  ReleaseFogBlock(cell);
  std::unique_ptr<FogBlockObject> record;
  if (fogBlockRecyle.empty()) {
    record = std::make_unique<FogBlockObject>();
  } else {
    record = std::move(fogBlockRecyle.back());
    fogBlockRecyle.pop_back();
  }
  // Taken before the move, which empties the local pointer. The map owns the record from then on,
  // and the returned pointer is good only while the cell keeps its block.
  FogBlockObject* block = record.get();
  fogBlockTiles.emplace(cell, std::move(record));
  block->Create(prefabFogBlock, hasShadow ? prefabFogBlockShadow : std::string(),
                BlockPosition(x, z), GetTransform());
  // The reset would also put the draw order back to 0, below the 1 that picked blocks are given.
  if (!fogPickedGroup.contains(cell)) ResetFogBlockColor(block);
  return block;
}

void FogMgr::UpdateFogBlock(FogBlockObject* block, bool hasShadow) {
  if (!block) return;
  block->ShowShadow(hasShadow ? prefabFogBlockShadow : std::string());
}

void FogMgr::ResetFogBlockColor(FogBlockObject* block) {
  if (!block) return;
  // Must come first: the property block is dereferenced below without a test.
  EnsureFogBlockProps();
  if (engine::MeshRenderer* renderer = block->mesh.Get()) {
    renderer->SetPropertyBlock(&*fogBlockPropsDefault);
  }
  if (engine::SceneObject* object = block->mainObject.Get()) {
    object->GetOrAddComponent<engine::DrawOrderGroup>()->SetSortingOrder(0);
  }
}

// Changes the tint alone. The draw order of picked blocks is raised separately by
// UpdatePickedFogBlockOrder.
void FogMgr::SetFogBlockColor(FogBlockObject* block) {
  if (!block) return;
  EnsureFogBlockProps();
  if (engine::MeshRenderer* renderer = block->mesh.Get()) {
    renderer->SetPropertyBlock(&*fogBlockProps);
  }
}

void FogMgr::UpdatePickedFogBlockOrder() {
  for (const engine::Vector2Int& cell : fogPickedGroup) {
    const auto found = fogBlockTiles.find(cell);
    // A picked group can reach beyond the cells that have blocks, so a missing one is normal.
    if (found == fogBlockTiles.end()) continue;
    if (engine::SceneObject* object = found->second->mainObject.Get()) {
      object->GetOrAddComponent<engine::DrawOrderGroup>()->SetSortingOrder(1);
    }
  }
}

void FogMgr::ResetFogQuadColor(int32_t x, int32_t y) {
  // A cell may have been opened since it was tinted, and painting it unasked would cover it with
  // fog again.
  if (IsInFog(ToFogIndex(x, y), true)) SetMaskPixel(x, y, FogColorOn);
}

// The cell is put in its open state at once and the effect merely plays over it, so no end action
// is needed, unlike in RevertFogCell.
void FogMgr::OpenFogCell(int32_t idx, int32_t x, int32_t y, bool showEffect) {
  SetMaskPixel(x, y, FogColorOff);
  if (!isFogQuadMode) ReleaseFogBlock({x, y});
  if (showEffect && IsInLastViewRange(x, y)) PlayUnlockFogEffect(idx, x, y, true, nullptr);
}

// With an effect in view, the cell keeps its open look until the effect ends and is drawn fogged
// afterwards. Out of view, or without an effect, it is drawn straight away.
void FogMgr::RevertFogCell(int32_t idx, int32_t x, int32_t y, bool showEffect) {
  if (!showEffect) {
    DrawFoggedCell(idx, x, y);
  } else if (IsInLastViewRange(x, y)) {
    // The effect can outlast the manager, so the callback holds a reference it tests rather than a
    // bare this.
    const engine::Ref<FogMgr> self(this);
    PlayUnlockFogEffect(idx, x, y, false, [self, idx, x, y] {
      if (FogMgr* fog = self.Get()) fog->DelayRefreshFogCell(idx, x, y);
    });
  } else {
    DelayRefreshFogCell(idx, x, y);
  }
}

// The mask is written by x and y but the block is found through idx, so both must name the same
// cell.
void FogMgr::DrawFoggedCell(int32_t idx, int32_t x, int32_t y) {
  SetMaskPixel(x, y, fogPickedGroup.contains(engine::Vector2Int(x, y)) ? FogColorPick : FogColorOn);
  if (isFogQuadMode) return;
  const engine::Vector2Int cell = FromFogIndex(idx);
  ShowFogBlock(cell.x, cell.y, WantsShadow(cell.x, cell.y));
}

void FogMgr::DelayRefreshFogCell(int32_t idx, int32_t x, int32_t y) {
  // The fog state is read again here because a unit may have cleared the cell while the closing
  // effect was playing.
  if (IsInFog(idx, true)) {
    DrawFoggedCell(idx, x, y);
    return;
  }
  SetMaskPixel(x, y, FogColorOff);
  if (!isFogQuadMode) ReleaseFogBlock(FromFogIndex(idx));
}

// The end action runs on failure as well as after the effect, because RevertFogCell relies on it
// to draw the cell.
void FogMgr::PlayUnlockFogEffect(int32_t /*idx*/, int32_t x, int32_t y, bool isUnlock,
                                 std::function<void()> endAction) {
  ResourceMgr* cache = ResourceMgr::Instance();
  if (!cache) {
    engine::Debug::LogError("FogMgr: no asset cache for the fog effect");
    if (endAction) endAction();
    return;
  }
  const engine::Ref<FogMgr> self(this);
  const engine::Vector3 position = BlockPosition(x, y);
  cache->InstantiateAsyncSlack(
      HelperPrefabPaths::GetFullPath(isUnlock ? prefabOpenEffect : prefabCloseEffect),
      [self, position, endAction = std::move(endAction)](engine::Object* made) {
        auto* effect = dynamic_cast<engine::SceneObject*>(made);
        FogMgr* fog = self.Get();
        if (!effect || !fog) {
          // No effect to show (the cache has reported why) or no manager to show it on: the
          // cell is drawn in its final state at once, so a missing template never leaves a
          // re-fogged cell drawn open.
          if (effect) {
            if (ResourceMgr* owner = ResourceMgr::Instance()) owner->DestroyObj(effect);
          }
          if (endAction) endAction();
          return;
        }
        effect->GetTransform()->SetParent(fog->GetTransform(), false);
        effect->GetTransform()->SetPosition(position);
        effect->SetActive(true);
        // The effect may be destroyed by other means within its one second, so the timer tests the
        // reference before returning it to the cache.
        const engine::Ref<engine::SceneObject> shown(effect);
        CWaitCo::TimeCallback(1.0f, [shown, endAction] {
          if (engine::SceneObject* live = shown.Get()) {
            if (ResourceMgr* owner = ResourceMgr::Instance()) owner->DestroyObj(live);
          }
          if (endAction) endAction();
        });
      });
}

// Blocks made here may lie outside the view window, and the next UpdateFogBlockList drops those. A
// maxX below minX asks for nothing but the draw order of picked blocks.
void FogMgr::ActiveFogBlockByRect(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
  if (isFogQuadMode) return;
  if (maxX < minX) {
    UpdatePickedFogBlockOrder();
    return;
  }
  // Only inner cells ever get a block here, so the walk keeps to them: a rectangle far larger
  // than the grid costs no more than the grid.
  const int32_t innerLast = CellCount() - 2;
  const int32_t fromX = std::max(minX, 1);
  const int32_t toX = std::min(maxX, innerLast);
  const int32_t fromY = std::max(minY, 1);
  const int32_t toY = std::min(maxY, innerLast);
  int32_t created = 0;
  // Cells that already have a block do not count towards the limit. The walk ends once the count
  // passes MaxBlockCountByRect, so a huge rectangle is filled only in part, column by column from
  // its low x side.
  for (int32_t x = fromX; x <= toX && created <= MaxBlockCountByRect; ++x) {
    for (int32_t y = fromY; y <= toY && created <= MaxBlockCountByRect; ++y) {
      if (!IsInnerFoggedCell(x, y)) continue;
      // Has to be asked before ShowFogBlock, after which the cell has a block either way.
      if (!fogBlockTiles.contains(engine::Vector2Int(x, y))) ++created;
      ShowFogBlock(x, y, WantsShadow(x, y));
    }
  }
  UpdatePickedFogBlockOrder();
  if (created > 0) {
    if (ResourceMgr* cache = ResourceMgr::Instance()) {
      // Loads the template that PlayUnlockFogEffect will ask for by the same path, with no
      // callback as nothing waits for it.
      cache->LoadAsync(HelperPrefabPaths::GetFullPath(prefabOpenEffect), nullptr);
    }
  }
}

void FogMgr::ActiveFogBlock(int32_t minX, int32_t minY, int32_t maxX, int32_t maxY) {
  if (FogMgr* fog = Instance()) fog->ActiveFogBlockByRect(minX, minY, maxX, maxY);
}

void FogMgr::UpdateViewTile() {
  // Takes the full refresh, which runs even if the centre cell has not changed.
  if (FogMgr* fog = Instance()) fog->OnViewPointChangedC();
}

}  // namespace orvessa
