#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusEventRecorder.h"
#include "CreatureIntegrationFixture.h"
#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "core/lua/GameEventMgr.h"
#include "formations/TroopsGuidePath.h"
#include "marches/TroopsMgr.h"
#include "marches/TroopsOPEventArgs.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/gestures/DragRecognizer.h"
#include "platform/gestures/FingerDetectors.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/gestures/PinchRecognizer.h"
#include "platform/gestures/ScreenRaycaster.h"
#include "platform/gestures/SwipeRecognizer.h"
#include "platform/gestures/TapRecognizer.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"
#include "world/ElementTag.h"

namespace orvessa {

// What the tests read of the touch control's and the march manager's private state.
struct TroopsMgrInputAccess {
  static bool TapPending(const TroopsMgr& manager) { return manager.bClickTroopsInCityPosition; }
};

}  // namespace orvessa

namespace troops_input_test {

// The world scene as the map's input reaches the marches: CreatureIntegrationFixture's march
// manager of player "p1" (marches at map coordinate (0, 0) under the camera looking straight
// down on x and z from -10 to 10, arena and dungeon managers, the zoom-level manager at level
// 0) and beside it:
//   the scene input dispatcher "SceneManager" with the gesture library, its recognizers, its
//   screen ray caster on the main camera and the finger detectors; input is the desktop
//   player's mouse, driven by input scripts;
//   the march manager registered with it (it was enabled before the dispatcher existed, so it
//   is enabled again, as a scene that loads the dispatcher later does);
//   the own city 7 at map coordinate (833, 0), 4.998 world units along x from the marches, with
//   the building manager focused on it and its building 3, whose tile collider "Collider"
//   (under "Building3", which carries the building's declutter item) covers the ground from
//   -8 to 8 in x and z just below the marches;
//   the open map "FullMapCollider" beneath everything.
// The bus events raised for the touch control are read by Heard() in the order they came.
class TroopsMgrInputFixture : public creature_integration_test::CreatureIntegrationFixture {
 protected:
  static constexpr int64_t kOwnCity = 7;
  static constexpr int64_t kOwnBuilding = 3;

  TroopsMgrInputFixture() {
    Player().Inputs().SetTouchSupported(false);
    engine::SceneObject* host = engine::SceneObject::Create("SceneManager");
    host->AddComponent<engine::gestures::GestureLibrary>();
    host->AddComponent<engine::gestures::TapRecognizer>();
    host->AddComponent<engine::gestures::DragRecognizer>();
    host->AddComponent<engine::gestures::PinchRecognizer>();
    host->AddComponent<engine::gestures::SwipeRecognizer>();
    host->AddComponent<engine::gestures::ScreenRaycaster>()->SetCamera(Camera());
    host->AddComponent<engine::gestures::FingerDownDetector>();
    host->AddComponent<engine::gestures::FingerUpDetector>();
    dispatcher_ = host->AddComponent<orvessa::SceneManager>();
    dispatcher_->ResetNoTapAfterSwipe();
    ZoomTo(0);
    manager_->SetEnabled(false);
    manager_->SetEnabled(true);

    Box("FullMapCollider", {0, -3, 0}, {1000, 1, 1000});
    Run("TroopsMgr.SetCityCoord({CityCoordX = 833, CityCoordY = 0, CityID = 7})");
    engine::SceneObject* building = engine::SceneObject::Create("Building3");
    building->AddComponent<orvessa::TileCollideItem>()->attchID = kOwnBuilding;
    Box("Collider", {0, -1, 0}, {16, 1, 16})
        ->GetTransform()
        ->SetParent(building->GetTransform(), true);
    builds_ = engine::SceneObject::Create("Buildings")->AddComponent<orvessa::BuildManager>();
    orvessa::BuildManager::SetMyCityId(kOwnCity);
    orvessa::BuildManager::SetBuildEntity(kOwnCity,
                                          std::make_shared<orvessa::BuildEntity>(kOwnBuilding));
    builds_->ShowBuildByCity(kOwnCity);
    probes_.clear();
    Step();
    Run("emitted = {}");
  }
  ~TroopsMgrInputFixture() override { orvessa::TroopsMgr::B_MTS_SR_FC = false; }

  static engine::Camera* Camera() { return orvessa::CameraManager::GetMainCamera(); }

  // A box collider object at the world position; the tests' own ones go with ClearProbes().
  engine::SceneObject* Box(const std::string& name, const engine::Vector3& position,
                           const engine::Vector3& size) {
    engine::SceneObject* box = engine::SceneObject::Create(name);
    box->GetTransform()->SetPosition(position);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
    probes_.emplace_back(box);
    return box;
  }
  void ClearProbes() {
    for (const engine::Ref<engine::SceneObject>& probe : probes_) {
      if (probe) engine::DestroyImmediate(probe.Get());
    }
    probes_.clear();
  }
  // A tagged "Collider" at the world position.
  engine::SceneObject* TaggedCollider(const engine::Vector3& position, orvessa::ElementTagType type,
                                      int64_t id) {
    engine::SceneObject* collider = Box("Collider", position, {2, 1, 2});
    auto* tag = collider->AddComponent<orvessa::ElementTag>();
    tag->SetElementType(type);
    tag->SetID(id);
    return collider;
  }

  // The mouse's screen position over a world point, as input-script arguments "x y".
  static std::string At(const engine::Vector3& world) {
    const engine::Vector3 screen = Camera()->WorldToScreenPoint(world);
    return std::to_string(screen.x) + " " + std::to_string(screen.y);
  }
  // The left button pressed over the point (finger down), and released there a frame later
  // (finger up and, as it was short, a tap).
  void Press(const engine::Vector3& world) {
    PlayInput({{0, "mouse-move " + At(world)}, {0, "mouse-down left"}});
  }
  void Release() { PlayInput({{0, "mouse-up left"}}); }
  void Click(const engine::Vector3& world) {
    PlayInput({{0, "mouse-move " + At(world)}, {0, "mouse-down left"}, {1, "mouse-up left"}});
  }

  // The bus events raised for the touch control since the last take, joined by " ": "<n>" for an
  // empty argument list, "<n>[<count>]" for a list of values, "<n>(t<march> e<element>/<kind>)" for
  // a march operation and "<n>{<steps>}" for a multi-step one.
  std::string Heard() {
    std::string text;
    for (const auto& heard : bus_.Heard()) {
      text += text.empty() ? "" : " ";
      text += std::to_string(static_cast<int>(heard.event));
      if (const auto* op = dynamic_cast<const orvessa::TroopsOPEventArgs*>(heard.args.get())) {
        text += "(t" + std::to_string(op->troopsID) + " e" + std::to_string(op->elemID) + "/" +
                std::to_string(op->elemType) + ")";
      } else if (const auto* steps =
                     dynamic_cast<const orvessa::TroopsMSOPEventArgs*>(heard.args.get())) {
        text += "{" + std::to_string(steps->msopList.size()) + "}";
      } else if (heard.args->args) {
        text += "[" + std::to_string(heard.args->args->size()) + "]";
      }
    }
    bus_.Forget();
    return text;
  }
  // The argument object of the last event heard.
  const orvessa::GEventArgs& LastArgs() { return *bus_.Heard().back().args; }

  BusEventRecorder bus_;
  orvessa::SceneManager* dispatcher_ = nullptr;
  orvessa::BuildManager* builds_ = nullptr;
  std::vector<engine::Ref<engine::SceneObject>> probes_;
};

}  // namespace troops_input_test
