#pragma once

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraRigScene.h"
#include "camera/IUserHandlerBase.h"
#include "camera/SceneManager.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaHostFixture.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Time.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/FingerDetectors.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "platform/lua/Lua.h"

namespace dispatcher_test {

// A gesture handler that writes every call it receives into a shared log, as
// "<name>.<operation>".
class RecordingHandler : public engine::Behaviour, public orvessa::IUserHandlerBase {
  ENGINE_COMPONENT(RecordingHandler)

 public:
  std::vector<std::string>* log = nullptr;
  std::string label = "h";
  // Called at OnPreDragStart and OnTap, when set.
  std::function<void()> onPreDragStart;
  std::function<void()> onTap;

  void OnTap(const engine::Vector3&, engine::SceneObject* hitedObject) override {
    Note("OnTap(" + std::string(hitedObject ? hitedObject->GetName() : "none") + ")");
    if (onTap) onTap();
  }
  void OnDragStart(const engine::Vector3&, const orvessa::RaycastHitList* hits) override {
    Note("OnDragStart" + Hits(hits));
  }
  void OnDragInProgress(const engine::Vector3&, const orvessa::RaycastHitList* hits) override {
    Note("OnDragInProgress" + Hits(hits));
  }
  void OnDragEnd(const engine::Vector3&, const orvessa::RaycastHitList* hits) override {
    Note("OnDragEnd" + Hits(hits));
  }
  void OnPinch(float, const engine::Vector3&, int state) override {
    Note("OnPinch(" + std::to_string(state) + ")");
  }
  void OnPreDragStart(const engine::Vector3&, const orvessa::RaycastHitList* hits) override {
    Note("OnPreDragStart" + Hits(hits));
    if (onPreDragStart) onPreDragStart();
  }

 private:
  static std::string Hits(const orvessa::RaycastHitList* hits) {
    return hits ? "[" + std::to_string(hits->size()) + "]" : "";
  }
  void Note(const std::string& text) {
    if (log) log->push_back(label + "." + text);
  }
};

inline const engine::TypeInfo& RecordingHandler::StaticType() {
  static const engine::TypeInfo type("RecordingHandler", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<RecordingHandler>(); });
  return type;
}

// A touch screen, a fresh Lua host with every binding, and the scene object "SceneManager"
// with the gesture library, the four recognizers, the screen ray caster, the finger detectors
// and the dispatcher. Touches come from input scripts.
class DispatcherFixture : public lua_host_testing::LuaHostFixture {
 protected:
  DispatcherFixture() {
    Player().Inputs().SetTouchSupported(true);
    Host().ClearAllCache();
    LuaStateOf(Host()).Reset();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
  }
  ~DispatcherFixture() override {
    engine::gestures::GestureLibrary::SetGlobalTouchFilter(nullptr);
    engine::gestures::GestureLibrary::SetFingerEventHook(nullptr);
  }

  static orvessa::LuaModule& Host() { return *orvessa::LuaModule::Instance(); }

  // Makes the scene object "SceneManager"; without `withLibrary` the gesture library is missing.
  orvessa::SceneManager* MakeDispatcher(bool withLibrary = true) {
    host_ = engine::SceneObject::Create("SceneManager");
    if (withLibrary) library_ = host_->AddComponent<engine::gestures::GestureLibrary>();
    tap_ = host_->AddComponent<engine::gestures::TapRecognizer>();
    drag_ = host_->AddComponent<engine::gestures::DragRecognizer>();
    pinch_ = host_->AddComponent<engine::gestures::PinchRecognizer>();
    swipe_ = host_->AddComponent<engine::gestures::SwipeRecognizer>();
    raycaster_ = host_->AddComponent<engine::gestures::ScreenRaycaster>();
    host_->AddComponent<engine::gestures::FingerDownDetector>();
    host_->AddComponent<engine::gestures::FingerUpDetector>();
    dispatcher_ = host_->AddComponent<orvessa::SceneManager>();
    return dispatcher_;
  }

  // The world scene "SceneManager": the gesture components, the camera rig (CameraManager) and
  // the dispatcher on the root; the main camera "Main" (tag MainCamera, the pivot mover with its
  // pivot "Pivot" and a zoom holder) looking down at 60 degrees from 40 units away; the map
  // collider "MapCollider" (a ground plane), the map grid root "GridRoot" at (10, 0, 10), and
  // the box "Castle" at (0, 0, 20) with a child box "Collider" at (20, 0, 20). `sceneFields`
  // adds to the dispatcher's fields.
  orvessa::SceneManager* MakeScene(const std::string& sceneFields = R"("noTapAfterSwipe": false)") {
    const std::string extra = sceneFields.empty() ? "" : ", " + sceneFields;
    host_ = camera_test::InstantiateText("SceneManager", R"({"format": 1, "root": {
      "name": "SceneManager",
      "components": [{"type": "GestureLibrary"}, {"type": "TapRecognizer"},
        {"type": "DragRecognizer"}, {"type": "PinchRecognizer"}, {"type": "SwipeRecognizer"},
        {"type": "ScreenRaycaster"}, {"type": "FingerDownDetector"}, {"type": "FingerUpDetector"},
        {"type": "ZoomCurveDefine"},
        {"type": "CameraManager", "fields": {"_mainCamera": {"ref": "Main", "component": "Camera"}}},
        {"type": "SceneManager", "fields": {
          "mapCollider": {"ref": "MapCollider"},
          "transMapGridRoot": {"ref": "GridRoot", "component": "Transform"},
          "cameraMain": {"ref": "Main", "component": "Camera"},
          "cameraMove": {"ref": "Main", "component": "CameraMoveXY"})" +
                                                             extra + R"(}}],
      "children": [
        {"name": "Pivot"},
        {"name": "Main", "tag": "MainCamera", "transform": {"rotation": {"euler": [60, 0, 0]}},
         "components": [{"type": "Camera"},
          {"type": "CameraMoveXY", "fields": {"_lookAt": {"ref": "Pivot"}, "_distance": 40,
            "_distanceIdeal": 40}},
          {"type": "CameraZoom", "fields": {"_enableSmooth": false, "_minZoomAmount": 0,
            "_maxZoomAmount": 100000, "_minImmZoomAmount": 0, "_maxImmZoomAmount": 100000,
            "_zoomAmount": 40, "_idealZoomAmount": 40}}]},
        {"name": "MapCollider", "components": [{"type": "PlaneCollider", "fields": {"size": [100000, 100000]}}]},
        {"name": "GridRoot", "transform": {"position": [10, 0, 10]}},
        {"name": "Castle", "transform": {"position": [0, 0, 20]},
         "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 4]}}],
         "children": [{"name": "Collider", "transform": {"position": [20, 0, 0]},
           "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 4]}},
             {"type": "ElementTag", "fields": {"ElementType": 3}}]}]}]}})");
    EXPECT_NE(host_, nullptr);
    if (!host_) return nullptr;
    host_->SetName("SceneManager");
    tap_ = host_->GetComponent<engine::gestures::TapRecognizer>();
    drag_ = host_->GetComponent<engine::gestures::DragRecognizer>();
    pinch_ = host_->GetComponent<engine::gestures::PinchRecognizer>();
    swipe_ = host_->GetComponent<engine::gestures::SwipeRecognizer>();
    raycaster_ = host_->GetComponent<engine::gestures::ScreenRaycaster>();
    dispatcher_ = host_->GetComponent<orvessa::SceneManager>();
    camera_ = host_->GetTransform()->Find("Main")->GetSceneObject()->GetComponent<engine::Camera>();
    Step();
    return dispatcher_;
  }

  // Where a world point shows on the screen, as an input-script position "x y".
  std::string At(const engine::Vector3& world) const {
    const engine::Vector3 screen = camera_->WorldToScreenPoint(world);
    return std::to_string(screen.x) + " " + std::to_string(screen.y);
  }

  // Gives the dispatcher the scene script "Behaviour/SceneLuaMgr", which notes every call it
  // receives in the global list SCENE (read with SceneCalls()).
  void BindSceneScript(const std::string& extra = "") {
    WriteScript("Behaviour/SceneLuaMgr", R"(
      SCENE = {}
      local function note(text) SCENE[#SCENE + 1] = text end
      local M = {}
      function M.OnTap(self, obj) note("OnTap:" .. obj.Name) end
      function M.OnTapMapCollider(self, p) note(string.format("OnTapMapCollider:%.0f,%.0f", p.x, p.z)) end
      function M.OnFingerDown(self, id, kind, p) note("OnFingerDown:" .. id .. ":" .. kind) end
      function M.OnFingerDownNothing(self) note("OnFingerDownNothing") end
      function M.OnFingerUp(self) note("OnFingerUp") end
      function M.OnLodChanged(self, old, new) note("OnLodChanged:" .. old .. ">" .. new) end
      function M.OnViewChange(self, x, y, depth) note("OnViewChange:" .. x .. "," .. y .. "," .. depth) end
      function M.OnViewChangeL3(self) note("OnViewChangeL3") end
      )" + extra + R"(
      return M)");
    ASSERT_NE(orvessa::LuaBehaviour::Create(host_, "Behaviour/SceneLuaMgr"), nullptr);
    dispatcher_->UpdateLuaBehaviour();
  }
  std::string SceneCalls() {
    const lua::Value calls = Lua("return SCENE and table.concat(SCENE, ' ') or ''");
    Lua("SCENE = {}");
    return calls.GetKind() == lua::Value::Kind::String ? calls.AsString() : "";
  }
  std::string HandlerCalls() {
    std::string text;
    for (const std::string& call : calls_) text += (text.empty() ? "" : " ") + call;
    calls_.clear();
    return text;
  }

  RecordingHandler* MakeHandler(const std::string& label) {
    auto* handler = engine::SceneObject::Create(label)->AddComponent<RecordingHandler>();
    handler->log = &calls_;
    handler->label = label;
    return handler;
  }

  // Runs a chunk in the host's state; a Lua error fails the test.
  lua::Value Lua(const std::string& code) {
    lua::Value result;
    try {
      Host().ExecuteCode(code, "=test", result);
    } catch (const std::exception& error) {
      ADD_FAILURE() << code << ": " << error.what();
    }
    return result;
  }

  // Plays input-script lines, each `frame` frames after the next frame, then steps past them.
  void Play(const std::vector<std::pair<int, std::string>>& lines) { PlayInput(lines); }

  engine::SceneObject* host_ = nullptr;
  engine::gestures::GestureLibrary* library_ = nullptr;
  engine::gestures::TapRecognizer* tap_ = nullptr;
  engine::gestures::DragRecognizer* drag_ = nullptr;
  engine::gestures::PinchRecognizer* pinch_ = nullptr;
  engine::gestures::SwipeRecognizer* swipe_ = nullptr;
  engine::gestures::ScreenRaycaster* raycaster_ = nullptr;
  orvessa::SceneManager* dispatcher_ = nullptr;
  engine::Camera* camera_ = nullptr;
  std::vector<std::string> calls_;
};

}  // namespace dispatcher_test
