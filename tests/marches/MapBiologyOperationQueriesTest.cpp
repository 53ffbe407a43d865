// What the mover answers about the rest of its walk, re-anchoring on the path, and the box
// collider of the object, from the template fields to a replaced mover.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "marches/MapBiologyOperationFixture.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/physics/BoxCollider.h"

namespace mover_test {
namespace {

using orvessa::MapBiologyOperation;
using orvessa::TroopsMgr;
using Points = std::vector<engine::Vector3>;

// Starts a walk on the fixture's mover, or builds a unit from template text, and then reads back
// what the mover reports or does to the collider. The walk tests depend on the current index and
// on where the object stands, so they compare answers before any frame has moved it. The collider
// tests set TroopsMgr::BOX_SIZE_ARMY before they build a unit, because the mover reads it when
// enabled. That value is static and shared by later units in the same test.
class MoverQueriesTest : public MoverFixture {
 protected:
  static engine::Vector3 Ahead(int32_t dx, int32_t dy = 0) {
    return At(kOriginX + dx, kOriginY + dy);
  }
  // A template "Unit" with a box collider of size 3 (unless `withCollider` is false) and a
  // mover with the given template fields.
  engine::SceneObject* MakeUnit(const std::string& moverFields, bool withCollider = true) {
    // The trailing comma belongs to the collider text, so leaving the collider out still yields a
    // valid component list with the mover alone.
    const std::string collider =
        withCollider ? R"({"type": "BoxCollider", "fields": {"size": [3, 1, 3]}}, )" : "";
    return camera_test::InstantiateText(
        "Unit", R"({"format": 1, "root": {"name": "Unit", "components": [)" + collider +
                    R"({"type": "MapBiologyOperation", "fields": {)" + moverFields + "}}]}}");
  }
  // Dereferences the collider without a check, so it may only be called for units built with one.
  static engine::Vector3 SizeOf(const engine::SceneObject* unit) {
    return unit->GetComponent<engine::BoxCollider>()->Size();
  }
};

TEST_F(MoverQueriesTest, TheRestOfTheWalkFollowsTheIndexAndTheLastOccurrenceOfTheReferencePoint) {
  const Points path{Ahead(0), Ahead(1000), Ahead(2000), Ahead(3000), Ahead(4000)};
  ASSERT_TRUE(Walk(path, 100.0f));
  // No frame runs in this test, so the object stays here and each expected list can begin with
  // this same point.
  const engine::Vector3 here = walker_->GetTransform()->LocalPosition();
  // Index 1: the reference is point 0.
  EXPECT_EQ(mover_->GetCurrMovePoints(), (Points{here, path[2], path[3], path[4]}));
  // This list holds the points after the last occurrence of the reference, so point 1, the current
  // target, is included. GetCurrMovePoints starts after the index and leaves the target out.
  EXPECT_EQ(mover_->GetResiduePoints(), (Points{here, path[1], path[2], path[3], path[4]}));
  EXPECT_EQ(mover_->GetNextMovePoint(), path[1]);

  // Re-anchored on segment 2: index 3, the reference is point 1; the object stays.
  mover_->UpdateByPosition(Ahead(2500));
  // Only the walk state jumps to the given position. The object itself moves later, as frames are
  // stepped.
  EXPECT_EQ(Position(), here);
  EXPECT_EQ(MapBiologyOperationAccess::CurrIndex(*mover_), 3);
  EXPECT_EQ(mover_->GetNextMovePoint(), path[3]);
  // With index 3 the target path[3] is left out and only path[4] follows it. The residue below
  // starts after reference point 1, so it still holds path[2] and path[3].
  EXPECT_EQ(mover_->GetCurrMovePoints(), (Points{here, path[4]}));
  EXPECT_EQ(mover_->GetResiduePoints(), (Points{here, path[2], path[3], path[4]}));

  // A position on no segment changes nothing.
  mover_->UpdateByPosition(Ahead(2500, 500));
  EXPECT_EQ(MapBiologyOperationAccess::CurrIndex(*mover_), 3);

  // A path through its start again: the points after the last occurrence of point 0.
  const Points loop{Ahead(0), Ahead(1000), Ahead(0), Ahead(0, 1000)};
  ASSERT_TRUE(Walk(loop, 100.0f));
  // Point 0 occurs at indexes 0 and 2. Counting from the later one leaves only loop[3], whereas
  // the first would also give back loop[1] and loop[2].
  EXPECT_EQ(mover_->GetResiduePoints(), (Points{here, loop[3]}));

  mover_->Clear();
  // Without a path the residue is an empty optional rather than an empty list, while
  // GetCurrMovePoints still answers with the object's own position. Callers have to handle the two
  // differently.
  EXPECT_EQ(mover_->GetResiduePoints(), std::nullopt);
  EXPECT_EQ(mover_->GetCurrMovePoints(), Points{here});
}

TEST_F(MoverQueriesTest, AReAnchoredWalkerWalksOnFromTheForcedPosition) {
  ASSERT_TRUE(Walk({Ahead(0), Ahead(1000), Ahead(1000, 2000)}, 100.0f));
  // A scout's corrected position halfway along the second segment: the object is drawn from
  // where it stands toward the walker there.
  mover_->UpdateByPosition(Ahead(1000, 1000));

  // At speed 100 the walker covers 2 units a frame, so 300 frames give 600. That is short of the
  // 1000 left on the segment, so the walk has not ended.
  Frames(300);
  EXPECT_NEAR(CoordDistance(Ahead(1000, 1000), Position()), 600.0f, 60.0f)
      << "the walker went 600 units on from the forced position";
  // The object began 1000 units to the side of this segment. The tight bound on x shows that it
  // has closed that gap, while the distance along the segment is allowed 60 units of lag.
  EXPECT_NEAR(Position().x, Ahead(1000).x, 0.01f);
}

TEST_F(MoverQueriesTest, OnEnableTheBoxColliderTakesTheMarchSizeUnlessTheTemplateKeepsItsOwn) {
  TroopsMgr::BOX_SIZE_ARMY = 9.0f;
  struct Case {
    const char* name;
    std::string fields;
    bool withCollider;
    engine::Vector3 size;
    bool error;
  };
  // The march size sets x and z, and the height becomes 0.5 whatever the template had. A row that
  // keeps the template's box therefore shows height 1.
  const Case cases[] = {
      {"the march size", "", true, {9.0f, 0.5f, 9.0f}, false},
      {"custom collider", R"("isCustomCollider": true)", true, {3.0f, 1.0f, 3.0f}, false},
      {"not sized", R"("isBoxCollider": false)", true, {3.0f, 1.0f, 3.0f}, false},
      {"no collider", "", false, {}, true},
      {"no collider, not sized", R"("isBoxCollider": false)", false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the log per row keeps the error of the "no collider" row from counting against the
    // row after it.
    log_.Clear();
    engine::SceneObject* unit = MakeUnit(c.fields, c.withCollider);
    ASSERT_NE(unit, nullptr);
    auto* mover = unit->GetComponent<MapBiologyOperation>();
    EXPECT_EQ(mover->UpdateTime, 0.02f);
    if (c.withCollider) {
      EXPECT_EQ(SizeOf(unit), c.size);
    }
    EXPECT_EQ(log_.Contains("Error:TroopsOperation get component 'BoxCollider' fail! It's null!"),
              c.error);
    if (c.error) {
      EXPECT_EQ(log_.Errors(),
                std::vector<std::string>{"Error:TroopsOperation get component 'BoxCollider' fail! "
                                         "It's null!"});
    }
  }
}

TEST_F(MoverQueriesTest, ResizingTheColliderSkipsCustomCollidersAndMissingOnes) {
  engine::SceneObject* unit = MakeUnit("");
  auto* mover = unit->GetComponent<MapBiologyOperation>();
  auto* other = Make("Other")->AddComponent<engine::BoxCollider>();

  MapBiologyOperation::ChangeBoxColliderSize(mover, nullptr, 4.0f);
  EXPECT_EQ(SizeOf(unit), engine::Vector3(4.0f, 0.5f, 4.0f)) << "the mover's own";
  MapBiologyOperation::ChangeBoxColliderSize(mover, other, 5.0f);
  EXPECT_EQ(other->Size(), engine::Vector3(5.0f, 0.5f, 5.0f)) << "the given one";
  EXPECT_EQ(SizeOf(unit), engine::Vector3(4.0f, 0.5f, 4.0f));
  MapBiologyOperation::ChangeBoxColliderSize(nullptr, other, 6.0f);
  EXPECT_EQ(other->Size(), engine::Vector3(5.0f, 0.5f, 5.0f)) << "no mover: nothing";
  // The fixture's walker has no box collider and none is given, so the call has to return without
  // touching anything.
  MapBiologyOperation::ChangeBoxColliderSize(mover_, nullptr, 6.0f);  // no collider found
  // The custom flag wins even over a collider passed in explicitly, so other keeps the 5 it got
  // earlier.
  mover->isCustomCollider = true;
  MapBiologyOperation::ChangeBoxColliderSize(mover, other, 7.0f);
  EXPECT_EQ(other->Size(), engine::Vector3(5.0f, 0.5f, 5.0f)) << "a custom collider's mover";

  mover->IsSetCollider(false);
  EXPECT_FALSE(mover->isBoxCollider);
}

TEST_F(MoverQueriesTest, AFreshMoverKeepsTheTemplatesCustomColliderAndItsSize) {
  struct Case {
    const char* name;
    std::string fields;
    engine::Vector3 size;
  };
  TroopsMgr::BOX_SIZE_ARMY = 8.0f;
  const Case cases[] = {
      {"custom: its size again", R"("isCustomCollider": true)", {3.0f, 1.0f, 3.0f}},
      {"plain: the march size", "", {8.0f, 0.5f, 8.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject* unit = MakeUnit(c.fields);
    MapBiologyOperation* fresh = MapBiologyOperation::NewAndCopyProp(unit);
    ASSERT_NE(fresh, nullptr);
    // The old mover must be gone, not just joined by a second one, so pointers to it are invalid
    // after the call.
    EXPECT_EQ(unit->GetComponents<MapBiologyOperation>(), std::vector<MapBiologyOperation*>{fresh});
    // The only non-empty fields text in the table is the one that sets the flag, so non-empty
    // stands for custom here.
    EXPECT_EQ(fresh->isCustomCollider, !c.fields.empty());
    EXPECT_EQ(SizeOf(unit), c.size);
  }

  engine::SceneObject* bare = Make("Bare");
  // With no earlier mover to copy from and no collider, a mover is still added.
  MapBiologyOperation* added = MapBiologyOperation::NewAndCopyProp(bare);
  EXPECT_EQ(bare->GetComponent<MapBiologyOperation>(), added);
  EXPECT_EQ(MapBiologyOperation::NewAndCopyProp(nullptr), nullptr);
}

TEST_F(MoverQueriesTest, TheScoutsMoverWalksAsTheCreaturesOne) {
  engine::SceneObject* scout =
      camera_test::InstantiateText("Scout", R"({"format": 1, "root": {"name": "Scout",
        "components": [{"type": "ScoutOperation", "fields": {"isBoxCollider": false}}]}})");
  ASSERT_NE(scout, nullptr);
  // The lookup by base type finds the ScoutOperation, so code written for the base mover works on
  // scouts unchanged.
  auto* mover = scout->GetComponent<MapBiologyOperation>();
  ASSERT_NE(dynamic_cast<orvessa::ScoutOperation*>(mover), nullptr);
  scout->GetTransform()->SetPosition(Ahead(0));
  // Runs the new mover's start step before the path begins, as the fixture does for its own mover.
  Frame();
  const Points path{Ahead(0), Ahead(5000)};
  ASSERT_TRUE(mover->StartPath(Ahead(0), nullptr, 100.0f, 3, nullptr, nullptr, nullptr, false,
                               &path, path[1]));
  Frames(50);
  EXPECT_NEAR(CoordDistance(Ahead(0), scout->GetTransform()->Position()), 100.0f, 3.0f);
  mover->IsSetCollider(true);
  EXPECT_TRUE(mover->isBoxCollider);
}

}  // namespace
}  // namespace mover_test
