#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/ToolkitCameraScene.h"
#include "core/lua/ScriptFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"
#include "world/World.h"

namespace orvessa {

// What the tests set and read of the streaming manager beyond its public surface.
struct ProceduralMgrAccess {
  static void SetHeldTileMode(int32_t mode) { ProceduralMgr::_useTileGridId = mode; }
  static void SetRangeB(ProceduralMgr& mgr, int32_t range) { mgr._rangeB = range; }
  static int32_t HeldTileMode() { return ProceduralMgr::_useTileGridId; }
  static std::pair<int32_t, int32_t> MinTile(const ProceduralMgr& mgr) { return mgr._minTile; }
  static std::pair<int32_t, int32_t> MaxTile(const ProceduralMgr& mgr) { return mgr._maxTile; }
};

}  // namespace orvessa

namespace streaming_test {

// The world scene's streaming manager over a rig whose pivot the test moves, the zoom-level
// manager beside it, on a 40 × 40 map of one block. The view starts on the centre of tile
// (5, 5) with streaming unlocked, as the start-up flow leaves it.
class ProceduralMgrFixture : public orvessa_testing::ScriptFixture {
 protected:
  static constexpr float kTileSize = 180.0f;
  static float Centre(int tile) { return static_cast<float>(tile) * kTileSize + 90.0f; }

  ProceduralMgrFixture() {
    toolkit_camera_test::MakePivotRig();
    engine::SceneObject* world = engine::SceneObject::Create("World");
    sight_ = world->AddComponent<orvessa::SightManager>();
    streaming_ = world->AddComponent<orvessa::ProceduralMgr>();
    Step();
    orvessa::CameraManager::ChangeCameraDistance(20.0f);
    Run("World.SetConfig({CameraRange = {-100000, 100000, -100000, 100000}})");
    StepFrames(60);
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({0.0f, 0.0f, 0.0f}, false);
    StepFrames(2);
    viewAhead_ = sight_->GetViewCenter().y;
    MoveView(Centre(5), Centre(5));
  }
  ~ProceduralMgrFixture() override {
    orvessa::ProceduralMgrAccess::SetHeldTileMode(1);
    orvessa::World::ResetStatics();
    orvessa::SightManager::ResetStatics();
    orvessa::TroopsMgr::ResetStatics();
  }
  void Unlock() {
    streaming_->EnableViewUpdate(true);
    Step();
  }
  // Moves the pivot so that the view centre (ahead of the tilted camera's pivot) lands on
  // (x, z).
  void MoveView(float x, float z) {
    orvessa::CameraManager::Instance()->MoveController()->SetIdealPos({x, 0.0f, z - viewAhead_},
                                                                      false);
    StepFrames(2);
  }
  std::shared_ptr<orvessa::ProceduralTile> Tile(int x, int z) const {
    return streaming_->GetTileObjectChanged(x, z);
  }
  // "x,z" of every live tile, column by column.
  std::vector<std::string> LiveTiles() const {
    std::vector<std::string> live;
    for (int x = -2; x <= 42; ++x) {
      for (int z = -2; z <= 42; ++z) {
        if (auto tile = Tile(x, z); tile && !tile->IsDestroyed()) {
          live.push_back(std::to_string(x) + "," + std::to_string(z));
        }
      }
    }
    return live;
  }

  orvessa::SightManager* sight_ = nullptr;
  orvessa::ProceduralMgr* streaming_ = nullptr;
  float viewAhead_ = 0.0f;
};

}  // namespace streaming_test
