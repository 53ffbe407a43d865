#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraRigScene.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "core/lua/GameEventMgr.h"
#include "formations/TroopsGuidePath.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsMgrFixture.h"
#include "marches/TroopsOPEventArgs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/InputDriver.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/render/LineRenderer.h"
#include "world/ElementTag.h"

namespace orvessa {

// What the tests read of the touch control's private state.
struct TroopsGuidePathAccess {
  static int32_t TargetType(const TroopsGuidePath& control) { return control.m_targetType; }
  static int64_t TargetID(const TroopsGuidePath& control) { return control.m_targetID; }
  static bool Dragging(const TroopsGuidePath& control) { return control.m_isDrag; }
  static int64_t SelectID(const TroopsGuidePath& control) { return control.m_selectID; }
  static const auto& ExtraLines(const TroopsGuidePath& control) {
    return control._double_LineRenderers;
  }
  static engine::Vector3 EndPoint(const TroopsGuidePath& control) { return control.m_endPoint; }
  static int64_t PreviewEndID(const TroopsGuidePath& control) { return control.previewPathEndID; }
  static bool LongPressRunning(const TroopsGuidePath& control) {
    return control.emptyLandLongPressFlag;
  }
  static bool Holding(const TroopsGuidePath& control) { return control.m_buildEXTroopsBool; }
  static bool ExpeditionRunning(const TroopsGuidePath& control) {
    return control.m_buildEXTroopsing;
  }
};

}  // namespace orvessa

namespace troops_guide_test {

// A march as the touch control sees it: an id, the player it belongs to, a position, a script
// table that gets the march calls, and always ready (no scene objects of its own).
class FakeMarch : public orvessa::TroopsItem {
 public:
  FakeMarch(int64_t id, const std::string& pid, const engine::Vector3& position,
            const lua::LuaTable& script, orvessa::UnitType type) {
    _id = id;
    _worldPosition = position;
    _scriptLua = script;
    auto data = std::make_shared<orvessa::TroopsData>();
    data->pid = pid;
    SetTroopsData(data);
    SetUnitType(type);
  }
  bool ReadyState() const override { return true; }
  void StandAt(const engine::Vector3& position) { _worldPosition = position; }
};

// The march manager of player "p1" (TroopsMgrFixture) and its touch control, whose guide line is
// the line renderer of the child "TroopsGuidePath"; the zoom-level manager at level 0 with the
// main camera straight above the origin (x and z from -10 to 10 on screen); the scene input
// dispatcher (whose frozen-camera flag the control sets); the map's ground "FullMapCollider",
// whose top is at y = 0. The march script table `march` notes every call in `calls` as
// "<function> <id> [args]"; script events go to `events` as "<name> <args>", points as (x, z)
// with one decimal.
class TroopsGuidePathFixture : public troops_mgr_test::TroopsMgrFixture {
 protected:
  TroopsGuidePathFixture() {
    manager_->PID = std::string("p1");
    ZoomTo(0);
    dispatcher_ = orvessa::SceneManager::Instance();
    if (!dispatcher_) dispatcher_ = Make("SceneManager")->AddComponent<orvessa::SceneManager>();
    Box("FullMapCollider", {0, -0.5f, 0}, {100, 1, 100});
    engine::SceneObject* lineObject = Make("TroopsGuidePath", rootTemplate_);
    line_ = lineObject->AddComponent<engine::LineRenderer>();
    Control().lineRenderer = engine::Ref<engine::LineRenderer>(line_);
    Run(R"lua(
      calls = {}
      local function text(value)
        if type(value) == "table" or type(value) == "userdata" then
          return string.format("(%.1f, %.1f)", value.x, value.z)
        end
        return tostring(value)
      end
      local function note(list, name, ...)
        local parts = {name}
        for i = 1, select("#", ...) do parts[#parts + 1] = text((select(i, ...))) end
        list[#list + 1] = table.concat(parts, " ")
      end
      march = {}
      for _, name in ipairs({"OnFingerDown", "OnDrag", "OnClick", "OnDoubleClick", "Move",
                             "SelectTarget"}) do
        march[name] = function(self, ...) note(calls, name, ...) end
      end
      events = {}
      Events = {Emit = function(self, name, ...) note(events, name, ...) end}
    )lua");
  }
  ~TroopsGuidePathFixture() override {
    engine::Application::Configure(engine::ApplicationSettings());
    orvessa::TroopsGuidePath::B_TROOP_DOWN = false;
    orvessa::TroopsGuidePath::m_currLod = 0;
    orvessa::SightManager::ResetStatics();
  }

  void TearDown() override {
    // The registered marches hold their script tables until the manager goes.
    engine::DestroyImmediate(root_);
    TroopsMgrFixture::TearDown();
  }

  // The zoom-level manager at `level` (0 to 3), the main camera looking straight down.
  void ZoomTo(int level) {
    static constexpr float kSightDistances[] = {40.0f, 100.0f, 200.0f, 600.0f};
    camera_test::BringSightToLevel(0, [this](int frames) { StepFrames(frames); });
    camera_test::LookStraightDown();
    const float fov = orvessa::CameraManager::GetMainCamera()->FieldOfView();
    camera_test::SetMoverDistance(kSightDistances[level] * orvessa::SightManager::DFRate / fov);
    orvessa::SightManager::Instance()->UpdateDistance(engine::Vector3());
    ASSERT_EQ(orvessa::SightManager::Instance()->CurrentLod(), level);
  }

  orvessa::TroopsGuidePath& Control() { return *manager_->troopsGuidePath.Get(); }

  engine::SceneObject* Box(const std::string& name, const engine::Vector3& position,
                           const engine::Vector3& size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* box = Make(name, parent);
    box->GetTransform()->SetPosition(position);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    return box;
  }

  // A march registered with the manager (the player's unless another pid is given).
  std::shared_ptr<FakeMarch> AddMarch(int64_t id, const engine::Vector3& position,
                                      const std::string& pid = "p1",
                                      orvessa::UnitType type = orvessa::UnitType::Troop) {
    auto march = std::make_shared<FakeMarch>(id, pid, position, Global("march").AsTable(), type);
    orvessa::TroopsMgrSettingsAccess::Register(*manager_, id, march);
    return march;
  }

  // The mouse over the world point as the camera stands after a frame (its mover places it),
  // applied in the frame after.
  void PointAt(const engine::Vector3& world) {
    Step();
    const engine::Vector3 screen =
        orvessa::CameraManager::GetMainCamera()->WorldToScreenPoint(world);
    PointAtScreen({screen.x, screen.y});
  }
  void PointAtScreen(const engine::Vector2& screen) {
    Player().Inputs().MouseMoved(screen);
    Step();
  }

  // The march manager's events, as it raises them.
  static void FingerDownOnMarch(int64_t id, const engine::Vector3& point) {
    orvessa::TroopsOPEventArgs args;
    args.troopsID = id;
    args.sp = point;
    args.ep = point;
    orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::MapTroopsFingerDown, args);
  }
  static void FingerDownOnGround(const engine::Vector3& point) {
    orvessa::TroopsOPEventArgs args;
    args.sp = point;
    args.ep = point;
    orvessa::GameEventMgr::Call(orvessa::EnumGameEvent::MapTroopsFingerDown, args);
  }
  static void Raise(orvessa::EnumGameEvent event) {
    orvessa::GameEventMgr::Call(event, orvessa::ObjectArray{});
  }
  static void FingerUp() { Raise(orvessa::EnumGameEvent::MapTroopsFingerUp); }
  // Finger down and up on the march, without a drag.
  void Tap(int64_t id, const engine::Vector3& point) {
    PointAt(point);
    FingerDownOnMarch(id, point);
    FingerUp();
  }
  // A press on the march, the map drag that takes it, and the pointer moved to `to` for a frame.
  void DragMarch(int64_t id, const engine::Vector3& from, const engine::Vector3& to) {
    PointAt(from);
    FingerDownOnMarch(id, from);
    Raise(orvessa::EnumGameEvent::MapCameraStartDrag);
    PointAt(to);
  }

  // The entries of a script list since the last take.
  std::vector<std::string> Take(const std::string& list) {
    std::vector<std::string> entries;
    const lua::LuaTable table = Global(list).AsTable();
    for (int64_t i = 1; table.Get(i).GetKind() != lua::Value::Kind::Nil; ++i) {
      entries.push_back(table.Get(i).AsString());
    }
    Run(list + " = {}");
    return entries;
  }
  // Whether a taken list holds the entry.
  static bool Holds(const std::vector<std::string>& entries, const std::string& entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
  }

  orvessa::SceneManager* dispatcher_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
};

}  // namespace troops_guide_test
