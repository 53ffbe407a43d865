#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "camera/SightManager.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/FogBitSet.h"
#include "overlays/FogMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/MeshRenderer.h"
#include "world/World.h"

namespace orvessa {

// The fog manager's state that scripts do not see.
struct FogMgrAccess {
  static FogBitSet& Bits(FogMgr& fog) { return fog.fogUnlockData; }
  static const std::unordered_map<int32_t, int32_t>& TempCounts(const FogMgr& fog) {
    return fog.tmpOccupyItems;
  }
  // A temporary count of `count` on the cell, raised as the clearing raises it.
  static void SetTempCount(FogMgr& fog, int32_t idx, int32_t count) {
    for (int32_t i = 0; i < count; ++i) fog.RaiseTempCount(idx);
  }
  static void ClearTempCounts(FogMgr& fog) { fog.ClearTempCounts(); }
  static std::unordered_set<int32_t>& Dirtied(FogMgr& fog) { return fog.fogCellDirtied; }
  static std::unordered_set<engine::Vector2Int>& PickedGroup(FogMgr& fog) {
    return fog.fogPickedGroup;
  }
  static engine::Vector2Int& LastFogCenter(FogMgr& fog) { return fog.lastFogCenter; }
  static const std::optional<std::vector<int32_t>>& PendingCells() {
    return FogMgr::affectFogsLineIdx;
  }
  static int32_t ServerFogFlag() { return FogMgr::serverFogFlag; }
  static bool HasCachedBits() { return FogMgr::serverUnlockDataCache.has_value(); }
  static int32_t CurrentSceneId() { return FogMgr::currentSceneId; }
};

}  // namespace orvessa

namespace fog_testing {

// A script state over the default world map (40 × 40 tiles, 10 fog cells a tile: 400 × 400
// cells of 3000 map units) with the fog's class-wide state as at start-up. MakeFog builds the
// manager's scene object as the world scene has it: the manager with its renderer (the fog
// quad) and a child with the shadow quad's renderer.
class FogFixture : public orvessa_testing::ScriptFixture {
 protected:
  FogFixture() { ResetAll(); }
  ~FogFixture() override { ResetAll(); }
  // The manager goes before the script state is checked: its event may hold script listeners.
  void TearDown() override {
    if (orvessa::FogMgr* fog = orvessa::FogMgr::Instance()) {
      engine::DestroyImmediate(fog->GetSceneObject());
    }
    orvessa_testing::ScriptFixture::TearDown();
  }

  static void ResetAll() {
    orvessa::World::ResetStatics();
    orvessa::World::TileCellCount = 10;
    orvessa::World::SetTileCountX(40);
    orvessa::World::SetTileCountY(40);
    orvessa::FogMgr::ResetStatics();
    orvessa::SightManager::ResetStatics();
  }

  orvessa::FogMgr* MakeFog() {
    engine::SceneObject* object = engine::SceneObject::Create("Fog");
    object->AddComponent<engine::MeshRenderer>();
    engine::SceneObject* shadow = engine::SceneObject::Create("FogShadow");
    shadow->AddComponent<engine::MeshRenderer>();
    shadow->GetTransform()->SetParent(object->GetTransform());
    return object->AddComponent<orvessa::FogMgr>();
  }
};

}  // namespace fog_testing
