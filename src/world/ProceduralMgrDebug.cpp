/*
 * Switches streamed tiles on or off and writes their state to the log. The methods work on the
 * manager's live tile list and on the level-A centre and range kept by the per-frame tick, so a
 * dump is a snapshot of the moment of the call. The two visibility switches act on the scene
 * objects directly and store no flag in the manager.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "core/entry/AppEngine.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "core/settings/AppLogMask.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshFilter.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

// The streaming manager's debug switches and dumps.

namespace orvessa {

// Walks the same square as UpdateLevelA, strictly inside the tile bounds: centre 10,10 with range
// 2 asks for 25 positions when no bound cuts it. The minimum of 1 is written back to _range, just
// as the tick does, so both use the same square.
void ProceduralMgr::ShowGroundTileDetail() {
  _range = std::max(_range, 1);
  int requests = 0;
  int missing = 0;
  std::string found;
  std::string notFound;
  // Bounded by the tile bounds, so a wide range walks only the positions that can exist.
  const int64_t firstX = std::max<int64_t>(int64_t{_lastCenterPos.x} - _range, _minTile.first + 1);
  const int64_t lastX = std::min<int64_t>(int64_t{_lastCenterPos.x} + _range, _maxTile.first - 1);
  const int64_t firstY = std::max<int64_t>(int64_t{_lastCenterPos.y} - _range, _minTile.second + 1);
  const int64_t lastY = std::min<int64_t>(int64_t{_lastCenterPos.y} + _range, _maxTile.second - 1);
  for (int64_t x = firstX; x <= lastX; ++x) {
    for (int64_t y = firstY; y <= lastY; ++y) {
      const auto tx = static_cast<int32_t>(x);
      const auto ty = static_cast<int32_t>(y);
      ++requests;
      const std::shared_ptr<ProceduralTile> tile = GetTileObjectChanged(tx, ty);
      if (!tile) {
        ++missing;
        notFound += Format(" {0},{1}", tx, ty);
        continue;
      }
      found += Format("\n {0},{1} {2}|{3} destroy:{4}", tx, ty, tile->PrefabName(),
                      tile->MainObject(), tile->IsDestroyed());
    }
  }
  std::string text = Format("TileDetail tileReqeust:{0} tileNotFound:{1}", requests, missing);
  if (missing > 0) text += Format("\nNotFound: {0}", notFound);
  // The profiler gets the totals and the missing positions; the longer list of found tiles goes to
  // the log alone.
  if (AppEngine* engine = AppEngine::EngineInstance()) engine->ShowProfiler(text);
  engine::Debug::Log(text + found);
}

void ProceduralMgr::ShowAll(bool visible) {
  int count = 0;
  for (const TileEntry& entry : _tiles) {
    // Tiles without a main object are skipped, so the count is the number of objects switched,
    // whatever their state was before.
    if (engine::SceneObject* main = entry.second->GetMainObject()) {
      main->SetActive(visible);
      ++count;
    }
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning(Format("-- Change ProceduralTile {0} -> {1}.\n", count, visible));
  }
}

void ProceduralMgr::ShowTerrain(bool visible) {
  int count = 0;
  for (const TileEntry& entry : _tiles) {
    engine::SceneObject* main = entry.second->GetMainObject();
    if (!main) continue;
    engine::Transform* parent = main->GetTransform();
    for (int i = 0; i < parent->ChildCount(); ++i) {
      engine::SceneObject* child = parent->GetChild(i)->GetSceneObject();
      const auto* mesh = child->GetComponent<engine::MeshFilter>();
      // The name is matched as a substring, so a mesh called Plane001_01 counts too. The search
      // covers direct children of the main object and goes no deeper.
      if (!mesh || mesh->MeshName().find("Plane001_0") == std::string::npos) continue;
      child->SetActive(visible);
      ++count;
    }
  }
  if (AppDefine::LogHas(AppLogMask::ProfileCheck)) {
    engine::Debug::LogWarning(Format("-- Change ShowTerrain {0} -> {1}.\n", count, visible));
  }
}

void ProceduralMgr::PrintObjectState() {
  World::DebugPrint();
}

void ProceduralMgr::PrintTitleState() {
  std::string text;
  // Includes tiles outside the current square, because UpdateLevelA keeps destroyed tiles in the
  // list for reuse.
  for (const TileEntry& entry : _tiles) {
    const ProceduralTile& tile = *entry.second;
    text += Format(" {0},{1} {2} prefab:{3} main:{4} count:{5}\n", entry.first.x, entry.first.y,
                   tile.IsLoaded(), tile.PrefabName(), tile.MainObject(), tile.SubObjectsCount());
  }
  engine::Debug::Log(text);
}

}  // namespace orvessa
