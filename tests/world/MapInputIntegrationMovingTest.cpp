// Moving mode as the scripts and the finger drive it: the scripts open it for a new city site and
// show its circle from the real tip template, the finger drags the site through the scene input
// dispatcher and the scene object dragger, the scripts read the verdict and hear the site's moves,
// the probe on the circle's template answers from the physics steps, and Close ends it all.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "marches/TroopsItem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "world/MapBuildingMover.h"
#include "world/MapInputIntegrationFixture.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"

namespace {

using engine::Vector3;
using orvessa::MapBuildingMover;
using orvessa::World;
using Lines = std::vector<std::string>;

// The other city 7 at (984, 990); the element 20 at (1008, 996) with a moving-box range of 3
// units around itself; the scripts' site 500 opened at (1000, 990)
// with the tip circle "Ring" (city size, 12 units) and the other objects' tips "Dot". The site's
// script table notes its moves in `moves`.
class MapInputIntegrationMovingTest : public map_input_test::MapInputIntegrationFixture {
 protected:
  static constexpr int64_t kSite = 500;

  MapInputIntegrationMovingTest() {
    AddCityAt(7, 984, 990, "city 7");
    const std::string x = std::to_string(Coord(1008));
    const std::string z = std::to_string(Coord(996));
    AddElementAt(20, 1008, 996, "range 20", "lMovingBoxRange = {" + x + ", " + z + ", 500}");
    Run(R"(
      moves = {}
      site = {_id = 500, _data = {info = {x = )" +
        std::to_string(Coord(1000)) + ", y = " + std::to_string(Coord(990)) + R"(}},
              OnCityMoving = function(self, x, y) moves[#moves + 1] = x .. "," .. y end}
      World.EnableMovingMode(true, site, 1)
      World.ShowMovingTipCircle(true, {prefab = 'Ring', tipPrefab = 'Dot', elemSizeType = 1})
    )");
    EXPECT_TRUE(StepUntil([&] { return Circle() && Site() && Site()->GetMainObject(); }));
    Take("moves");
  }

  static std::shared_ptr<orvessa::ProceduralCity> Site() {
    return World::MapMover()->MovingElement();
  }
  engine::SceneObject* Circle() const {
    const auto circle = world_->GetCreatureByID(MapBuildingMover::MovingTipKey, kSite);
    return circle ? circle->MainObject() : nullptr;
  }
  // A finger drag from where the site stands now to `to`.
  void DragSiteTo(const Vector3& to) {
    const Vector3 from = World::MapMover()->MovingElementPos();
    DragFromTo({from.x, 0.5f, from.z}, to, 30);
  }
  bool Verdict() { return Run("return World.GetMovingElemCheckResult()").at(0).AsBool(); }
};

// The site follows the finger; the scripts hear its moves and read whether the spot is free, and
// the range element hears "Refresh" as the site enters and leaves its range.
TEST_F(MapInputIntegrationMovingTest, TheFingerDragsTheSiteAndTheScriptsReadTheVerdict) {
  ASSERT_TRUE(packed_);
  EXPECT_TRUE(dispatcher_->EnableMutilCast()) << "the dragger asks for the finger's hit list";
  struct Case {
    const char* what;
    Vector3 to;
    bool free;
    Lines refreshed;
  };
  const Case cases[] = {
      {"free ground", {1003, 0, 986}, true, {}},
      {"into the range element's box", {1008, 0, 996}, true, {"range 20"}},
      {"over the other city", {986, 0, 990}, false, {"range 20"}},
      {"free ground again", {1000, 0, 984}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DragSiteTo(c.to);
    const Vector3 at = World::MapMover()->MovingElementPos();
    // Within a unit: the finger took the site a little off its centre.
    EXPECT_NEAR(at.x, c.to.x, 1.0f);
    EXPECT_NEAR(at.z, c.to.z, 1.0f);
    EXPECT_FALSE(Take("moves").empty());
    EXPECT_EQ(Verdict(), c.free);
    EXPECT_EQ(Take("refreshed"), c.refreshed);
  }
  EXPECT_FALSE(dispatcher_->FrezonCamera()) << "the drag's camera freeze ends with it";
}

// A march walking past the site while moving mode is open: its circle (a march counts as a
// monster, 6 units) follows its every step, and each drag step judges the site against where the
// march is then: free away from it, taken while its circle overlaps the site's, free again once
// it has walked on. The march walks west along z = 986 at 5 units a second.
TEST_F(MapInputIntegrationMovingTest, AMarchWalkingPastTheSiteTurnsTheVerdictAsItComesAndGoes) {
  ASSERT_TRUE(packed_);
  AddMarchManager();
  const std::string z = std::to_string(Coord(986));
  const auto march = AddMarchAt(
      40, 1008, 986,
      "{speed = 833, startTime = now, path = {postions = {{x = " + std::to_string(Coord(1008)) +
          ", y = " + z + "}, {x = " + std::to_string(Coord(950)) + ", y = " + z + "}}}}");
  ASSERT_NE(march, nullptr);
  const auto marchAt = [&] { return march->ItemObj()->GetTransform()->Position(); };
  const auto circleOfMarch = [&]() -> std::shared_ptr<orvessa::ProceduralCreature> {
    std::shared_ptr<orvessa::ProceduralCreature> found;
    world_->ForeachCreature([&](const std::shared_ptr<orvessa::ProceduralCreature>& creature) {
      if (world_registry_test::CreaturePeek::Scale(*creature) == World::MonsterSize) {
        found = creature;
      }
    });
    return found;
  };
  struct Case {
    const char* what;
    float marchBelowX;  // steps until the march has walked west of this
    Vector3 siteTo;
    bool free;
  };
  const Case cases[] = {
      {"the site away from the march", 1007, {994, 0, 1000}, true},
      {"the site where the march walks", 1003, {1000, 0, 988}, false},
      {"the march gone past", 982, {1003, 0, 988}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StepUntil([&] { return marchAt().x < c.marchBelowX; }, 400));
    DragSiteTo(c.siteTo);
    EXPECT_EQ(Verdict(), c.free);
    const auto circle = circleOfMarch();
    ASSERT_NE(circle, nullptr) << "the drag step gives the march in view its circle";
    EXPECT_EQ(world_registry_test::CreaturePeek::Color(*circle),
              c.free ? engine::Color::White() : engine::Color::Red());
    // The circle stands where the march stands, frame after frame.
    for (int frame = 0; frame < 5; ++frame) {
      Step();
      ASSERT_NE(circle->MainObject(), nullptr);
      const Vector3 at = circle->MainObject()->GetTransform()->Position();
      EXPECT_NEAR(at.x, marchAt().x, 0.01f);
      EXPECT_NEAR(at.z, marchAt().z, 0.01f);
    }
  }
  EXPECT_TRUE(Take("refreshed").empty()) << "a march is no range element";
}

// The probe on the circle's template: nothing under it answers nil after its physics steps; the
// body of the element under the circle answers with that body.
TEST_F(MapInputIntegrationMovingTest, TheProbeOnTheCircleAnswersTheScripts) {
  ASSERT_TRUE(packed_);
  Run(R"(
    probed = {}
    function probe() World.MovingColliderCheck(function(o) probed[#probed + 1] = o and o.Name or "nil" end) end
    probe()
  )");
  EXPECT_TRUE(StepUntil([&] { return Run("return #probed").at(0).AsInteger() > 0; }, 10));
  EXPECT_EQ(Take("probed"), Lines{"nil"});

  DragSiteTo({1008, 0, 996});
  Run("probe()");
  EXPECT_TRUE(StepUntil([&] { return Run("return #probed").at(0).AsInteger() > 0; }, 10));
  EXPECT_EQ(Take("probed"), Lines{"Body"});
}

// Closing: the site's objects go, the dragger lets go, and a later drag over the same spot moves
// no site.
TEST_F(MapInputIntegrationMovingTest, CloseEndsTheDragsAndTakesTheSiteDown) {
  ASSERT_TRUE(packed_);
  const engine::Ref<engine::SceneObject> siteObject(Site()->GetMainObject());
  const Vector3 at = World::MapMover()->MovingElementPos();
  Run("World.ShowMovingTipCircle(false) World.EnableMovingMode(false, nil)");
  StepFrames(3);
  EXPECT_FALSE(siteObject);
  EXPECT_FALSE(dispatcher_->EnableMutilCast());
  EXPECT_EQ(Run("return World.MapMover.MovingElementPos.y").at(0).AsNumber(),
            MapBuildingMover::InvalidYValue);
  DragFromTo({at.x, 0.5f, at.z}, {1003, 0, 986}, 30);
  EXPECT_TRUE(Take("moves").empty());
  EXPECT_FALSE(Run("return World.EnableDragMover").at(0).AsBool());
}

}  // namespace
