#include "overlays/LodProcedural.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "camera/CameraMoveXY.h"
#include "camera/SightManager.h"
#include "camera/SightScene.h"
#include "camera/ToolkitCameraScene.h"
#include "camera/ZoomCurveDefine.h"
#include "camera/ZoomCurveType.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/LodBorderLine.h"
#include "overlays/LodHideOverCity.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Shader.h"
#include "world/ProceduralMgr.h"
#include "world/ProceduralTile.h"

namespace {

using orvessa::LodProcedural;
using orvessa::SightManager;
using orvessa::ZoomCurveDefine;
using orvessa::ZoomCurveType;

void SetCurve(ZoomCurveType type, float value) {
  ZoomCurveDefine::Get(static_cast<int32_t>(type))
      ->SetKeys({engine::Keyframe(0, value), engine::Keyframe(1000, value)});
}

// The world scene's zoom parts: the camera rig and the zoom-level manager at sight distance 0,
// the zoom-curve registry, the streaming manager and, on "Ranges", the component under test.
class LodProceduralTest : public orvessa_testing::ScriptFixture {
 protected:
  LodProceduralTest() {
    Reset();
    camera_test::MakeSightRig();
    camera_test::MakeSightWorld(false);
    curves_ = engine::SceneObject::Create("ZoomCurves");
    curves_->AddComponent<ZoomCurveDefine>();
    streaming_ = engine::SceneObject::Create("Streaming");
    streaming_->AddComponent<orvessa::ProceduralMgr>();
    ranges_ = Make("Ranges");
    lod_ = ranges_->AddComponent<LodProcedural>();
    Step();
    sight_ = SightManager::Instance();
    // Switched on with the manager there, it already wrote the value at distance 0.
    engine::Shader::SetGlobalFloat("_TreeScale", -1.0f);
  }
  ~LodProceduralTest() override { Reset(); }
  static void Reset() {
    ZoomCurveDefine::ResetStatics();
    SightManager::ResetStatics();
    engine::Shader::SetGlobalFloat("_TreeScale", -1.0f);
  }
  void MoveTo(float distance) {
    camera_test::SetMoverDistance(distance);
    sight_->UpdateDistance(engine::Vector3());
  }
  static float TreeScale() { return engine::Shader::GetGlobalFloat("_TreeScale"); }

  engine::SceneObject* curves_ = nullptr;
  engine::SceneObject* streaming_ = nullptr;
  engine::SceneObject* ranges_ = nullptr;
  LodProcedural* lod_ = nullptr;
  SightManager* sight_ = nullptr;
};

TEST_F(LodProceduralTest, EachDistanceChangeHandsTheTreeScaleToTheShaders) {
  ASSERT_NE(sight_, nullptr);
  // The curve is read at the new distance, so every change writes the value there.
  ZoomCurveDefine::Get(static_cast<int32_t>(ZoomCurveType::TreeScaleCurve))
      ->SetKeys({engine::Keyframe(0, 1), engine::Keyframe(50, 2), engine::Keyframe(100, 3)});
  const struct {
    float distance;
    float treeScale;
  } cases[] = {{50.0f, 2.0f}, {100.0f, 3.0f}, {50.0f, 2.0f}};
  for (const auto& c : cases) {
    MoveTo(c.distance);
    EXPECT_NEAR(TreeScale(), c.treeScale, 1e-5f) << c.distance;
  }
}

// The level-A range sets the square of ground tiles streaming keeps around the view tile. The
// distance changes stay inside one zoom level, so streaming's own keys do not change: only the
// request that a new range makes has the tiles re-evaluated.
TEST_F(LodProceduralTest, TheLevelARangeIsTheCurveRoundedHalfToEvenAndANewOneRedrawsTheTiles) {
  engine::SceneObject::Find("Main")->GetTransform()->SetLocalPosition({1800.0f, 0.0f, 1800.0f});
  auto* streaming = orvessa::ProceduralMgr::Instance();
  streaming->EnableViewUpdate(true);
  const auto liveTiles = [&] {
    int count = 0;
    for (int x = 0; x < 40; ++x) {
      for (int z = 0; z < 40; ++z) {
        const auto tile = streaming->GetTileObjectChanged(x, z);
        if (tile && !tile->IsDestroyed()) ++count;
      }
    }
    return count;
  };
  ASSERT_EQ(liveTiles(), 9);
  const struct {
    float curve;
    int tiles;
  } cases[] = {{2.5f, 25}, {3.5f, 81}, {3.4f, 49}, {0.6f, 9}, {1.4f, 9}, {1.5f, 25}};
  float distance = 20.0f;
  for (const auto& c : cases) {
    SetCurve(ZoomCurveType::ProceduralTileRange, c.curve);
    MoveTo(distance += 1.0f);
    Step();
    EXPECT_EQ(liveTiles(), c.tiles) << c.curve;
  }
}

TEST_F(LodProceduralTest, NothingIsWrittenWhileSwitchedOffOrWithoutStreaming) {
  SetCurve(ZoomCurveType::TreeScaleCurve, 2.0f);
  // A direct call on a switched-off component, and a notice without the streaming manager.
  lod_->SetEnabled(false);
  Run("SceneObject.Find('Ranges'):GetComponent('LodProcedural'):UpdateLod()");
  EXPECT_EQ(TreeScale(), -1.0f);
  lod_->SetEnabled(true);
  engine::Shader::SetGlobalFloat("_TreeScale", -1.0f);
  engine::DestroyImmediate(streaming_);
  MoveTo(40.0f);
  EXPECT_EQ(TreeScale(), -1.0f);
}

TEST_F(LodProceduralTest, SwitchedOnAgainItCatchesUpWithTheZoomItMissed) {
  lod_->SetEnabled(false);
  SetCurve(ZoomCurveType::TreeScaleCurve, 4.0f);
  MoveTo(60.0f);
  EXPECT_EQ(TreeScale(), -1.0f);
  lod_->SetEnabled(true);
  EXPECT_EQ(TreeScale(), 4.0f);
}

TEST_F(LodProceduralTest, WithoutACurveRegistryTheRangesStayAndTheNoticeGoesOn) {
  engine::DestroyImmediate(curves_);
  log_.Clear();
  MoveTo(30.0f);
  EXPECT_TRUE(log_.Contains("LodProcedural.UpdateLod: there is no ZoomCurveDefine"));
  EXPECT_EQ(TreeScale(), -1.0f);
}

TEST_F(LodProceduralTest, ACurveValueThatIsNoTileRadiusIsRefusedWithAnErrorLine) {
  const struct {
    float value;
    const char* complaint;
  } cases[] = {
      {std::numeric_limits<float>::infinity(),
       "the level-A range Infinity is no tile radius, it stays 1."},
      {3e9f, "the level-A range 3E+09 is no tile radius"},
      {-3e9f, "the level-A range -3E+09 is no tile radius"},
  };
  SetCurve(ZoomCurveType::TreeScaleCurve, 1.0f);
  float distance = 10.0f;
  for (const auto& c : cases) {
    SetCurve(ZoomCurveType::ProceduralTileRange, c.value);
    SetCurve(ZoomCurveType::ProceduralTileRangeB, c.value);
    log_.Clear();
    MoveTo(distance += 10.0f);
    EXPECT_TRUE(log_.Contains(c.complaint)) << c.value;
    EXPECT_TRUE(log_.Contains("the level-B range")) << c.value;
    // The rest of the step still runs.
    EXPECT_EQ(TreeScale(), 1.0f) << c.value;
  }
}

// The pool's hooks and the start step share one listener on the distance notice.
TEST_F(LodProceduralTest, TheListenerIsHeldOnceThroughSpawnsStartsAndDestroy) {
  const size_t others = sight_->OnDistanceChanged().Count() - 1;
  const struct {
    const char* step;
    size_t listeners;
  } steps[] = {
      {"spawn while started", 1}, {"unspawn", 0}, {"unspawn again", 0}, {"spawn", 1},
      {"spawn again", 1},         {"destroy", 0},
  };
  for (const auto& s : steps) {
    const std::string step = s.step;
    if (step.rfind("spawn", 0) == 0)
      Run("SceneObject.Find('Ranges'):GetComponent('LodProcedural'):OnSpawn()");
    if (step.rfind("unspawn", 0) == 0) lod_->OnUnSpawn();
    if (step == "destroy") engine::DestroyImmediate(ranges_);
    EXPECT_EQ(sight_->OnDistanceChanged().Count() - others, s.listeners) << s.step;
  }
}

// Each frame the camera pivot's local position goes to the shaders when it moved by more than a
// rounding error; nothing happens while the rig has no pivot.
TEST_F(LodProceduralTest, ThePivotsPlaceGoesToTheShadersWhenItMoves) {
  const engine::Vector4 unset(-1, -1, -1, -1);
  engine::Shader::SetGlobalVector("_ViewCenter", unset);
  Step();
  EXPECT_EQ(engine::Shader::GetGlobalVector("_ViewCenter"), unset) << "a rig without pivot";
  engine::DestroyImmediate(engine::SceneObject::Find("CameraRig"));
  toolkit_camera_test::MakePivotRig();
  // The pivot stays where the test puts it.
  engine::SceneObject::Find("Main")->GetComponent<orvessa::CameraMoveXY>()->SetEnabled(false);
  engine::Transform* pivot = engine::SceneObject::Find("Pivot")->GetTransform();
  const struct {
    engine::Vector3 at;
    engine::Vector4 written;
  } moves[] = {
      {{10, 0, 20}, {10, 0, 20, 0}},
      {{10, 0, 20.000001f}, {10, 0, 20, 0}},  // within a rounding error: not written
      {{10, 5, 20}, {10, 5, 20, 0}},
  };
  for (const auto& m : moves) {
    pivot->SetLocalPosition(m.at);
    Step();
    EXPECT_EQ(engine::Shader::GetGlobalVector("_ViewCenter"), m.written) << m.at.y << " " << m.at.z;
  }
}

TEST_F(LodProceduralTest, TheWorldConfigurationsDistancesAreClassWideValuesForTheScripts) {
  EXPECT_FLOAT_EQ(orvessa::LodHideOverCity::OverCityDistance, 14.78f);
  EXPECT_EQ(orvessa::LodBorderLine::QuadHideDistance, 160.0f);
  Run("LodHideOverCity.OverCityDistance = 20.5; LodBorderLine.QuadHideDistance = 90");
  EXPECT_EQ(orvessa::LodHideOverCity::OverCityDistance, 20.5f);
  EXPECT_EQ(orvessa::LodBorderLine::QuadHideDistance, 90.0f);
  const auto read = Run("return LodHideOverCity.OverCityDistance, LodBorderLine.QuadHideDistance");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].AsNumber(), 20.5);
  EXPECT_EQ(read[1].AsNumber(), 90.0);
  orvessa::LodHideOverCity::OverCityDistance = 14.78f;
  orvessa::LodBorderLine::QuadHideDistance = 160.0f;
}

}  // namespace
