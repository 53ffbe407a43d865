// The hand-off to the alternative mover while the march manager asks for it: which paths go,
// the handlers the relays report to, stops and clears, and the classic walk beside it.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marches/MapBiologyMoveHelper.h"
#include "marches/MapBiologyOperationFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/ObjectStore.h"

namespace mover_test {
namespace {

using orvessa::MapBiologyMoveHelper;
using orvessa::TroopsMgr;
using Points = std::vector<engine::Vector3>;

class MoverHandOffTest : public MoverFixture {
 protected:
  MoverHandOffTest() { TroopsMgr::UseNewMoveScript = true; }

  static engine::Vector3 Ahead(int32_t dx, int32_t dy = 0) {
    return At(kOriginX + dx, kOriginY + dy);
  }
  bool StartKind(int32_t utype, const Points& points) { return Walk(points, 100.0f, utype); }
  int Helpers() const {
    return static_cast<int>(walker_->GetComponents<MapBiologyMoveHelper>().size());
  }
};

TEST_F(MoverHandOffTest, MarchesCartsScoutsArenaAndDungeonPathsGoToTheAlternativeMover) {
  struct Case {
    int32_t utype;
    bool handedOff;
  };
  const Case cases[] = {{0, true}, {2, true},  {3, true},  {4, true},
                        {5, true}, {1, false}, {6, false}, {-1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utype);
    if (auto* helper = walker_->GetComponent<MapBiologyMoveHelper>()) {
      engine::DestroyImmediate(helper);
    }
    FreshMover();
    EXPECT_TRUE(StartKind(c.utype, {Ahead(0), Ahead(5000)}));
    EXPECT_EQ(mover_->START_FLAG_NEW, c.handedOff);
    EXPECT_EQ(static_cast<bool>(mover_->mapBiologyMoveHelper), c.handedOff);
    EXPECT_EQ(Helpers(), c.handedOff ? 1 : 0);
    EXPECT_EQ(mover_->START_FLAG, !c.handedOff) << "the classic walk runs otherwise";
    EXPECT_EQ(mover_->IsMove, !c.handedOff);
  }
}

TEST_F(MoverHandOffTest, TheSettingOffKeepsEveryPathClassicAndAHelperOnTheObjectIsReused) {
  TroopsMgr::UseNewMoveScript = false;
  EXPECT_TRUE(StartKind(0, {Ahead(0), Ahead(5000)}));
  EXPECT_FALSE(mover_->START_FLAG_NEW);
  EXPECT_EQ(Helpers(), 0);

  TroopsMgr::UseNewMoveScript = true;
  MapBiologyMoveHelper* existing = walker_->AddComponent<MapBiologyMoveHelper>();
  EXPECT_TRUE(StartKind(0, {Ahead(0), Ahead(5000)}));
  EXPECT_EQ(mover_->mapBiologyMoveHelper.Get(), existing);
  EXPECT_EQ(Helpers(), 1);
  EXPECT_TRUE(StartKind(2, {Ahead(0), Ahead(5000)}));
  EXPECT_EQ(Helpers(), 1) << "added on first use only";
}

TEST_F(MoverHandOffTest, AHandedOffStartKeepsHandlersNotGivenExceptThatEndAndMovingGoTogether) {
  // Which handlers a start gives ('s' segment start, 'e' end, 'm' moving), and which of the
  // earlier handlers ("S", "E", "M") or new ones ("s", "e", "m") are held afterwards.
  struct Case {
    std::string given;
    std::string held;
  };
  const Case cases[] = {
      {"", "SEM"}, {"s", "sEM"}, {"e", "Se"}, {"m", "Sm"}, {"em", "Sem"}, {"sem", "sem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("given '" + c.given + "'");
    std::string heard;
    const auto point = [&heard](char name) -> orvessa::MapBiologyOperation::PointHandler {
      return [&heard, name](const engine::Vector3&) { heard += name; };
    };
    const auto flag = [&heard](char name) -> orvessa::MapBiologyOperation::FlagHandler {
      return [&heard, name](bool) { heard += name; };
    };
    mover_->StartMoveToNextEvent = point('S');
    mover_->EndOnPointEvent = flag('E');
    mover_->MovingActionEvent = point('M');
    const auto has = [&c](char name) { return c.given.find(name) != std::string::npos; };
    const Points points{Ahead(0), Ahead(5000)};
    ASSERT_TRUE(mover_->StartPath(Position(), nullptr, 100.0f, 0, has('s') ? point('s') : nullptr,
                                  has('m') ? point('m') : nullptr, has('e') ? flag('e') : nullptr,
                                  false, &points, points[1]));
    if (mover_->StartMoveToNextEvent) mover_->StartMoveToNextEvent(engine::Vector3());
    if (mover_->EndOnPointEvent) mover_->EndOnPointEvent(true);
    if (mover_->MovingActionEvent) mover_->MovingActionEvent(engine::Vector3());
    EXPECT_EQ(heard, c.held);
  }
}

TEST_F(MoverHandOffTest, StopAndClearGoToTheAlternativeMoverAndLeaveTheClassicStateAlone) {
  TroopsMgr::UseNewMoveScript = false;
  ASSERT_TRUE(StartKind(1, {Ahead(0), Ahead(5000)}));
  TroopsMgr::UseNewMoveScript = true;
  ASSERT_TRUE(StartKind(0, {Ahead(0), Ahead(5000)}));  // adds the alternative mover
  mover_->Stop();
  mover_->Clear();
  EXPECT_TRUE(mover_->START_FLAG) << "the classic walk was not stopped";
  ASSERT_TRUE(mover_->Points.has_value());
  EXPECT_EQ(mover_->Points->size(), 2U);
  EXPECT_TRUE(mover_->EndOnPointEvent);

  TroopsMgr::UseNewMoveScript = false;
  mover_->Clear();
  EXPECT_FALSE(mover_->Points.has_value());
  EXPECT_FALSE(mover_->EndOnPointEvent);
}

TEST_F(MoverHandOffTest, AClassicStartBesideTheAlternativeMoverStartsFromTheFirstPoint) {
  // A finished classic walk leaves its index at its last point; while the alternative mover is
  // on the object the start's stop goes to that mover, and the classic walk is reset all the
  // same, so the next classic path is not refused nor started midway.
  TroopsMgr::UseNewMoveScript = false;
  ASSERT_TRUE(StartKind(1, {Ahead(0), Ahead(10), Ahead(20)}));  // all jumped: index 2
  TroopsMgr::UseNewMoveScript = true;
  ASSERT_TRUE(StartKind(0, {Ahead(20), Ahead(5000)}));
  heard_.Clear();
  ASSERT_TRUE(StartKind(1, {Ahead(20), Ahead(3000)}));
  EXPECT_EQ(MapBiologyOperationAccess::CurrIndex(*mover_), 1);
  EXPECT_EQ(heard_.StartPoints(), Points{Ahead(3000)});
  Frames(50);
  EXPECT_NEAR(CoordDistance(Ahead(20), Position()), 100.0f, 3.0f);
}

TEST_F(MoverHandOffTest, NewPointsGoToTheAlternativeMoverEvenBeforeAnyClassicWalk) {
  ASSERT_TRUE(StartKind(0, {Ahead(0), Ahead(5000)}));
  const orvessa::MapBiologyData::Path serverPath = ServerPath({Ahead(0), Ahead(0, 5000)});
  // No classic walk recorded a transform: the object's own position goes to the restart.
  mover_->UpdateMovePoints(&serverPath, {Ahead(0), Ahead(0, 5000)}, engine::Vector3());
  mover_->UpdateMovePoints(nullptr, {Ahead(0), Ahead(0, 5000)}, engine::Vector3());
  EXPECT_FALSE(mover_->IsMove) << "the classic walk stays idle";
  ASSERT_TRUE(mover_->Points.has_value());
  EXPECT_TRUE(mover_->Points->empty());
}

TEST_F(MoverHandOffTest, SmoothMovesGoToTheAlternativeMoverAsMarchPaths) {
  std::vector<bool> results;
  mover_->SmoothMove(Ahead(1000), 100.0f, nullptr, [&results](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(mover_->START_FLAG_NEW);
  EXPECT_FALSE(mover_->IsSmoothMove) << "the classic walk did not start";
  EXPECT_TRUE(results.empty());
}

// The relays report the alternative mover's walk through the mover's handlers. They need the
// alternative mover's own walking; where it does not walk yet, the test is skipped.
TEST_F(MoverHandOffTest, TheRelaysReportTheAlternativeWalkThroughTheHandlers) {
  const Points points{Ahead(0), Ahead(300), Ahead(300, 300)};
  ASSERT_TRUE(StartKind(0, points));
  MapBiologyMoveHelper* helper = mover_->mapBiologyMoveHelper.Get();
  ASSERT_NE(helper, nullptr);
  if (!helper->GetMoveState()) GTEST_SKIP() << "the alternative mover does not walk here";

  Frames(400);
  const std::vector<std::string> story = heard_.Story();
  ASSERT_GE(story.size(), 3U);
  EXPECT_EQ(story[0], "e0") << "a next point: the end handler with false first";
  EXPECT_EQ(story[1], "s");
  EXPECT_EQ(heard_.StartPoints().front(), points[1]);
  EXPECT_EQ(story.back(), "e1") << "the end of the walk";
  EXPECT_FALSE(helper->GetMoveState());
  ASSERT_FALSE(heard_.calls.empty());
  const HandlerLog::Call* lastMove = nullptr;
  for (const HandlerLog::Call& call : heard_.calls) {
    if (call.kind == 'm') lastMove = &call;
  }
  ASSERT_NE(lastMove, nullptr) << "every step reports the drawn position";
  EXPECT_EQ(lastMove->point, Position());
  EXPECT_LE(engine::Vector3::Distance(Position(), points[2]), 1.0f);
}

TEST_F(MoverHandOffTest, ADestroyedMoverHearsNothingMoreFromTheAlternativeMover) {
  ASSERT_TRUE(StartKind(0, {Ahead(0), Ahead(3000)}));
  Frames(5);
  engine::DestroyImmediate(mover_);
  mover_ = nullptr;
  const size_t heardBefore = heard_.calls.size();
  Frames(100);
  EXPECT_EQ(heard_.calls.size(), heardBefore);
  EXPECT_EQ(Helpers(), 1) << "the alternative mover stays on the object";
}

}  // namespace
}  // namespace mover_test
