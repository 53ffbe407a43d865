// Controlling the mover: stop, clear, freeze, the smooth moves, the blended rotation, the battle
// facing and the delayed behaviours, and handlers that change the mover while they run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marches/MapBiologyOperationFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/math/Quaternion.h"

namespace mover_test {
namespace {

using orvessa::TroopsMgr;

class MoverControlTest : public MoverFixture {
 protected:
  static engine::Vector3 Ahead(int32_t dx) { return At(kOriginX + dx, kOriginY); }
  float Yaw() const { return walker_->GetTransform()->EulerAngles().y; }
};

TEST_F(MoverControlTest, StopEndsTheWalkAndAFreezeClearKeepsTheStartFlagAndDestroyEndsIt) {
  ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, 100.0f));
  mover_->Freeze();
  mover_->Stop();
  EXPECT_FALSE(MapBiologyOperationAccess::Frozen(*mover_)) << "a stop lifts a freeze";
  EXPECT_FALSE(mover_->START_FLAG);
  EXPECT_FALSE(mover_->IsMove);
  ASSERT_TRUE(mover_->Points.has_value());
  EXPECT_TRUE(mover_->Points->empty());
  EXPECT_EQ(mover_->UpdateTime, 0.0f);
  EXPECT_EQ(mover_->GetNextMovePoint(), engine::Vector3(99999.0f, 0.0f, 0.0f));
  const engine::Vector3 stopped = Position();
  Frames(10);
  EXPECT_EQ(Position(), stopped);

  ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, 100.0f));
  mover_->Freeze();
  mover_->Clear();
  EXPECT_FALSE(mover_->Points.has_value());
  EXPECT_FALSE(mover_->StartMoveToNextEvent || mover_->EndOnPointEvent ||
               mover_->MovingActionEvent);
  EXPECT_TRUE(mover_->START_FLAG) << "Clear keeps the start flag and the freeze";
  EXPECT_TRUE(MapBiologyOperationAccess::Frozen(*mover_));

  engine::DestroyImmediate(mover_);
  // Destroyed: nothing is left to read but no tick runs either; the object stays.
  Frames(2);
  EXPECT_EQ(walker_->GetComponent<orvessa::MapBiologyOperation>(), nullptr);
}

TEST_F(MoverControlTest, AFrozenMoverNeitherWalksTurnsFacesNorRunsBehavioursButMeasuresRealTime) {
  ASSERT_TRUE(Walk({Ahead(0), Ahead(5000)}, 100.0f));
  mover_->BattleTarget = 7;
  bool fired = false;
  mover_->AddBehavior("k", 0.1f, [&fired](bool) { fired = true; });
  mover_->Rotation(true, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.5f, nullptr, false);
  mover_->Freeze();
  const engine::Vector3 frozenAt = Position();
  Frames(100);  // two seconds
  EXPECT_EQ(Position(), frozenAt);
  EXPECT_EQ(Yaw(), 0.0f);
  EXPECT_FALSE(fired);
  EXPECT_EQ(mover_->BattleTarget, 7);

  // The real-time delta went on being measured, so the facing timer takes one frame's time
  // after the freeze, not the frozen two seconds.
  mover_->RelieveFreeze();
  Frame();
  EXPECT_EQ(mover_->BattleTarget, 7);
  EXPECT_GT(Yaw(), 0.0f);
  EXPECT_NE(Position(), frozenAt);
}

TEST_F(MoverControlTest, ASmoothMoveIsRefusedAtTheBattleErrorDistanceAndWalkedBelowIt) {
  struct Case {
    float distance;
    bool walked;
  };
  for (const Case c : {Case{100.0f, false}, Case{99.9f, true}}) {
    SCOPED_TRACE(c.distance);
    walker_->GetTransform()->SetPosition(Ahead(0));
    mover_->Stop();
    std::vector<bool> results;
    int updates = 0;
    const engine::Vector3 to = Ahead(0) + engine::Vector3(c.distance, 0.0f, 0.0f);
    mover_->SmoothMove(
        to, 5000.0f, [&updates](const engine::Vector3&) { ++updates; },
        [&results](bool ok) { results.push_back(ok); });
    EXPECT_EQ(mover_->START_FLAG, c.walked);
    EXPECT_EQ(mover_->IsSmoothMove, c.walked);
    EXPECT_FALSE(mover_->IsMove);
    // About 16,650 units at 5,000 a second: 3.3 s for the walker; the object trails it by three
    // times the gap a second and arrives some time later.
    Frames(400);
    EXPECT_EQ(results, std::vector<bool>{c.walked});
    if (c.walked) {
      EXPECT_EQ(Position(), to);
      EXPECT_GT(updates, 100);
      EXPECT_TRUE(mover_->IsSmoothMove) << "stays set after the move";
    } else {
      EXPECT_EQ(Position(), Ahead(0));
    }
  }
}

TEST_F(MoverControlTest, ASmoothMoveAlongAPathDoesNothingWhenEmptyAndIsRefusedWhenItEndsTooFar) {
  struct Case {
    const char* name;
    std::vector<engine::Vector3> path;
    std::vector<bool> results;
    bool started;
  };
  const Case cases[] = {
      {"empty", {}, {}, false},
      {"ends too far", {Ahead(0), Ahead(0) + engine::Vector3(100.0f, 0.0f, 0.0f)}, {false}, false},
      {"near", {Ahead(0), Ahead(600)}, {true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    walker_->GetTransform()->SetPosition(Ahead(0));
    mover_->Stop();
    std::vector<bool> results;
    const orvessa::MapBiologyData::Path serverPath = ServerPath(c.path);
    mover_->SmoothMove2(&serverPath, c.path, 1000.0f, nullptr,
                        [&results](bool ok) { results.push_back(ok); });
    EXPECT_EQ(mover_->START_FLAG, c.started);
    Frames(100);
    EXPECT_EQ(results, c.results);
  }
}

TEST_F(MoverControlTest, ARotationEndsNearItsTargetSoonerWhenAnEndCallbackWaits) {
  // Half-way blends from 0 toward 15 degrees: 7.5, 11.25, 13.1, 14.06. With a callback the first
  // step is within 20 degrees; without one the fourth is the first within 1.
  struct Case {
    bool withCallback;
    int ticks;
  };
  for (const Case c : {Case{true, 1}, Case{false, 4}}) {
    SCOPED_TRACE(c.withCallback);
    walker_->GetTransform()->SetRotation(engine::Quaternion::Identity());
    int ended = 0;
    mover_->Rotation(
        true, engine::Quaternion::Euler(0.0f, 15.0f, 0.0f), 0.5f,
        c.withCallback ? orvessa::MapBiologyOperation::Action([&ended] { ++ended; }) : nullptr,
        false);
    Frames(c.ticks - 1);
    EXPECT_TRUE(MapBiologyOperationAccess::Rotating(*mover_));
    Frame();
    EXPECT_FALSE(MapBiologyOperationAccess::Rotating(*mover_));
    EXPECT_EQ(ended, c.withCallback ? 1 : 0);
    Frames(3);
    EXPECT_EQ(ended, c.withCallback ? 1 : 0) << "once";
  }
}

TEST_F(MoverControlTest, ARotationTowardAYawOfZeroApproachedFromBelow360Ends) {
  // The object's yaw reads just below 360 as it nears 0: the gap is taken the short way round.
  walker_->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 330.0f, 0.0f));
  mover_->Rotation(true, engine::Quaternion::Euler(10.0f, 0.0f, 0.0f), 0.5f, nullptr, false);
  Frames(12);
  EXPECT_FALSE(MapBiologyOperationAccess::Rotating(*mover_));
  EXPECT_NEAR(engine::Quaternion::Angle(walker_->GetTransform()->Rotation(),
                                        engine::Quaternion::Euler(10.0f, 0.0f, 0.0f)),
              0.0f, 1.0f);
}

TEST_F(MoverControlTest, TheIdentityOrAnUnblendedRotationReleasesTheWaitingCallbackOnce) {
  struct Case {
    const char* name;
    engine::Quaternion target;
    bool exCallback;
  };
  const Case cases[] = {
      {"identity", engine::Quaternion::Identity(), false},
      {"no blend, with exCallback", engine::Quaternion::Euler(0.0f, 40.0f, 0.0f), true},
      {"no blend, without", engine::Quaternion::Euler(0.0f, 40.0f, 0.0f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int ended = 0;
    mover_->Rotation(
        true, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f), 0.01f, [&ended] { ++ended; }, false);
    mover_->Rotation(false, c.target, 0.5f, nullptr, c.exCallback);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(MapBiologyOperationAccess::Rotating(*mover_));
    mover_->Rotation(false, engine::Quaternion::Identity(), 10.0f, nullptr, false);
    EXPECT_EQ(ended, 1) << "forgotten after its call";
  }
}

TEST_F(MoverControlTest, TheBattleFacingWaitsInRealTime) {
  // Without a fighting creature the facade answers zero, which ends the facing at the first
  // check: after 1 s of real time, or 0.2 s in a smooth move.
  struct Case {
    const char* name;
    bool smooth;
    double scaled;
    double real;
    int frames;
    bool stillFacing;
  };
  const Case cases[] = {
      {"0.9 s real, paused game", false, 0.0, 0.02, 45, true},
      {"1.1 s real, paused game", false, 0.0, 0.02, 55, false},
      {"2 s scaled, no real time", false, 0.02, 0.0, 100, true},
      {"0.26 s real in a smooth move", true, 0.02, 0.02, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshMover();
    mover_->BattleTarget = 9;
    mover_->IsSmoothMove = c.smooth;
    Frames(c.frames, c.scaled, c.real);
    EXPECT_EQ(mover_->BattleTarget != 0, c.stillFacing);
    EXPECT_EQ(MapBiologyOperationAccess::BattleTargetPosition(*mover_), engine::Vector3());
  }
}

TEST_F(MoverControlTest, BehavioursRunOnceAfterTheirDelayInScaledTime) {
  std::vector<std::string> fired;
  const auto record = [&fired](const std::string& name) {
    return [&fired, name](bool ok) { fired.push_back(name + (ok ? "+" : "-")); };
  };
  // Delays between frame ends, so float sums of 0.02 s decide nothing.
  mover_->AddBehavior("a", 0.49f, record("a"));
  mover_->AddBehavior("b", 0.09f, record("b"));
  Frames(100, 0.0, 0.02);  // paused: no scaled time passes
  EXPECT_TRUE(fired.empty());
  Frames(5);
  EXPECT_EQ(fired, std::vector<std::string>{"b+"});
  mover_->AddBehavior("a", 0.0f, record("a again"));  // pending: the first entry and its timer stay
  Frames(19);
  EXPECT_EQ(fired, std::vector<std::string>{"b+"});
  Frame();  // 25 frames of 0.02 s: 0.5 s
  EXPECT_EQ(fired, (std::vector<std::string>{"b+", "a+"}));
  EXPECT_FALSE(MapBiologyOperationAccess::HasBehaviors(*mover_));
  Frames(50);
  EXPECT_EQ(fired.size(), 2U);
}

TEST_F(MoverControlTest, GoingIdleAfterAnAttackReplacesAPendingRecoveryAndRemovalTakesTheLast) {
  mover_->AddBehavior("recoverattack", 1.0f, nullptr);
  mover_->AddBehavior("other", 1.0f, nullptr);
  mover_->AddBehavior("attacktoidel", 1.0f, nullptr);
  EXPECT_FALSE(mover_->IsExsitBehavior("recoverattack"));
  EXPECT_TRUE(mover_->IsExsitBehavior("attacktoidel"));
  EXPECT_TRUE(mover_->IsExsitBehavior("other"));

  mover_->RemoveBehavior("missing");
  mover_->RemoveBehavior("other");
  EXPECT_TRUE(MapBiologyOperationAccess::HasBehaviors(*mover_));
  mover_->RemoveBehavior("attacktoidel");
  EXPECT_FALSE(mover_->IsExsitBehavior("attacktoidel"));
  EXPECT_FALSE(MapBiologyOperationAccess::HasBehaviors(*mover_));
}

TEST_F(MoverControlTest, ABehaviourMayAddBehavioursWhileTheListRuns) {
  std::vector<std::string> fired;
  for (const char* key : {"x", "y"}) {
    mover_->AddBehavior(key, 0.0f, [this, &fired, key](bool) {
      fired.emplace_back(key);
      // Enough new entries to move the list while it runs.
      for (int i = 0; i < 8; ++i) {
        mover_->AddBehavior(std::string(key) + std::to_string(i), 0.02f, [&fired, key, i](bool) {
          fired.push_back(std::string(key) + std::to_string(i));
        });
      }
    });
  }
  Frame();
  EXPECT_EQ(fired, (std::vector<std::string>{"y", "x"})) << "last entry first";
  Frame();
  EXPECT_EQ(fired.size(), 18U);
  EXPECT_FALSE(MapBiologyOperationAccess::HasBehaviors(*mover_));
}

TEST_F(MoverControlTest, AnEndHandlerThatStartsTheNextPathKeepsRunningSafely) {
  // The end handler starts another walk from inside its call, replacing itself; what it holds
  // must live until it returns.
  auto legs = std::make_shared<std::vector<std::string>>();
  std::function<void(bool)> next;
  int started = 0;
  next = [this, legs, &next, &started](bool done) {
    if (!done) return;
    if (++started > 2) return;
    const std::vector<engine::Vector3> points{Position(), Position() + (At(300, 0) - At(0, 0))};
    const orvessa::MapBiologyData::Path serverPath = ServerPath(points);
    mover_->StartPath(Position(), &serverPath, 100.0f, 1, nullptr, nullptr, next, false, &points,
                      points.back());
    legs->push_back("leg " + std::to_string(started));  // its own capture, after the restart
  };
  const std::vector<engine::Vector3> first{Ahead(0), Ahead(300)};
  const orvessa::MapBiologyData::Path serverPath = ServerPath(first);
  ASSERT_TRUE(mover_->StartPath(Position(), &serverPath, 100.0f, 1, nullptr, nullptr, next, false,
                                &first, first.back()));
  Frames(500);
  EXPECT_EQ(*legs, (std::vector<std::string>{"leg 1", "leg 2"}));
  EXPECT_NEAR(CoordDistance(Ahead(0), Position()), 900.0f, 3.0f);
}

}  // namespace
}  // namespace mover_test
