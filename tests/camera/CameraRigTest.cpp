/*
 * Tests of the camera rig that build a CameraManager from template text and drive it through its
 * class-wide functions, its instance and the script bindings. A test builds the rig, makes a
 * request, runs Step() where the effect is applied in the late tick, and then reads active flags,
 * transforms or recorded script events. Event recording has to be set up before the rig is built,
 * so that anything sent while it wakes is recorded too. The rectangle tests share a fixture that
 * adds a fixed downward view, so their expected numbers follow from simple geometry.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/CameraZoom.h"
#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/LayerMask.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace {

using engine::Camera;
using engine::SceneObject;
using engine::Vector3;
using orvessa::CameraManager;

// A camera component that asks the rig to switch cameras when it is switched on.
class SwitchOnEnable : public engine::Behaviour {
  ENGINE_COMPONENT(SwitchOnEnable)

 public:
  // Null until the test assigns it after AddComponent returns, so an activation before that
  // assignment requests nothing.
  Camera* target = nullptr;

 protected:
  void OnEnable() override {
    if (target) CameraManager::SwitchMainCamera(target, true);
  }
};

const engine::TypeInfo& SwitchOnEnable::StaticType() {
  // Built once, on the first call. It carries the name, the parent type and a factory that makes a
  // fresh instance.
  static const engine::TypeInfo type("SwitchOnEnable", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<SwitchOnEnable>(); });
  return type;
}

// Shared fixture: it registers what templates need before a test instantiates one, and offers
// lookups by child path plus a recorder for script events.
class CameraRigTest : public orvessa_testing::ScriptFixture {
 protected:
  CameraRigTest() {
    orvessa::app::RegisterSubsystems();
    // MakeFullRig() relies on these names being set, so they are given here, before any test body
    // runs.
    camera_test::NameModelLayers();
  }
  // Layer names are class-wide state, so they are cleared to keep them from reaching the next
  // test.
  ~CameraRigTest() override { engine::LayerMask::Reset(); }

  // Needs rig_ to be set. An unknown path gives null, which CameraAt() dereferences without a
  // check, so CameraAt() may only be given paths that exist in the built rig.
  SceneObject* Child(const std::string& path) {
    engine::Transform* found = rig_->GetTransform()->Find(path);
    return found ? found->GetSceneObject() : nullptr;
  }
  Camera* CameraAt(const std::string& path) { return Child(path)->GetComponent<Camera>(); }
  // Records every event the scripts receive as "name=value".
  void CaptureEvents() {
    // Replaces the global Events table with one whose Emit appends to the list. tostring turns a
    // nil value into "nil" instead of letting the concatenation raise an error.
    Run(R"(
      seen = {}
      Events = {}
      function Events:Emit(name, value) seen[#seen + 1] = name .. '=' .. tostring(value) end
    )");
  }
  // Splits the joined list at ';', so an event name or value must not contain one. "a=1;b=2" is
  // cut at index 3 into "a=1", then the rest from index 4 becomes "b=2". An empty text gives an
  // empty list.
  std::vector<std::string> Seen() {
    const auto results = Run("return table.concat(seen, ';')");
    const std::string text = results.at(0).AsString();
    std::vector<std::string> items;
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find(';', start);
      // Without a further separator the count is npos, which takes everything up to the end of the
      // text.
      items.push_back(text.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) break;
      start = end + 1;
    }
    return items;
  }
  // The active flags of the seven interface slots.
  std::vector<bool> SlotsOn() {
    std::vector<bool> on;
    const std::vector<Camera*> cameras = CameraManager::Instance()->GetAllCamera();
    // Index 0 is the main camera, so the slots start at 1. A slot without a camera reads as false,
    // just like one switched off. The flag is the object's own, so a model camera can read true
    // under an inactive parent.
    for (size_t i = 1; i < cameras.size(); ++i) {
      on.push_back(cameras[i] && cameras[i]->GetSceneObject()->ActiveSelf());
    }
    return on;
  }

  // Set by each test that builds a rig and left null by the one that runs without any.
  SceneObject* rig_ = nullptr;
};

TEST_F(CameraRigTest, WakeBuildsTheSevenSlotsAndSwitchesTheMiniMapOff) {
  rig_ = camera_test::MakeFullRig();
  CameraManager* rig = CameraManager::Instance();
  ASSERT_NE(rig, nullptr);
  const std::vector<Camera*> cameras = rig->GetAllCamera();
  ASSERT_EQ(cameras.size(), 8u);
  EXPECT_EQ(cameras[0], CameraAt("Main"));
  // Each interface camera is followed by the model camera beneath it, and Over3 has none. That
  // makes seven slots, and eight entries with the main camera in front.
  const char* slots[] = {"Base", "Base/ModA", "Over", "Over/ModB", "Over2", "Over2/ModC", "Over3"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(cameras[i + 1], CameraAt(slots[i])) << slots[i];
  EXPECT_EQ(rig->MiniMapCamera(), CameraAt("MiniMap"));
  EXPECT_FALSE(Child("MiniMap")->ActiveSelf());
  EXPECT_EQ(CameraManager::GetMainCamera(), CameraAt("Main"));
  EXPECT_EQ(CameraManager::GetSlaveCamera(), CameraAt("Slave"));
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), CameraAt("Main"));
  EXPECT_EQ(CameraManager::main(), CameraAt("Main"));
  // The slave mirrors the main camera.
  EXPECT_EQ(CameraAt("Slave")->GetTransform()->LocalPosition(), Vector3(0, 100, -50));
}

TEST_F(CameraRigTest, WithoutARigTheClassWideOperationsAnswerNothing) {
  EXPECT_EQ(CameraManager::GetMainCamera(), nullptr);
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), nullptr);
  // Filled with ones so that the zeros checked below prove the call overwrites its outputs even
  // when it returns false.
  Vector3 pos{1, 1, 1}, rot{1, 1, 1}, forward{1, 1, 1};
  float fov = 0;
  EXPECT_FALSE(CameraManager::GetCameraInfo(pos, rot, fov, forward));
  EXPECT_EQ(pos, Vector3::Zero());
  EXPECT_EQ(forward, Vector3::Zero());
  EXPECT_EQ(fov, 20.0f);
  EXPECT_EQ(CameraManager::CreateCameraTestRect(4).width, 0.0f);
  CameraManager::SwitchMainCamera(nullptr, true);
  CameraManager::RefreshUICameras(3);
  EXPECT_TRUE(log_.Errors().empty());
}

// Switch(C, true) then Switch(C, false): C was created held, so it keeps rendering; the main
// camera renders again and is current.
TEST_F(CameraRigTest, AHeldCameraKeepsRenderingAfterSwitchingBack) {
  rig_ = camera_test::MakeFullRig();
  SceneObject* other = SceneObject::Create("Other");
  Camera* camera = other->AddComponent<Camera>();

  // The current camera changes at once, while the active flags wait for the late tick. The checks
  // before and after Step() tell the two apart.
  CameraManager::SwitchMainCamera(camera, true);
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), camera);
  EXPECT_TRUE(Child("Main")->ActiveSelf());  // applied in the late tick
  Step();
  EXPECT_TRUE(other->ActiveSelf());
  EXPECT_FALSE(Child("Main")->ActiveSelf());

  CameraManager::SwitchMainCamera(camera, false);
  Step();
  EXPECT_TRUE(other->ActiveSelf());
  EXPECT_TRUE(Child("Main")->ActiveSelf());
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), CameraAt("Main"));
}

// The main camera, switched on again by the late tick, asks for another switch from its
// activation: ignored, so the main camera stays current and rendering.
TEST_F(CameraRigTest, ASwitchFromAnActivationCallbackIsIgnored) {
  rig_ = camera_test::MakeFullRig();
  Camera* first = SceneObject::Create("First")->AddComponent<Camera>();
  Camera* second = SceneObject::Create("Second")->AddComponent<Camera>();
  // The target is set only now, so the request first fires when the late tick switches Main back
  // on.
  Child("Main")->AddComponent<SwitchOnEnable>()->target = second;

  CameraManager::SwitchMainCamera(first, true);
  Step();
  ASSERT_FALSE(Child("Main")->ActiveSelf());
  CameraManager::SwitchMainCamera(first, false);
  Step();
  EXPECT_TRUE(Child("Main")->ActiveSelf());
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), CameraAt("Main"));
  // A second frame shows that the ignored request was dropped and not merely held back until the
  // next tick.
  Step();
  EXPECT_TRUE(Child("Main")->ActiveSelf());

  // Outside the late tick the same request goes through.
  CameraManager::SwitchMainCamera(second, true);
  Step();
  EXPECT_FALSE(Child("Main")->ActiveSelf());
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), second);
}

TEST_F(CameraRigTest, DestroyingTheCurrentCameraIsAnErrorAndChoosesNoOther) {
  rig_ = camera_test::MakeFullRig();
  Camera* camera = SceneObject::Create("Other")->AddComponent<Camera>();
  CameraManager::SwitchMainCamera(camera, true);
  CameraManager::DestroyMainCamera(camera);
  // The message names the object, and the current camera stays the same pointer instead of falling
  // back to Main.
  EXPECT_TRUE(log_.Contains("Current camera destroyed:Other , please SwitchMainCamera first."));
  EXPECT_EQ(CameraManager::GetCurrentActiveCamera(), camera);
}

// RefreshUICameras(4) from slot 0 records slot 4; (1) afterwards records slot 1, the model
// camera; both tell the scripts the tag of the recorded camera.
TEST_F(CameraRigTest, TheInterfaceStackRecordsTheTopmostCamera) {
  CaptureEvents();
  rig_ = camera_test::MakeFullRig();
  // The stack ignores refreshes until this is on, as TheDisabledStackChangesNothing shows.
  CameraManager::SetDynmaicUICamera(true);

  CameraManager::RefreshUICameras(4);
  // An index switches on every slot up to and including itself: 4 gives slots 0 to 4 and leaves 5
  // and 6 off.
  EXPECT_EQ(SlotsOn(), (std::vector<bool>{true, true, true, true, true, false, false}));
  CameraManager::RefreshUICameras(1);
  EXPECT_EQ(SlotsOn(), (std::vector<bool>{true, true, false, false, false, false, false}));
  // Slot 4 is Over2 with its own tag. Slot 1 is ModA, which the template gives the tag "Untagged".
  EXPECT_EQ(Seen(), (std::vector<std::string>{"EUI.UICamera.MaxUICameraChange=UIOverModCamera2",
                                              "EUI.UICamera.MaxUICameraChange=Untagged"}));
  // The same index again changes nothing.
  CameraManager::RefreshUICameras(1);
  EXPECT_EQ(Seen().size(), 2u);
}

TEST_F(CameraRigTest, TheDisabledStackChangesNothing) {
  CaptureEvents();
  rig_ = camera_test::MakeFullRig();
  const std::vector<bool> before = SlotsOn();
  // Both ends of the stack are tried, so neither switching off nor switching on gets through.
  CameraManager::RefreshUICameras(0);
  CameraManager::RefreshUICameras(6);
  EXPECT_EQ(SlotsOn(), before);
  EXPECT_TRUE(Seen().empty());
}

// Indices past either end are kept within the seven slots, and a role without camera is
// skipped rather than read (without "UIOverModCamera2" its model camera goes too).
TEST_F(CameraRigTest, TheStackClampsItsIndexAndSkipsEmptySlots) {
  CaptureEvents();
  rig_ = camera_test::MakeFullRig("UIOverModCamera2");
  CameraManager::SetDynmaicUICamera(true);
  CameraManager::RefreshUICameras(99);
  // 99 becomes 6, the slot of Over3. Slots 4 and 5 hold no camera and therefore read false
  // although they lie below the index.
  EXPECT_EQ(SlotsOn(), (std::vector<bool>{true, true, true, true, false, false, true}));
  CameraManager::RefreshUICameras(-5);
  // -5 becomes 0, leaving only Base on.
  EXPECT_EQ(SlotsOn(), (std::vector<bool>{true, false, false, false, false, false, false}));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"EUI.UICamera.MaxUICameraChange=UIOverModCamera3",
                                              "EUI.UICamera.MaxUICameraChange=UIBaseCamera"}));
  EXPECT_TRUE(log_.Errors().empty());
}

// A camera looking straight down from height 10 with a 90 degree view on a square screen sees
// x and z from -10 to 10.
class CameraRectTest : public CameraRigTest {
 protected:
  // The rig has to exist before the camera is aimed, because LookStraightDown() reaches it through
  // CameraManager. Half the view angle is 45 degrees, so the view reaches 10 × tan 45° = 10 to
  // each side.
  void SetUp() override {
    CameraRigTest::SetUp();
    rig_ = camera_test::MakeFullRig();
    camera_test::LookStraightDown();
  }
};

TEST_F(CameraRectTest, TheViewRectangleHasHalfOpenEdges) {
  CameraManager* rig = CameraManager::Instance();
  // Holds the smallest x and z, then the largest x and z. In the Rect below, y likewise stands for
  // world z.
  const engine::Vector4 view = rig->GetCameraRect();
  EXPECT_NEAR(view.x, -10, 1e-3);
  EXPECT_NEAR(view.y, -10, 1e-3);
  EXPECT_NEAR(view.z, 10, 1e-3);
  EXPECT_NEAR(view.w, 10, 1e-3);
  const engine::Rect rect = CameraManager::CreateCameraTestRect(0);
  // The edges come from the rectangle's own floats. The view matches 10 only to within 1e-3, so a
  // literal 10 could land on either side of an edge that must be hit exactly.
  const float right = rect.x + rect.width;
  const float far = rect.y + rect.height;
  struct Case {
    float x, z;
    bool inside;
  };
  const Case cases[] = {
      {rect.x, 0, true},  // left edge
      {right, 0, false},  // right edge
      {0, rect.y, true},  // near edge
      {0, far, false},    // far edge
      {0, 0, true},      {rect.x - 0.01f, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CameraManager::CheckPointInRect(rect, c.x, c.z), c.inside) << c.x << "," << c.z;
    EXPECT_EQ(rig->CheckPointInRect(c.x, c.z, 0), c.inside) << c.x << "," << c.z;
  }
  // A border widens the cached rectangle on every side; CreateCameraTestRect grows it by half
  // the border on each side.
  EXPECT_TRUE(rig->CheckPointInRect(right + 1.5f, 0, 2));
  // With border 2 the right edge moves to about 12, so 11.5 is inside and 12.5 is not.
  EXPECT_FALSE(rig->CheckPointInRect(right + 2.5f, 0, 2));
  const engine::Rect grown = CameraManager::CreateCameraTestRect(4);
  EXPECT_NEAR(grown.x, rect.x - 2, 1e-4);
  EXPECT_NEAR(grown.width, rect.width + 4, 1e-4);
}

TEST_F(CameraRectTest, CheckingAgainstTheLiveViewClampsThePoint) {
  CameraManager* rig = CameraManager::Instance();
  // The insets shrink the view to x from -9 to 8 and z from -7 to 6, so (20, 5, 20) is clamped to
  // (8, 5, 6). Height is left alone.
  const engine::Vector4 insets{1, 2, 3, 4};  // left, right, near, far
  struct Case {
    Vector3 point;
    bool inside;
    Vector3 clamped;
  };
  const Case cases[] = {
      {{0, 5, 0}, true, {0, 5, 0}},
      {{-20, 5, 0}, false, {-9, 5, 0}},
      {{20, 5, 20}, false, {8, 5, 6}},
      {{0, 5, -30}, false, {0, 5, -7}},
  };
  for (const Case& c : cases) {
    // The check rewrites its argument, so it works on a copy of the constant case.
    Vector3 point = c.point;
    EXPECT_EQ(rig->CheckPointInRect(point, insets), c.inside);
    EXPECT_NEAR(point.x, c.clamped.x, 1e-3);
    EXPECT_EQ(point.y, c.clamped.y);
    EXPECT_NEAR(point.z, c.clamped.z, 1e-3);
  }
  // The whole circle must fit: around the origin it reaches 9.5, within 10, but centred at x = 1
  // it reaches 10.5.
  EXPECT_TRUE(rig->CheckCircularInRect({0, 0, 0}, 9.5f));
  EXPECT_FALSE(rig->CheckCircularInRect({1, 0, 0}, 9.5f));
}

TEST_F(CameraRigTest, PanelModePlacesTheCameraAndFollowModeSwitchesTheControllersOff) {
  rig_ = camera_test::MakeFullRig();
  CameraManager* rig = CameraManager::Instance();
  // The third vector is not a pure rotation: x and y are the angles, while z is the zoom, 750,
  // which must reach both the zoom holder and the mover.
  CameraManager::ChangeControlMode(0, {5, 200, -80}, {45, 30, 750});
  engine::Transform& main = *Child("Main")->GetTransform();
  EXPECT_EQ(main.LocalPosition(), Vector3(5, 200, -80));
  EXPECT_NEAR(main.LocalEulerAngles().x, 45, 1e-3);
  EXPECT_NEAR(main.LocalEulerAngles().y, 30, 1e-3);
  EXPECT_EQ(rig->MoveController()->IdealPos(), Vector3(5, 200, -80));
  EXPECT_EQ(rig->ZoomController()->ZoomAmount(), 750.0f);
  EXPECT_EQ(rig->MoveController()->ZoomDistance(), 750.0f);
  // The slave mirrors the new placement.
  EXPECT_EQ(CameraAt("Slave")->GetTransform()->LocalPosition(), Vector3(5, 200, -80));

  Vector3 pos, rot, forward;
  float fov = 0;
  ASSERT_TRUE(CameraManager::GetCameraInfo(pos, rot, fov, forward));
  EXPECT_EQ(pos, Vector3(5, 200, -80));
  EXPECT_EQ(fov, CameraAt("Main")->FieldOfView());

  CameraManager::ChangeControlMode(1, {}, {});
  EXPECT_FALSE(rig->MoveController()->IsEnabled());
  EXPECT_FALSE(rig->ZoomController()->IsEnabled());
  // Mode 2 follows mode 1 on purpose: it must switch the mover on again as well as place the
  // camera.
  CameraManager::ChangeControlMode(2, {1, 2, 3}, {10, 20, 0});
  EXPECT_TRUE(rig->MoveController()->IsEnabled());
  EXPECT_EQ(main.LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(CameraRigTest, ScriptsReachTheRig) {
  rig_ = camera_test::MakeFullRig();
  // Output parameters come back to scripts as extra results after the flag, and lists count from
  // 1, so all[1] is the main camera. The last check puts x = 1 on the right edge of a unit
  // rectangle, which is excluded.
  const auto results = Run(R"(
    local rig = CameraManager.Instance
    local found, pos, rot, fov = CameraManager.GetCameraInfo()
    local all = rig:GetAllCamera()
    local a, b, c, d = CameraManager.GetCameraCornors(rig.MainCamera, CameraManager.GroundPane)
    local ok, dist = CameraManager.GetDistFovWithTwoCameraInfo(100, 2, 200, 2, 300)
    local inside, point = rig:CheckPointInRect(Vector3.New(1e6, 0, 0), Vector4.New(0, 0, 0, 0))
    return found, pos.y, all[1] == rig.MainCamera, #all, CameraManager.CameraCtrlMode.CtrlPVEChoose,
           d ~= nil, ok, dist, inside, point.x < 1e6, CameraManager.CheckPointInRect(
             {x = 0, y = 0, width = 1, height = 1}, 1, 0)
  )");
  // Stops the test here on a wrong count, since the lines below index the results directly.
  ASSERT_EQ(results.size(), 11u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsNumber(), 100.0);
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_EQ(results[3].AsNumber(), 8.0);
  EXPECT_EQ(results[4].AsNumber(), 2.0);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_TRUE(results[6].AsBool());
  // 150 lies midway between the distances 100 and 200, and times the 2 given with both it makes
  // the requested 300.
  EXPECT_EQ(results[7].AsNumber(), 150.0);
  EXPECT_FALSE(results[8].AsBool());
  EXPECT_TRUE(results[9].AsBool());
  EXPECT_FALSE(results[10].AsBool());
}

}  // namespace
