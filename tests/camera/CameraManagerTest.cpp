/*
 * Checks which camera rig counts as the current instance and what it exposes to C++ and to
 * scripts. Rigs are built by the scene helper, and waking one makes it the static instance that
 * the tests then read. The instance follows the latest rig and is cleared when that rig is
 * destroyed. A last test reaches the same rig and controllers through the Lua bindings.
 */
#include "camera/CameraManager.h"

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/CameraZoom.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::CameraManager;

class CameraManagerTest : public testing_support::PlayerFixture {
 protected:
  CameraManagerTest() { orvessa::app::RegisterSubsystems(); }
};

TEST_F(CameraManagerTest, WakeFindsTheControllersOnTheMainCameraAndDestroyClearsTheInstance) {
  // No instance may be left from an earlier test, or the checks below could pass on the wrong rig.
  EXPECT_EQ(CameraManager::Instance(), nullptr);
  engine::SceneObject* rigObject = camera_test::MakeRig();
  ASSERT_NE(rigObject, nullptr);
  CameraManager* rig = CameraManager::Instance();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->GetSceneObject(), rigObject);
  engine::SceneObject* main = rigObject->GetTransform()->Find("Main")->GetSceneObject();
  EXPECT_EQ(rig->MoveController(), main->GetComponent<orvessa::CameraMoveXY>());
  ASSERT_NE(rig->ZoomController(), nullptr);
  EXPECT_EQ(rig->ZoomController(), main->GetComponent<orvessa::CameraZoom>());

  // Immediate destruction lets the next line see the cleared instance without stepping a frame.
  engine::DestroyImmediate(rigObject);
  EXPECT_EQ(CameraManager::Instance(), nullptr);
}

TEST_F(CameraManagerTest, ARigWithoutMainCameraIsTheInstanceWithoutControllers) {
  ASSERT_NE(camera_test::MakeRig(false), nullptr);
  CameraManager* rig = CameraManager::Instance();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->MoveController(), nullptr);
  EXPECT_EQ(rig->ZoomController(), nullptr);
}

TEST_F(CameraManagerTest, TheLaterRigTakesTheInstanceAndDestroyingTheOlderOneKeepsIt) {
  engine::SceneObject* first = camera_test::MakeRig();
  engine::SceneObject* second = camera_test::MakeRig();
  CameraManager* latest = CameraManager::Instance();
  ASSERT_NE(latest, nullptr);
  EXPECT_EQ(latest->GetSceneObject(), second);
  // Destroying a rig may clear the instance only if that rig holds it; here the second one does.
  engine::DestroyImmediate(first);
  EXPECT_EQ(CameraManager::Instance(), latest);
}

class CameraScriptBindings : public orvessa_testing::ScriptFixture {};

TEST_F(CameraScriptBindings, ScriptsReachTheRigAndItsControllers) {
  camera_test::MakeRig();
  // The mover is switched off from Lua and read back on both sides, which shows that scripts hold
  // the real component. type() turns the absent follow camera into the string "nil", so the sixth
  // result can be compared as text.
  const auto results = Run(R"(
    local rig = CameraManager.Instance
    local mover = rig.MoveController
    mover.Enabled = false
    return rig ~= nil, mover.Enabled, rig.ZoomController ~= nil,
           CameraMoveXY.New(SceneObject.New('Other')) ~= nil,
           rig.MainCamera == CameraManager.main, type(rig.FollowController)
  )");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  EXPECT_EQ(results[5].AsString(), "nil");  // the rig has no follow camera
  EXPECT_FALSE(CameraManager::Instance()->MoveController()->IsEnabled());
}

}  // namespace
