/*
 * Checks the camera zoom, where one number, DF, stands for the product of camera distance and
 * field of view. A table of rows, optionally narrowed by two locks, turns a DF into a distance and
 * a field of view, and SetDF hands these to the controllers and cameras. Pinches change DF by the
 * ratio of finger gaps and move the pivot to hold the ground point. The table and locks are
 * static, so the fixture resets them around each test, and a test must activate the table before
 * it sets locks.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "camera/CameraRigScene.h"
#include "camera/CameraZoom.h"
#include "camera/GroundProjection.h"
#include "camera/SightManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Camera;
using engine::Vector3;
using orvessa::CameraManager;
using orvessa::SightManager;

class CameraZoomDFTest : public testing_support::PlayerFixture {
 protected:
  CameraZoomDFTest() {
    orvessa::app::RegisterSubsystems();
    SightManager::ResetStatics();
  }
  // The reset on the way out keeps this test's table and locks from reaching tests that use
  // another fixture.
  ~CameraZoomDFTest() override { SightManager::ResetStatics(); }

  // The built-in seven-row table as the active one.
  static void UseBuiltInTable() { SightManager::GetLodDefine(0); }
  // Each lock is a full row, so its distance and field of view are looked up first, which needs an
  // active table. The last value is DF / 25: for 1400 it is 56, the same distance that
  // ChangeCameraDistance turns back into DF 1400.
  static void SetLocks(float minDF, float maxDF) {
    float dist = 0, fov = 0;
    CameraManager::GetDistFov(minDF, dist, fov);
    *SightManager::MinDFLock() = {dist, fov, minDF, 0, 0, minDF / 25};
    CameraManager::GetDistFov(maxDF, dist, fov);
    *SightManager::MaxDFLock() = {dist, fov, maxDF, 0, 0, maxDF / 25};
  }

  CameraManager* MakeRig() {
    rig_ = camera_test::MakeFullRig();
    return CameraManager::Instance();
  }
  // MakeRig must have run first, since the lookup goes through rig_, and the name must be that of
  // a camera object below the rig.
  Camera* CameraAt(const std::string& name) {
    return rig_->GetTransform()->Find(name)->GetSceneObject()->GetComponent<Camera>();
  }

  engine::SceneObject* rig_ = nullptr;
};

struct Expected {
  float df;
  double dist;
  double fov;
};

// The values dist_fov_closed_form.py solved in closed form.
std::vector<Expected> ClosedFormCases() {
  // A file that cannot be opened gives an empty list rather than an error here; the size check in
  // the test turns that into a failure.
  std::ifstream file(std::string(ORVESSA_TEST_FIXTURES) + "/camera/dist_fov_expected.csv");
  std::vector<Expected> cases;
  std::string line;
  std::getline(file, line);  // header
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    Expected e{};
    char comma = 0;
    fields >> e.df >> comma >> e.dist >> comma >> e.fov;
    cases.push_back(e);
  }
  return cases;
}

TEST_F(CameraZoomDFTest, DistanceAndFieldOfViewMatchTheClosedFormOnTheBuiltInTable) {
  UseBuiltInTable();
  const std::vector<Expected> cases = ClosedFormCases();
  ASSERT_GE(cases.size(), 4u);
  for (const Expected& e : cases) {
    float dist = 0, fov = 0;
    ASSERT_TRUE(CameraManager::GetDistFov(e.df, dist, fov)) << e.df;
    EXPECT_NEAR(dist, e.dist, 1e-3) << e.df;
    EXPECT_NEAR(fov, e.fov, 1e-5) << e.df;
    // Inside the table the product is the DF asked for; outside it an end row answers.
    if (e.df > 40 && e.df < 100000) {
      // The tolerance is relative because float rounding grows with DF: 0.02 is allowed at 2000,
      // but 0.5 at 50000.
      EXPECT_NEAR(static_cast<double>(dist) * fov, e.df, e.df * 1e-5) << e.df;
    }
  }
  // The cases the rig's users rely on, written out.
  struct Case {
    float df, dist, fov;
  };
  // Inside the table the products give back the request, as in 842.896 × 2.37277 ≈ 2000 and 1875 ×
  // 4 = 7500. DF 10 and 200000 lie outside and get the end rows, 20 × 2 = 40 and 4000 × 25 =
  // 100000.
  const Case cases2[] = {
      {2000, 842.896f, 2.37277f}, {1400, 700, 2}, {10, 20, 2}, {200000, 4000, 25}, {7500, 1875, 4}};
  for (const Case& c : cases2) {
    float dist = 0, fov = 0;
    ASSERT_TRUE(CameraManager::GetDistFov(c.df, dist, fov));
    EXPECT_NEAR(dist, c.dist, 1e-3) << c.df;
    EXPECT_NEAR(fov, c.fov, 1e-5) << c.df;
  }
}

TEST_F(CameraZoomDFTest, WithoutATableNothingAnswers) {
  float dist = 0, fov = 0;
  // The call reports failure but still writes 110 and 25 to its outputs, so a caller must look at
  // the result and not at the values.
  EXPECT_FALSE(CameraManager::GetDistFov(2000, dist, fov));
  EXPECT_EQ(dist, 110.0f);
  EXPECT_EQ(fov, 25.0f);
  CameraManager* rig = MakeRig();
  rig->SetDF(5000);
  EXPECT_EQ(rig->GetDF(), 110.0f);
  rig->HandlePinch(0, {640, 360}, 200, true);
  rig->HandlePinch(0, {640, 360}, 400, false);
  EXPECT_EQ(rig->GetDF(), 110.0f);
}

TEST_F(CameraZoomDFTest, TheLocksNarrowTheRange) {
  UseBuiltInTable();
  SetLocks(1400, 22500);
  float dist = 0, fov = 0;
  // Requests beyond a lock get that lock's row: 2812.5 × 8 = 22500 above and 700 × 2 = 1400 below.
  ASSERT_TRUE(CameraManager::GetDistFov(100000, dist, fov));
  EXPECT_EQ(dist, 2812.5f);
  EXPECT_EQ(fov, 8.0f);
  ASSERT_TRUE(CameraManager::GetDistFov(100, dist, fov));
  EXPECT_EQ(dist, 700.0f);
  EXPECT_EQ(fov, 2.0f);

  CameraManager* rig = MakeRig();
  // The factor multiplies DF before clamping: 1400 × 0.5 = 700 rises to 1400, 20000 × 2 = 40000
  // drops to 22500, and 2000 × 2 = 4000 lies between the locks and stays.
  EXPECT_EQ(rig->CaluateDF(1400, 0.5f), 1400.0f);
  EXPECT_EQ(rig->CaluateDF(20000, 2.0f), 22500.0f);
  EXPECT_EQ(rig->CaluateDF(2000, 2.0f), 4000.0f);
  // A wide spread stays at the lower lock.
  rig->SetDF(1400);
  // Three gaps are needed because the first accepted move leaves DF alone. The third asks for 1400
  // × 100 / 150 ≈ 933, which the lower lock raises to 1400.
  rig->HandlePinch(0, {640, 360}, 100, true);
  rig->HandlePinch(0, {640, 360}, 150, false);
  rig->HandlePinch(0, {640, 360}, 400, false);
  EXPECT_EQ(rig->GetDF(), 1400.0f);
}

TEST_F(CameraZoomDFTest, WithoutLocksTheTableEndsClamp) {
  UseBuiltInTable();
  CameraManager* rig = MakeRig();
  // 1400 × 0.001 = 1.4 ends at the table's lowest DF, 40.
  EXPECT_EQ(rig->CaluateDF(1400, 0.001f), 40.0f);
  EXPECT_EQ(rig->CaluateDF(100000, 10.0f), 100000.0f);
}

TEST_F(CameraZoomDFTest, TwoRowInterpolation) {
  struct Case {
    double distMin, fovMin, distMax, fovMax, df;
    bool found;
    double dist, fov;
  };
  // Distance and field of view move by the same fraction t between the rows, so DF is quadratic in
  // t. For 450, (100 + 100t)(2 + 2t) = 200(1 + t)² gives t = 0.5, hence 150 and 3. When one of the
  // two is equal in both rows, the equation is linear: 300 / 100 = 3 and 300 / 2 = 150.
  const Case cases[] = {
      {100, 2, 100, 4, 300, true, 100, 3},  // same distance: the fov moves
      {100, 2, 200, 2, 300, true, 150, 2},  // same fov: the distance moves
      {100, 2, 200, 4, 199, false, 0, 0},   // below the lower row
      {100, 2, 200, 4, 801, false, 0, 0},   // above the upper row
      {200, 4, 100, 2, 300, false, 0, 0},   // rows the wrong way round
      {100, 2, 200, 4, 200, true, 100, 2},  // the lower row exactly
      {100, 2, 200, 4, 800, true, 200, 4},  // the upper row exactly
      {100, 2, 200, 4, 450, true, 150, 3},  // t = 0.5 is hit exactly
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that a refused lookup sets both outputs to 0 rather than leaving them
    // untouched.
    double dist = -1, fov = -1;
    EXPECT_EQ(CameraManager::GetDistFovWithTwoCameraInfo(c.distMin, c.fovMin, c.distMax, c.fovMax,
                                                         c.df, dist, fov),
              c.found)
        << c.df;
    EXPECT_NEAR(dist, c.dist, 1e-9) << c.df;
    EXPECT_NEAR(fov, c.fov, 1e-9) << c.df;
  }
}

// SetDF hands the table's distance and fov on, but remembers the request itself.
TEST_F(CameraZoomDFTest, SetDFKeepsTheRequestEvenWhereTheTableClamps) {
  UseBuiltInTable();
  CameraManager* rig = MakeRig();
  rig->SetDF(100000000.0f);
  EXPECT_EQ(rig->GetDF(), 100000000.0f);
  // The controllers and cameras get the clamped row, 4000 × 25 = 100000, while GetDF still answers
  // the unclamped request.
  EXPECT_EQ(rig->MoveController()->ZoomDistance(), 4000.0f);
  EXPECT_EQ(rig->ZoomController()->IdealZoomAmount(), 4000.0f);
  EXPECT_EQ(CameraAt("Main")->FieldOfView(), 25.0f);
  EXPECT_EQ(CameraAt("Slave")->FieldOfView(), 25.0f);
  EXPECT_EQ(rig->Distance(), 10.0f);  // the current distance glides later

  // The distance is meant at a field of view of 25, so 56 becomes DF 56 × 25 = 1400, which the
  // table answers with distance 700 and field of view 2.
  CameraManager::ChangeCameraDistance(56);
  EXPECT_EQ(rig->GetDF(), 1400.0f);
  EXPECT_EQ(rig->MoveController()->ZoomDistance(), 700.0f);
}

// Gaps 200 (start), 300, 301, 400 from DF 1400: the ratio uses the previous accepted gap, so
// 300 leaves 1400, 301 is ignored (not more than 1 apart) and 400 gives 1400 × 200 / 300.
TEST_F(CameraZoomDFTest, ThePinchTrailsTheFingersByOneStep) {
  UseBuiltInTable();
  CameraManager* rig = MakeRig();
  rig->SetDF(1400);
  struct Step {
    float gap;
    bool started;
    float df;
  };
  const Step steps[] = {{200, true, 1400},
                        {300, false, 1400},
                        {301, false, 1400},
                        {400, false, 1400.0f * 200.0f / 300.0f}};
  for (const Step& s : steps) {
    // The steps share the rig's pinch state, so their order matters: the started call only sets
    // the reference gap, and each later result depends on the gaps accepted before it.
    rig->HandlePinch(0, {640, 360}, s.gap, s.started);
    EXPECT_NEAR(rig->GetDF(), s.df, 1e-3) << s.gap;
  }
  EXPECT_NEAR(rig->GetDF(), 933.333f, 1e-3);
}

// After a zoom step the pivot moves so that, seen from where the camera will stand, the ground
// point under the fingers is the one the main camera saw there.
TEST_F(CameraZoomDFTest, ThePinchKeepsTheGroundPointUnderTheFingers) {
  UseBuiltInTable();
  CameraManager* rig = MakeRig();
  rig->SetDF(1400);
  const Vector3 screen{900, 250, 0};
  rig->HandlePinch(0, {screen.x, screen.y}, 200, true);
  rig->HandlePinch(0, {screen.x, screen.y}, 300, false);
  // This third gap is the first to change DF; after the second there would be no zoom to
  // compensate.
  rig->HandlePinch(0, {screen.x, screen.y}, 400, false);
  ASSERT_NEAR(rig->GetDF(), 933.333f, 1e-3);

  Camera* main = CameraAt("Main");
  Camera* slave = CameraAt("Slave");
  const Vector3 target = rig->MoveController()->IdealPos();
  EXPECT_NE(target, Vector3::Zero());
  // No frame is stepped, so the main camera has not glided to its goal. The slave is therefore put
  // by hand where the main camera will end up: back from the ideal pivot along the view direction
  // by the ideal distance.
  slave->GetTransform()->SetLocalPosition(target - main->GetTransform()->Forward() *
                                                       rig->ZoomController()->IdealZoomAmount());
  const Vector3 seen = orvessa::GroundPosFromTouch(*slave, screen);
  const Vector3 under = orvessa::GroundPosFromTouch(*main, screen);
  // A missed ray answers height -1, so this proves a real hit on the ground at -0.1 before x and z
  // are compared.
  EXPECT_NEAR(under.y, -0.1f, 1e-4);
  EXPECT_NEAR(seen.x, under.x, 0.05f);
  EXPECT_NEAR(seen.z, under.z, 0.05f);
}

TEST_F(CameraZoomDFTest, ASlaveRayMissingTheGroundLeavesThePivot) {
  UseBuiltInTable();
  CameraManager* rig = MakeRig();
  CameraAt("Slave")->GetTransform()->SetLocalEulerAngles({-60, 0, 0});  // looking up
  rig->SetDF(1400);
  // Taken after SetDF, so that only the pinch could account for a difference. DF must still change
  // below, because the missing ground point stops the pivot move and not the zoom.
  const Vector3 before = rig->MoveController()->IdealPos();
  rig->HandlePinch(0, {640, 360}, 200, true);
  rig->HandlePinch(0, {640, 360}, 300, false);
  rig->HandlePinch(0, {640, 360}, 400, false);
  EXPECT_NEAR(rig->GetDF(), 933.333f, 1e-3);
  EXPECT_EQ(rig->MoveController()->IdealPos(), before);
}

TEST_F(CameraZoomDFTest, TheGroundProjectionMissesWithHeightMinusOne) {
  Camera* camera = engine::SceneObject::Create("Eye")->AddComponent<Camera>();
  camera->GetTransform()->SetPosition({3, 50, 7});
  camera->GetTransform()->SetEulerAngles({90, 0, 0});
  // Looking straight down from (3, 50, 7), the screen centre must land right below the camera, at
  // x 3 and z 7.
  const Vector3 centre = orvessa::GroundPosFromTouch(*camera, {640, 360, 0});
  EXPECT_NEAR(centre.x, 3, 1e-3);
  EXPECT_NEAR(centre.y, -0.1f, 1e-5);
  EXPECT_NEAR(centre.z, 7, 1e-3);
  camera->GetTransform()->SetEulerAngles({-90, 0, 0});
  // Height -1 cannot be mistaken for a hit, since hits lie at -0.1; callers can tell a miss by it.
  EXPECT_EQ(orvessa::GroundPosFromTouch(*camera, {640, 360, 0}), Vector3(0, -1, 0));
  EXPECT_EQ(camera->GetTransform()->Position(), Vector3(3, 50, 7));
}

}  // namespace
