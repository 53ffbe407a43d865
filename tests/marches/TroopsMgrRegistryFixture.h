#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MarchEventsRecorder.h"
#include "TroopsItemFixture.h"
#include "battle/SkillMgr.h"
#include "camera/CameraManager.h"
#include "camera/CameraRigScene.h"
#include "core/lua/GameEventMgr.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"

namespace orvessa {

// The registry's deferred-removal queue as its tests look at it.
struct TroopsMgrRegistryAccess {
  static std::vector<int64_t> Queue(const TroopsMgr& manager) {
    return {manager.waitDelayShiftDestroy.begin(), manager.waitDelayShiftDestroy.end()};
  }
};

// The shown copy of the skill manager's static selection mark.
struct SkillMgrAccess {
  static void ShowMark(engine::SceneObject* copy) {
    SkillMgr::cloneCache = engine::Ref<engine::SceneObject>(copy);
  }
};

}  // namespace orvessa

namespace troops_registry_test {

// A ready test march that records what the registry asks of it, then lets the march do its part.
class RecordingMarch : public troops_item_test::TestMarch {
 public:
  void Refresh(int32_t lodold, int32_t lodnew) override {
    calls.push_back("Refresh " + std::to_string(lodold) + " " + std::to_string(lodnew));
    TestMarch::Refresh(lodold, lodnew);
  }
  void ChangeInSight(bool inSight) override {
    calls.push_back(inSight ? "in sight" : "out of sight");
    TestMarch::ChangeInSight(inSight);
  }
  void TurnTo(float dire, bool isPlayWalkAnim) override {
    calls.push_back("TurnTo " + std::to_string(static_cast<int>(dire)) +
                    (isPlayWalkAnim ? " walking" : ""));
    TestMarch::TurnTo(dire, isPlayWalkAnim);
  }
  void SwithShadowMode(bool bSimpleShadow) override {
    calls.push_back(bSimpleShadow ? "simple shadow" : "full shadow");
    TestMarch::SwithShadowMode(bSimpleShadow);
  }
  // Stores the camera-rectangle result directly, as an earlier test would have left it.
  void SetSight(bool inSight) { StoreInSight(inSight); }

  std::vector<std::string> calls;
};

// The march manager of player "p1" (TroopsMgrFixture's layout), a main camera looking straight
// down from height 10 with a 90 degree view on a square screen (its test rectangle runs from -10
// to 10 in x and z), and the internal events 19 and 20 recorded in order as "19:<id>" and
// "20:<id>". The script state holds `march(id, changes)`: a valid creation table of a foreign
// Troop march at map coordinate (0, 0), with keys changed (NONE removes one).
class TroopsMgrRegistryFixture : public troops_item_test::TroopsItemFixture {
 protected:
  TroopsMgrRegistryFixture() {
    manager_->PID = "p1";
    camera_test::MakeRig();
    camera_test::LookStraightDown();
    march_events_test::RecordMarchEvents(events_);
    Run(R"(
      NONE = {}
      function march(id, changes)
        local t = {info = {id = id, status = 4, pid = "p2", name = "m" .. id, lvl = 1},
                   unitType = 0, totalSoldierNum = 10, renderState = true, speed = 100,
                   arms = {{key = 11, value = 10, profession = 1, grade = 1}}}
        for key, value in pairs(changes or {}) do
          if value == NONE then t[key] = nil else t[key] = value end
        end
        return t
      end
    )");
  }
  ~TroopsMgrRegistryFixture() override { orvessa::GameEventMgr::Clear(); }

  void TearDown() override {
    // The registered marches hold their script tables: they go with the manager.
    if (root_) engine::DestroyImmediate(root_);
    root_ = nullptr;
    manager_ = nullptr;
    TroopsItemFixture::TearDown();
  }

  // A ready march of the id registered without a creation: a Troop march of player `pid` whose
  // stored position and root are at world (x, 0, z).
  std::shared_ptr<RecordingMarch> RegisterReady(int64_t id, const std::string& pid = "p2",
                                                float x = 0.0f, float z = 0.0f) {
    auto march = std::make_shared<RecordingMarch>();
    march->SetId(id);
    march->SetUnitType(orvessa::UnitType::Troop);
    auto data = MakeTroopsData(id, 4);
    data->pid = pid;
    march->SetTroopsData(data);
    march->BuildReady(troops_item_test::MakeRecords({{0, 0, 0}, {1, 0, 0, 11, 10}}));
    march->SetPos(engine::Vector3(x, 0.0f, z));
    march->ItemObj()->GetTransform()->SetPosition(engine::Vector3(x, 0.0f, z));
    orvessa::TroopsMgrSettingsAccess::Register(*manager_, id, march);
    return march;
  }

  // The events recorded since the last take, joined by ",".
  std::string TakeEvents() {
    std::string text;
    for (const std::string& event : events_) text += (text.empty() ? "" : ",") + event;
    events_.clear();
    return text;
  }

  std::vector<int64_t> Queue() const { return orvessa::TroopsMgrRegistryAccess::Queue(*manager_); }

  std::vector<std::string> events_;
};

}  // namespace troops_registry_test
