// The cloud emitter over a real zoom-level manager and curve registry, real tween components on
// its clouds, the manual real-time clock and the engine's seeded generator: its pools, the
// real-time emission with catch-up, the zoom curve that scales, widens and stops it, the two
// pools by zoom level, hiding and showing, the configuration key and the script form.

#include "overlays/CloudsEmitMgr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/ZoomCurveType.h"
#include "core/helper/HelperConfig.h"
#include "overlays/ZoomFixture.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/physics/BoxCollider.h"

namespace {

using orvessa::CloudsEmitMgr;
using orvessa::ZoomCurveType;

// The emitter's pools and shared index, read through the class's own members.
struct EmitterPeek : CloudsEmitMgr {
  using Pool = std::vector<std::shared_ptr<CloudEntity>>;
  static const Pool& Near(const CloudsEmitMgr& e) { return e.*(&EmitterPeek::cache1); }
  static const Pool& Far(const CloudsEmitMgr& e) { return e.*(&EmitterPeek::cache2); }
  static int32_t Index(const CloudsEmitMgr& e) { return e.*(&EmitterPeek::lastIdx); }
};

// An emitter "Clouds" whose near list holds the templates "A" and "B" and whose far list holds
// "C", `count` clouds a pool, one cloud a second, in a box at (10, 20, 30) with extents
// (1, 2, 3); each cloud drifts by its mover's offset and fades, played by the emitter only.
// The zoom curve gives 2 at every distance.
class CloudsEmitMgrTest : public zoom_testing::ZoomFixture {
 protected:
  void MakeEmitter(int count, const std::string& extraFields = "") {
    SetFlatCurve(ZoomCurveType::CloudEmitScale9, 2.0f);
    // A new distance, so the curve is read afresh.
    MoveTo(25.0f);
    const std::string cloud = R"("components": [
        {"type": "Anim_NMove", "fields": {"PlayOnStart": false, "bMoveOffset": true, "bUseStartPos": true,
          "TargetTransform": {"ref": "NAME"}}},
        {"type": "Anim_NFade", "fields": {"PlayOnStart": false,
          "TargetTransform": {"ref": "NAME"}}}])";
    auto named = [&cloud](const std::string& name) {
      std::string text = cloud;
      for (size_t at = text.find("NAME"); at != std::string::npos; at = text.find("NAME")) {
        text.replace(at, 4, name);
      }
      return R"({"name": ")" + name + R"(", "active": false, )" + text + "}";
    };
    emitterObject_ = camera_test::InstantiateText("Clouds", R"({"format": 1, "root": {
      "name": "Clouds", "components": [{"type": "CloudsEmitMgr", "fields": {
        "emiteMaxCount": )" + std::to_string(count) + R"(, "emiteSpeed": 1,
        "emiteBox": {"center": [10, 20, 30], "extents": [1, 2, 3]},
        "group1": [{"ref": "A"}, {"ref": "B"}], "group2": [{"ref": "C"}])" +
                                                                extraFields +
                                                                R"(}}],
      "children": [)" + named("A") + ", " + named("B") + ", " + named("C") +
                                                                R"(, {"name": "EmiteBox",
        "transform": {"position": [100, 0, 0], "scale": [2, 1, 2]},
        "components": [{"type": "BoxCollider", "fields": {"size": [4, 6, 8]}}]}]}})");
    emitter_ = emitterObject_->GetComponent<CloudsEmitMgr>();
  }
  // The pooled clouds: clones of the templates, roots of the scene.
  static std::vector<engine::SceneObject*> Clouds(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects()) {
      if (root->GetName() == name + "(Clone)") found.push_back(root);
    }
    return found;
  }
  // Counts every play of every pooled cloud's mover from now on.
  void CountPlays() {
    for (const auto* pool : {&EmitterPeek::Near(*emitter_), &EmitterPeek::Far(*emitter_)}) {
      for (const auto& cloud : *pool) {
        cloud->animMover->OnAnimBegin().AddListener([this] { ++plays_; });
      }
    }
  }
  // One frame of `seconds` of real time.
  void Frame(double seconds) {
    Clock().AdvanceMonotonic(seconds - kFrameDelta);
    Step();
  }
  int32_t Index() const { return EmitterPeek::Index(*emitter_); }

  engine::SceneObject* emitterObject_ = nullptr;
  CloudsEmitMgr* emitter_ = nullptr;
  int plays_ = 0;
};

TEST_F(CloudsEmitMgrTest, PoolsAreFilledAtStartFromAllButTheLastTemplate) {
  MakeEmitter(3);
  Step();
  EXPECT_EQ(Clouds("A").size(), 3u);
  EXPECT_EQ(Clouds("B").size(), 0u) << "the last template of a longer list is never drawn";
  EXPECT_EQ(Clouds("C").size(), 3u) << "a list of one always gives it";
  const auto& near = EmitterPeek::Near(*emitter_);
  ASSERT_EQ(near.size(), 3u);
  for (const auto& cloud : near) {
    ASSERT_TRUE(cloud->animMover && cloud->animFade && cloud->trans);
    EXPECT_EQ(cloud->trans.Get(), cloud->mainOb->GetTransform());
  }
  // The first frame emitted one: the first near cloud, shown.
  EXPECT_TRUE(near[0]->mainOb->ActiveSelf());
  EXPECT_FALSE(near[1]->mainOb->ActiveSelf());
  EXPECT_EQ(Index(), 1);
}

TEST_F(CloudsEmitMgrTest, EmissionFollowsRealTimeAndCatchesUpAfterALongFrame) {
  MakeEmitter(10);
  Step();
  CountPlays();
  const struct {
    double frame;
    int plays;
    int32_t index;
  } frames[] = {
      // A frame of 3.5 s: three clouds at once, the next one due half a second later.
      {3.5, 3, 4},
      {0.47, 3, 4},
      {0.04, 4, 5},
      {0.9, 4, 5},
  };
  for (const auto& f : frames) {
    Frame(f.frame);
    EXPECT_EQ(plays_, f.plays) << f.frame;
    EXPECT_EQ(Index(), f.index) << f.frame;
  }
  // Game time does not matter.
  engine::Time::SetTimeScale(0.0f);
  Frame(1.01);
  EXPECT_EQ(plays_, 5);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(CloudsEmitMgrTest, ACloudIsPlacedInTheBoxScaledByTheCurveAndSetToDrift) {
  MakeEmitter(3, R"(, "unitRate": 0.5)");
  Step();
  // The next draws of the seeded generator, in the emitter's order.
  engine::Random::InitState(99);
  const float x = engine::Random::Range(-1.0f, 1.0f);
  const float y = engine::Random::Range(-2.0f, 2.0f);
  const float z = engine::Random::Range(-3.0f, 3.0f);
  const float distance = engine::Random::Range(5.0f, 7.0f);
  engine::Random::InitState(99);
  int fades = 0;
  EmitterPeek::Near(*emitter_)[1]->animFade->OnAnimBegin().AddListener([&fades] { ++fades; });
  Frame(1.01);
  const auto& cloud = EmitterPeek::Near(*emitter_)[1];
  EXPECT_TRUE(cloud->mainOb->ActiveSelf());
  // The move starts where the cloud was put (its drift has begun within the frame, along x).
  const engine::Vector3 at = cloud->animMover->startPos;
  EXPECT_FLOAT_EQ(at.x, 10.0f + x);
  EXPECT_FLOAT_EQ(at.y, 20.0f + y);
  EXPECT_FLOAT_EQ(at.z, 30.0f + z);
  EXPECT_FLOAT_EQ(cloud->trans->Position().z, at.z);
  EXPECT_GE(distance, 5.0f);
  EXPECT_LE(distance, 7.0f);
  EXPECT_FLOAT_EQ(cloud->animMover->EndPos.x, distance);
  EXPECT_EQ(cloud->trans->LocalScale(), engine::Vector3(1.0f, 1.0f, 1.0f)) << "2 × 0.5";
  EXPECT_TRUE(cloud->animMover->AnimSequence());
  EXPECT_EQ(fades, 1);
  // It drifts along x by its end offset.
  StepFrames(60);
  EXPECT_NEAR(cloud->trans->Position().x, 10.0f + x + distance, 1e-3f);
}

TEST_F(CloudsEmitMgrTest, ACurveValueOfZeroStopsEmissionWithoutMovingTheIndex) {
  MakeEmitter(5);
  Step();
  CountPlays();
  SetFlatCurve(ZoomCurveType::CloudEmitScale9, 0.0f);
  MoveTo(30.0f);
  Frame(3.5);
  EXPECT_EQ(plays_, 0);
  EXPECT_EQ(Index(), 1);
  SetFlatCurve(ZoomCurveType::CloudEmitScale9, 1.0f);
  MoveTo(31.0f);
  Frame(1.01);
  EXPECT_EQ(plays_, 1);
  EXPECT_EQ(Index(), 2);
}

TEST_F(CloudsEmitMgrTest, TheFarthestLevelDrawsFromTheFarPoolAtTheSharedIndex) {
  MakeEmitter(3);
  MoveTo(1000.0f);
  ASSERT_EQ(sight_->CurrentLod(), 4);
  Step();
  const auto& near = EmitterPeek::Near(*emitter_);
  const auto& far = EmitterPeek::Far(*emitter_);
  EXPECT_TRUE(near[0]->mainOb->ActiveSelf()) << "level 4 is still near";
  MoveTo(2000.0f);
  ASSERT_EQ(sight_->CurrentLod(), 5);
  Frame(1.01);
  EXPECT_TRUE(far[1]->mainOb->ActiveSelf()) << "the index goes on";
  EXPECT_FALSE(far[0]->mainOb->ActiveSelf());
  Frame(1.01);
  EXPECT_TRUE(far[2]->mainOb->ActiveSelf());
  EXPECT_EQ(Index(), 0) << "wrapped at the near pool's size";
}

TEST_F(CloudsEmitMgrTest, AFarPoolShorterThanTheIndexEmitsNothingThere) {
  // One far template entry that is empty: the far pool stays empty.
  MakeEmitter(3, R"(, "group2": [null])");
  MoveTo(2000.0f);
  Step();
  EXPECT_TRUE(EmitterPeek::Far(*emitter_).empty());
  CountPlays();
  Frame(2.01);
  EXPECT_EQ(plays_, 0);
  EXPECT_EQ(Index(), 0) << "three steps went by: 1, 2, back to 0";
}

TEST_F(CloudsEmitMgrTest, TheColliderGivesTheBoxWidenedOnTheGroundByTheCurve) {
  MakeEmitter(3, R"(, "emiteBoxOb": {"ref": "EmiteBox", "component": "BoxCollider"})");
  Step();
  // At start: the collider's world bounds (size 4 × 6 × 8 scaled by 2, 1, 2, at x = 100); the
  // first emit widened x and z by the curve's 2.
  EXPECT_EQ(emitter_->emiteBox.center, engine::Vector3(100.0f, 0.0f, 0.0f));
  EXPECT_EQ(emitter_->emiteBox.extents, engine::Vector3(8.0f, 3.0f, 16.0f));
  const engine::Vector3 at = EmitterPeek::Near(*emitter_)[0]->trans->Position();
  EXPECT_LE(std::abs(at.x - 100.0f), 8.0f);
  EXPECT_LE(std::abs(at.z), 16.0f);
  // An inactive collider leaves the box as it was last.
  emitterObject_->GetTransform()->Find("EmiteBox")->GetSceneObject()->SetActive(false);
  SetFlatCurve(ZoomCurveType::CloudEmitScale9, 3.0f);
  MoveTo(40.0f);
  Frame(1.01);
  EXPECT_EQ(emitter_->emiteBox.extents, engine::Vector3(8.0f, 3.0f, 16.0f));
}

TEST_F(CloudsEmitMgrTest, HidingStopsEveryCloudAndShowingCatchesUpFromTheFirstEntry) {
  MakeEmitter(7);
  Step();
  CountPlays();
  Frame(2.01);
  emitter_->ShowAll(false);
  EXPECT_FALSE(emitterObject_->ActiveSelf());
  for (const auto* pool : {&EmitterPeek::Near(*emitter_), &EmitterPeek::Far(*emitter_)}) {
    for (const auto& cloud : *pool) EXPECT_FALSE(cloud->mainOb->ActiveSelf());
  }
  EXPECT_EQ(Index(), 0);
  plays_ = 0;
  // 30 s hidden: the next frame emits all 30 missed clouds, each the next entry in turn.
  Clock().AdvanceMonotonic(30.0);
  emitter_->ShowAll(true);
  Step();
  EXPECT_EQ(plays_, 30);
  EXPECT_EQ(Index(), 30 % 7);
  for (const auto& cloud : EmitterPeek::Near(*emitter_)) EXPECT_TRUE(cloud->mainOb->ActiveSelf());
}

TEST_F(CloudsEmitMgrTest, TheShowEffectKeyHidesAndShowsTheEmitterBelowTheCameraRig) {
  MakeEmitter(3);
  Step();
  emitterObject_->GetTransform()->SetParent(
      orvessa::CameraManager::Instance()->GetSceneObject()->GetTransform());
  orvessa::AddShowConfigKeys();
  Run("Helper.SetGameConfig({ShowEffect = false})");
  EXPECT_FALSE(emitterObject_->ActiveSelf());
  EXPECT_FALSE(EmitterPeek::Near(*emitter_)[0]->mainOb->ActiveSelf());
  Run("Helper.SetGameConfig({ShowEffect = true})");
  EXPECT_TRUE(emitterObject_->ActiveSelf()) << "found while inactive";
}

TEST_F(CloudsEmitMgrTest, ScriptsReachTheEmitterAndItsClouds) {
  MakeEmitter(3);
  Step();
  state_.SetGlobal("Emitter", lua::Value(emitterObject_));
  const std::vector<lua::Value> got = Run(R"(
    local emitter = Emitter:GetComponent('CloudsEmitMgr')
    emitter.emiteSpeed = 2
    emitter.unitRate = 0.25
    local box = emitter.emiteBox
    local made = emitter.group1[1]
    local cloud = CloudsEmitMgr.CloudEntity.New(made)
    cloud:Replay({x = 1, y = 2, z = 3}, 6, 0.5)
    local shown = made.ActiveSelf
    cloud:Stop()
    return emitter.emiteMaxCount, emitter.emiteSpeed, box.center.x, #emitter.group1,
           emitter.scaleRate, shown, made.ActiveSelf, cloud.animMover.EndPos.x, emitter.unitRate
  )");
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got[0].AsInteger(), 3);
  EXPECT_DOUBLE_EQ(got[1].AsNumber(), 2.0);
  EXPECT_DOUBLE_EQ(got[2].AsNumber(), 10.0);
  EXPECT_EQ(got[3].AsInteger(), 2);
  EXPECT_EQ(got[4].AsInteger(), static_cast<int64_t>(ZoomCurveType::CloudEmitScale9));
  EXPECT_TRUE(got[5].AsBool());
  EXPECT_FALSE(got[6].AsBool());
  EXPECT_DOUBLE_EQ(got[7].AsNumber(), 6.0);
  EXPECT_DOUBLE_EQ(got[8].AsNumber(), 0.25);
}

}  // namespace
