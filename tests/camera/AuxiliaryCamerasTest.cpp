#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraRigScene.h"
#include "camera/CopyFatherCamera.h"
#include "camera/WindowCameraController.h"
#include "camera/WorldMapCameraController.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace {

using engine::Camera;
using orvessa::CameraManager;

class AuxiliaryCamerasTest : public orvessa_testing::ScriptFixture {
 protected:
  AuxiliaryCamerasTest() { orvessa::app::RegisterSubsystems(); }
};

// The child camera follows its parent's projection every frame: field of view, aspect and
// clip planes in perspective, the size once the parent turns orthographic.
TEST_F(AuxiliaryCamerasTest, CopyFatherCameraMirrorsTheParent) {
  engine::SceneObject* father = Make("Father");
  auto* parent = father->AddComponent<Camera>();
  parent->SetFieldOfView(40.0f);
  parent->SetAspect(2.0f);
  parent->SetNearClipPlane(0.5f);
  parent->SetFarClipPlane(800.0f);
  engine::SceneObject* child = Make("Child", father);
  auto* own = child->AddComponent<Camera>();
  child->AddComponent<orvessa::CopyFatherCamera>();
  Step();
  EXPECT_FALSE(own->IsOrthographic());
  EXPECT_FLOAT_EQ(own->FieldOfView(), 40.0f);
  EXPECT_FLOAT_EQ(own->Aspect(), 2.0f);
  EXPECT_FLOAT_EQ(own->NearClipPlane(), 0.5f);
  EXPECT_FLOAT_EQ(own->FarClipPlane(), 800.0f);
  parent->SetOrthographic(true);
  parent->SetOrthographicSize(7.0f);
  parent->SetFieldOfView(70.0f);
  Step();
  EXPECT_TRUE(own->IsOrthographic());
  EXPECT_FLOAT_EQ(own->OrthographicSize(), 7.0f);
  EXPECT_FLOAT_EQ(own->FieldOfView(), 40.0f);
}

// Without a parent camera nothing is copied and nothing fails.
TEST_F(AuxiliaryCamerasTest, CopyFatherCameraWithoutParentCamera) {
  engine::SceneObject* child = Make("Lonely", Make("Plain"));
  auto* own = child->AddComponent<Camera>();
  own->SetFieldOfView(33.0f);
  child->AddComponent<orvessa::CopyFatherCamera>();
  StepFrames(2);
  EXPECT_FLOAT_EQ(own->FieldOfView(), 33.0f);
  EXPECT_TRUE(log_.Errors().empty());
}

// Enabling the world-map controller lets its camera render in place of the main camera,
// disabling hands back, and destroying forgets it without an error.
TEST_F(AuxiliaryCamerasTest, WorldMapControllerSwitchesTheRig) {
  engine::SceneObject* rig = camera_test::MakeRig();
  ASSERT_NE(rig, nullptr);
  Camera* main = CameraManager::GetMainCamera();
  engine::SceneObject* map = Make("WorldMap");
  auto* mapCamera = map->AddComponent<Camera>();
  map->SetActive(false);
  auto* controller = map->AddComponent<orvessa::WorldMapCameraController>();
  controller->_camera = engine::Ref<Camera>(mapCamera);
  map->SetActive(true);
  Step();
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), mapCamera);
  controller->SetEnabled(false);
  Step();
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), main);
  engine::DestroyImmediate(map);
  Step();
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), main);
  EXPECT_TRUE(log_.Errors().empty());
}

// The window controller and a world-map controller without a camera change nothing.
TEST_F(AuxiliaryCamerasTest, ControllersWithoutEffect) {
  engine::SceneObject* rig = camera_test::MakeRig();
  ASSERT_NE(rig, nullptr);
  Camera* main = CameraManager::GetMainCamera();
  engine::SceneObject* window = Make("Window");
  auto* controller = window->AddComponent<orvessa::WindowCameraController>();
  window->AddComponent<orvessa::WorldMapCameraController>();
  Step();
  controller->SetEnabled(false);
  engine::DestroyImmediate(window);
  Step();
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), main);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
