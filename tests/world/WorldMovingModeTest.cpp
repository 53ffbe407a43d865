#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/CameraMoveXY.h"
#include "marches/IUnitMovingHandler.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "world/MapBuildingMover.h"
#include "world/ProceduralCity.h"
#include "world/WorldRegistryFixture.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralDict.h"
#include "world/objects/ProceduralGroup.h"

namespace orvessa {

// Registers a march with the manager as its creation would.
struct TroopsMgrSettingsAccess {
  static void Register(TroopsMgr& manager, int64_t id, std::shared_ptr<TroopsItem> march) {
    manager.m_troopsItemDict[id] = std::move(march);
  }
};

}  // namespace orvessa

namespace {

using engine::Color;
using orvessa::MapBuildingMover;
using orvessa::ProceduralCreature;
using orvessa::World;
using world_registry_test::CreaturePeek;
using world_registry_test::ElementPeek;

// A march standing at a world position, without looks.
class StandingMarch : public orvessa::TroopsItem {
 public:
  StandingMarch(int64_t id, const engine::Vector3& at) {
    _id = id;
    ElementType = orvessa::ElementTagType::Troop;
    SetUnitType(orvessa::UnitType::Troop);
    SetPos(at);
  }
};

// A march that walks by hand: its listeners hear each step as a path walk tells them.
class WalkingMarch : public StandingMarch {
 public:
  using StandingMarch::StandingMarch;
  void StepTo(const engine::Vector3& point) {
    for (size_t i = 0; i < movingHandlers.size(); ++i) {
      const std::shared_ptr<orvessa::IUnitMovingHandler> listener = movingHandlers[i];
      if (listener) listener->OnAgentMoving(point);
    }
    const orvessa::MapCoord coord = World::Pos2Coord(point);
    SetPos(coord.x, coord.y);
  }
  size_t Listeners() const { return movingHandlers.size(); }
};

// Moving mode in the registry's world scene (view on ground tile (5, 5), whose centre is map
// coordinates (165000, 165000), world (990, 990)), the view widened. The moved object's circle is a
// monster's (6 units), the other objects' circles are little elements of 4 units, so that the
// circles overlap below 5 units between centres. Map cells are 1000 coordinate units (6 world
// units); 834 units are 5.004 world units.
class WorldMovingModeTest : public world_registry_test::WorldRegistryFixture {
 protected:
  static constexpr int kMovedId = 500;

  WorldMovingModeTest() {
    World::ElementSizeLittle = 4.0f;
    // A wider view (about 80 by 50 units), tile (5, 5) streamed in and the camera's test
    // rectangle made, as streaming does when the view settles.
    orvessa::CameraManager::ChangeCameraDistance(100.0f);
    StepFrames(30);
    world_->GenerateTile(5, 5, false);
    orvessa::CameraManager::Instance()->MakeCameraTestRect(0.0f);
    Run(R"(
      refreshed = {}
      function element(id)
        return {Refresh = function(self) refreshed[#refreshed + 1] = id end}
      end
      function movingParams(x, y, extra)
        local t = {_id = 500, _data = {info = {x = x, y = y}}}
        for k, v in pairs(extra or {}) do t[k] = v end
        return t
      end
      circleParams = {prefab = 'Ring', tipPrefab = 'Ring', elemSizeType = 3}
    )");
  }
  ~WorldMovingModeTest() override {
    World::ElementSizeLittle = 9.0f;
    World::SetHotCityID(0);
  }

  // A little element at map coordinates, with extra parameter fields.
  void AddElement(int64_t id, int x, int y, const std::string& extra = "") {
    World::AddElement(id, Params(x, y, "lSizeType = 4" + (extra.empty() ? "" : ", " + extra)),
                      Table("return element(" + std::to_string(id) + ")"));
    StepFrames(2);
  }
  // Opens moving mode with the moved object at map coordinates and shows its circle.
  void OpenAt(int x, int y, const std::string& extra = "") {
    Run("World.EnableMovingMode(true, movingParams(" + std::to_string(x) + ", " +
        std::to_string(y) + (extra.empty() ? "" : ", " + extra) +
        "), 1) World.ShowMovingTipCircle(true, circleParams)");
  }
  bool Verdict() { return Run("return World.GetMovingElemCheckResult()").at(0).AsBool(); }
  std::shared_ptr<orvessa::ProceduralDict> Circles() {
    return world_->GetCreatureGroup(MapBuildingMover::MovingTipKey, false);
  }
  std::shared_ptr<ProceduralCreature> MovedCircle() {
    return world_->GetCreatureByID(MapBuildingMover::MovingTipKey, kMovedId);
  }
  // The circles drawn around other objects.
  std::vector<std::shared_ptr<ProceduralCreature>> OtherCircles() {
    std::vector<std::shared_ptr<ProceduralCreature>> others;
    if (const auto dict = Circles()) {
      for (const auto& [id, member] : dict->Children()) {
        if (id != kMovedId) others.push_back(std::dynamic_pointer_cast<ProceduralCreature>(member));
      }
    }
    return others;
  }
  std::vector<int64_t> Refreshed() {
    std::vector<int64_t> ids;
    for (const lua::Value& v : Run("local r = refreshed refreshed = {} return table.unpack(r)")) {
      ids.push_back(v.AsInteger());
    }
    return ids;
  }
};

// Circles of diameters 6 and 4 overlap below 5 units; at 5 units or more they are apart unless
// both stand in one map cell within GridCheckMinDistacne.
TEST_F(WorldMovingModeTest, CirclesOverlapBelowHalfTheirDiametersOrInOneCell) {
  struct Case {
    const char* what;
    int movedX;
    bool red;
  };
  const Case cases[] = {
      {"4.9 apart", kTileFive + 816, true},
      {"5.0 apart in the next cell", kTileFive - 834, false},
      {"5.0 apart in the same cell", kTileFive + 834, true},
  };
  AddElement(11, kTileFive, kTileFive);
  for (const Case& c : cases) {
    OpenAt(c.movedX, kTileFive);
    ASSERT_EQ(OtherCircles().size(), 1u) << c.what;
    const auto other = OtherCircles().front();
    EXPECT_FLOAT_EQ(CreaturePeek::Scale(*other), 4.0f);
    EXPECT_FLOAT_EQ(CreaturePeek::Scale(*MovedCircle()), 6.0f);
    EXPECT_EQ(CreaturePeek::Color(*other), c.red ? Color::Red() : Color::White()) << c.what;
    EXPECT_EQ(CreaturePeek::Color(*MovedCircle()), c.red ? Color::Red() : Color::Green()) << c.what;
    EXPECT_EQ(Verdict(), !c.red) << c.what;
    Run("World.ShowMovingTipCircle(false) World.EnableMovingMode(false, nil)");
    EXPECT_TRUE(Circles()->Children().empty());
  }
}

// The own city stays out of the test unless the scripts say "_ignoreMyCity" false.
TEST_F(WorldMovingModeTest, TheOwnCityIsIgnoredByDefault) {
  World::AddCity(7, Params(kTileFive, kTileFive), Table("return {}"));
  World::SetHotCityID(7);
  StepFrames(2);
  OpenAt(kTileFive, kTileFive);
  EXPECT_TRUE(Verdict());
  EXPECT_TRUE(OtherCircles().empty());
  Run("World.ShowMovingTipCircle(false) World.EnableMovingMode(false, nil)");
  OpenAt(kTileFive, kTileFive, "{_ignoreMyCity = false}");
  EXPECT_FALSE(Verdict());
  ASSERT_EQ(OtherCircles().size(), 1u);
  EXPECT_EQ(CreaturePeek::Color(*OtherCircles().front()), Color::Red());
}

// An element with a moving-box range is told once when the circle enters the range and once when
// it leaves; it gets no circle of its own.
TEST_F(WorldMovingModeTest, AMovingBoxRangeHearsRefreshOnEnteringAndLeaving) {
  const int r = 3000;
  AddElement(21, kTileFive, kTileFive,
             "lMovingBoxRange = {" + std::to_string(kTileFive) + ", " + std::to_string(kTileFive) +
                 ", " + std::to_string(r) + "}");
  OpenAt(kTileFive - 2 * r, kTileFive);
  EXPECT_TRUE(Refreshed().empty());
  const auto mover = World::MapMover();
  const auto drag = [&](int x) {
    mover->UpdateElement(World::Coord2Pos(x, kTileFive));
    mover->UpdateMovingTip(*world_);
  };
  drag(kTileFive - r);  // the range's lower edge is inside
  EXPECT_EQ(Refreshed(), std::vector<int64_t>{21});
  EXPECT_TRUE(World::HasElementFlag(21, static_cast<int32_t>(orvessa::ElementFlag::MovingStateIn)));
  drag(kTileFive);
  EXPECT_TRUE(Refreshed().empty());
  drag(kTileFive + r);  // the upper edge is outside
  EXPECT_EQ(Refreshed(), std::vector<int64_t>{21});
  EXPECT_FALSE(
      World::HasElementFlag(21, static_cast<int32_t>(orvessa::ElementFlag::MovingStateIn)));
  EXPECT_TRUE(OtherCircles().empty());
  EXPECT_TRUE(Verdict());
}

// The scripts force the moved circle red with exactly "red"; the verdict stays what the test
// found.
TEST_F(WorldMovingModeTest, OnlyRedForcesTheTipRedAndTheVerdictStays) {
  OpenAt(kTileFive, kTileFive);
  struct Case {
    const char* color;
    Color want;
  };
  const Case cases[] = {{"red", Color::Red()}, {"Red", Color::Green()}, {"", Color::Green()}};
  for (const Case& c : cases) {
    Run(std::string("World.UpdateMovingTip({color = '") + c.color + "'})");
    EXPECT_EQ(CreaturePeek::Color(*MovedCircle()), c.want) << c.color;
    EXPECT_TRUE(Verdict()) << c.color;
  }
  Run("World.MapMover:SetTipRed(true)");
  EXPECT_EQ(CreaturePeek::Color(*MovedCircle()), Color::Red());
  EXPECT_TRUE(Verdict());
  Run("World.UpdateMovingTip(nil)");  // nothing
  EXPECT_EQ(CreaturePeek::Color(*MovedCircle()), Color::Red());
}

// A city, an element and a march that share one id each get a circle of their own.
TEST_F(WorldMovingModeTest, ObjectsSharingAnIdGetACircleEach) {
  World::AddCity(31, Params(kTileFive + 1500, kTileFive), Table("return {}"));
  AddElement(31, kTileFive, kTileFive + 1500);
  auto* marches = engine::SceneObject::Create("Marches")->AddComponent<orvessa::TroopsMgr>();
  const auto march = std::make_shared<StandingMarch>(31, World::Coord2Pos(kTileFive, kTileFive));
  orvessa::TroopsMgrSettingsAccess::Register(*marches, 31, march);
  StepFrames(2);
  OpenAt(kTileFive + 400, kTileFive);
  const auto others = OtherCircles();
  ASSERT_EQ(others.size(), 3u);
  std::vector<float> scales;
  scales.reserve(others.size());
  for (const auto& circle : others) scales.push_back(CreaturePeek::Scale(*circle));
  // City 12, little element 4, a march as a monster 6.
  std::sort(scales.begin(), scales.end());
  EXPECT_EQ(scales, (std::vector<float>{4.0f, 6.0f, 12.0f}));
  EXPECT_FALSE(Verdict());  // the march stands 2.4 units off
  // A moved circle keeps its own number: none of the three took the moved object's place.
  EXPECT_EQ(CreaturePeek::Scale(*MovedCircle()), 6.0f);
}

// The circle of a march follows its steps and the test measures from where it went; a march
// that walks out of the view loses its circle and its listener, and the circles kept after it
// still follow theirs.
TEST_F(WorldMovingModeTest, MarchCirclesFollowTheirStepsIntoTheTest) {
  AddElement(11, kTileFive, kTileFive + 3000);
  auto* marches = engine::SceneObject::Create("Marches")->AddComponent<orvessa::TroopsMgr>();
  const auto leaving =
      std::make_shared<WalkingMarch>(41, World::Coord2Pos(kTileFive + 1500, kTileFive));
  const auto coming =
      std::make_shared<WalkingMarch>(42, World::Coord2Pos(kTileFive - 1500, kTileFive));
  orvessa::TroopsMgrSettingsAccess::Register(*marches, 41, leaving);
  orvessa::TroopsMgrSettingsAccess::Register(*marches, 42, coming);
  StepFrames(2);
  OpenAt(kTileFive, kTileFive);
  ASSERT_EQ(OtherCircles().size(), 3u);
  EXPECT_TRUE(Verdict());  // the marches stand 9 units off, the element 18
  EXPECT_EQ(leaving->Listeners(), 1u);
  EXPECT_EQ(coming->Listeners(), 1u);
  const auto mover = World::MapMover();

  // The first march walks out of the view: its circle goes at the next test.
  leaving->StepTo(World::Coord2Pos(kTileFive + 40000, kTileFive));
  mover->UpdateMovingTip(*world_);
  EXPECT_EQ(OtherCircles().size(), 2u);
  EXPECT_EQ(leaving->Listeners(), 0u);
  EXPECT_TRUE(Verdict());

  // The second walks to 3 units off the moved object: its circle is there and red.
  const engine::Vector3 near = World::Coord2Pos(kTileFive - 500, kTileFive);
  coming->StepTo(near);
  mover->UpdateMovingTip(*world_);
  EXPECT_FALSE(Verdict());
  std::shared_ptr<ProceduralCreature> followed;
  for (const auto& circle : OtherCircles()) {
    if (ElementPeek::X(*circle) == kTileFive - 500) followed = circle;
  }
  ASSERT_NE(followed, nullptr);
  EXPECT_EQ(CreaturePeek::Color(*followed), Color::Red());
  // And back out of reach: white again.
  coming->StepTo(World::Coord2Pos(kTileFive - 1500, kTileFive));
  mover->UpdateMovingTip(*world_);
  EXPECT_TRUE(Verdict());
  EXPECT_EQ(CreaturePeek::Color(*followed), Color::White());

  // Switched off, the circles leave the march's list; its later steps reach no circle.
  Run("World.ShowMovingTipCircle(false)");
  EXPECT_EQ(coming->Listeners(), 0u);
  coming->StepTo(near);
  EXPECT_EQ(ElementPeek::X(*followed), kTileFive - 1500);
}

// A circle the view left goes at the next test, once the camera's rectangle is made anew; while
// the view stays, the circles stay.
TEST_F(WorldMovingModeTest, CirclesGoWhenTheViewLeavesThem) {
  AddElement(11, kTileFive, kTileFive + 3000);
  OpenAt(kTileFive, kTileFive);
  ASSERT_EQ(OtherCircles().size(), 1u);
  const auto mover = World::MapMover();
  mover->UpdateMovingTip(*world_);
  EXPECT_EQ(OtherCircles().size(), 1u);
  // The view moves 60 units off (the element stands 18 units from the old centre).
  auto* camera = orvessa::CameraManager::Instance();
  camera->MoveController()->SetIdealPos(World::Coord2Pos(kTileFive - 10000, kTileFive), false);
  StepFrames(10);
  camera->MakeCameraTestRect(0.0f);
  mover->UpdateMovingTip(*world_);
  EXPECT_TRUE(OtherCircles().empty());
}

// Without a moved object the position reads at height -9999, nothing drags, and the test keeps
// the verdict false.
TEST_F(WorldMovingModeTest, WithoutAMovedObject) {
  const auto seen = Run(R"(
    local m = World.MapMover
    m:UpdateMovingTip(World.Instance)
    return m.MovingElementPos.y, World.EnableDragMover, World.GetMovingElemCheckResult(),
           MapBuildingMover.InvalidYValue, MapBuildingMover.MovingBorder.w
  )");
  EXPECT_FLOAT_EQ(static_cast<float>(seen.at(0).AsNumber()), -9999.0f);
  EXPECT_FALSE(seen.at(1).AsBool());
  EXPECT_FALSE(seen.at(2).AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(seen.at(3).AsNumber()), -9999.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(seen.at(4).AsNumber()), 16.0f);
}

// Opening reads the scripts' table: the id, the level-1 looks, the log line; closing takes the
// moved object down. The circle follows the moved object; the help box snaps to the border grid.
TEST_F(WorldMovingModeTest, OpeningAndClosingFollowTheScriptsTable) {
  Run(R"(World.EnableMovingMode(true, movingParams(165000, 165000), 1)
         World.ShowMovingTipCircle(true, {prefab = 'Ring', helpBox = 'Box', helpBoxSize = 2}))");
  const auto moved = World::MapMover()->MovingElement();
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->SortOrder, 1);
  EXPECT_EQ(ElementPeek::X(*moved), 165000);
  EXPECT_EQ(World::GetCityByID(kMovedId), nullptr);
  EXPECT_EQ(TakeLogged(), std::vector<std::string>{"-- EnableMovingMode 500"});
  const auto box = world_->GetCreatureByID(MapBuildingMover::BorderTipKey, kMovedId - 1);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(ElementPeek::X(*box), 165000);
  EXPECT_FLOAT_EQ(CreaturePeek::Scale(*box), 2.0f);
  // A city circle by default.
  EXPECT_FLOAT_EQ(CreaturePeek::Scale(*MovedCircle()), World::CitySize);

  World::MapMover()->UpdateElement(World::Coord2Pos(166400, 167700));
  World::MapMover()->UpdateMovingTip(*world_);
  EXPECT_NE(ElementPeek::X(*moved), 165000);
  EXPECT_EQ(ElementPeek::X(*MovedCircle()), ElementPeek::X(*moved));
  EXPECT_EQ(ElementPeek::Z(*MovedCircle()), ElementPeek::Z(*moved));
  EXPECT_EQ(ElementPeek::X(*box), 165000);
  EXPECT_EQ(ElementPeek::Z(*box), 165000);

  Run("World.EnableMovingMode(false, nil)");
  EXPECT_EQ(World::MapMover()->MovingElement(), nullptr);
  EXPECT_TRUE(moved->IsReleased());
  // The circles outlive Close until the scripts switch them off.
  EXPECT_NE(MovedCircle(), nullptr);
  Run("World.ShowMovingTipCircle(false)");
  EXPECT_TRUE(world_->GetCreatureGroup(MapBuildingMover::BorderTipKey, false)->Children().empty());
  EXPECT_EQ(MovedCircle(), nullptr);
}

// A clearing of the world takes the circles down and pools them: the mover forgets them and
// touches none of the pool's next creatures.
TEST_F(WorldMovingModeTest, AClearedWorldLeavesNoCircleBehind) {
  AddElement(11, kTileFive, kTileFive);
  OpenAt(kTileFive + 400, kTileFive);
  ASSERT_EQ(OtherCircles().size(), 1u);
  world_->ClearAll(false);
  // The pool hands the old circles out again.
  const int64_t effect = World::PlayEffect("Ring", kTileFive, kTileFive, 0.0f, 1.0f, false);
  const auto effectCreature = world_->GetCreatureByID(World::EffectTipKey, effect);
  ASSERT_NE(effectCreature, nullptr);
  const Color before = CreaturePeek::Color(*effectCreature);
  World::MapMover()->UpdateMovingTip(*world_);
  EXPECT_EQ(CreaturePeek::Color(*effectCreature), before);
  EXPECT_FALSE(World::EnableDragMover());
  EXPECT_FALSE(Verdict());
}

// However the world takes the moved object's circle down, the next test forgets it (and stops
// there); a circle the world still holds is kept from test to test.
TEST_F(WorldMovingModeTest, TheNextTestForgetsACircleTheWorldTookDown) {
  struct Case {
    const char* what;
    // Takes it down, given the number of an effect shown as well.
    std::function<void(World&, int64_t)> takeDown;
  };
  const Case cases[] = {
      {"the group", [](World& w, int64_t) { w.RemoveCreature(MapBuildingMover::MovingTipKey); }},
      {"by group and id",
       [](World& w, int64_t) { w.RemoveCreatureByID(MapBuildingMover::MovingTipKey, kMovedId); }},
      {"by id alone", [](World& w, int64_t) { w.RemoveCreatureSimple(kMovedId); }},
      {"another creature first, then the moved circle",
       [](World& w, int64_t effect) {
         w.RemoveCreatureByID(World::EffectTipKey, effect);
         w.MapMover()->UpdateMovingTip(w);
         w.RemoveCreatureByID(MapBuildingMover::MovingTipKey, kMovedId);
       }},
  };
  AddElement(11, kTileFive, kTileFive);
  for (const Case& c : cases) {
    OpenAt(kTileFive + 400, kTileFive);
    const int64_t effect = World::PlayEffect("Ring", kTileFive, kTileFive, 0.0f, 1.0f, false);
    const auto mover = World::MapMover();
    mover->UpdateMovingTip(*world_);
    ASSERT_TRUE(World::EnableDragMover()) << c.what;
    c.takeDown(*world_, effect);
    mover->UpdateMovingTip(*world_);
    EXPECT_FALSE(World::EnableDragMover()) << c.what;
    EXPECT_FALSE(Verdict()) << c.what;
    Run("World.ShowMovingTipCircle(false) World.EnableMovingMode(false, nil)");
  }
  // Reopened under another id, the circle standing under the old id is not the moved one's.
  OpenAt(kTileFive + 400, kTileFive);
  Run("World.EnableMovingMode(true, movingParams(165400, 165000, {_id = 501}), 1)");
  World::MapMover()->UpdateMovingTip(*world_);
  EXPECT_FALSE(World::EnableDragMover());
}

// The late tick refreshes the tip once asked, only while dragging; the drag-follow step brings a
// moved object that the view left back inside the view's inner band.
TEST_F(WorldMovingModeTest, LateTickAndViewFollowRefreshTheTip) {
  AddElement(11, kTileFive, kTileFive);
  OpenAt(kTileFive - 3000, kTileFive);
  EXPECT_TRUE(Verdict());
  const auto mover = World::MapMover();
  mover->UpdateElement(World::Coord2Pos(kTileFive + 400, kTileFive));
  Step();
  EXPECT_TRUE(Verdict());  // not asked
  world_->UpdateMovingTip();
  Step();
  EXPECT_FALSE(Verdict());
  EXPECT_FALSE(orvessa::WorldAccess::NeedUpdateMover());

  mover->UpdateElement(engine::Vector3(5000.0f, 0.0f, 5000.0f));
  World::UpdateViewPosition();
  const engine::Vector3 inner = mover->MovingElementPos();
  EXPECT_LT(inner.x, 1010.0f);
  EXPECT_GT(inner.x, 970.0f);
  EXPECT_LT(inner.z, 1010.0f);
  // Inside now: the next update leaves it where it is.
  World::UpdateViewPosition();
  EXPECT_EQ(mover->MovingElementPos(), inner);

  // Without circles the request is dropped in the late tick.
  Run("World.ShowMovingTipCircle(false)");
  world_->UpdateMovingTip();
  Step();
  EXPECT_FALSE(orvessa::WorldAccess::NeedUpdateMover());
}

}  // namespace

namespace {

// The probe from the scripts: without a function an error line and no probe; without a circle
// the answer is nil at once.
TEST_F(WorldMovingModeTest, TheScriptsProbeAnswersNilWithoutACircle) {
  log_.Clear();
  Run("World.MovingColliderCheck(nil)");
  EXPECT_TRUE(log_.Contains("Not found endCall in MovingColliderCheck."));
  const auto seen = Run(R"(
    local answers = 0
    World.MovingColliderCheck(function(o) answers = answers + 1 touched = o end)
    return answers, touched == nil
  )");
  EXPECT_EQ(seen.at(0).AsInteger(), 1);
  EXPECT_TRUE(seen.at(1).AsBool());
}

}  // namespace
