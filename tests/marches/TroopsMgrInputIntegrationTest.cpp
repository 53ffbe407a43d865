// March input on the world scene as a finger gives it: the input driver's touches, the gesture
// library and the scene input dispatcher hand every finger down to the march manager's finger
// action and then to the game's scene script ("OnFingerDown" for a tagged collider,
// "OnFingerDownNothing" for every one), and the tap that follows to the scene script and the
// dispatcher's handlers. The march manager tells the touch control what lay under the finger,
// and hands a tap on a foreign march standing on the own city through to the city's building.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BusEventRecorder.h"
#include "TroopsMgrInputFixture.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/BuildEntity.h"
#include "world/BuildManager.h"
#include "world/MapInputIntegrationFixture.h"

namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// The own city 7 at (990, 990) (its collider tagged as a city by the city) with the building
// manager focused on it and its building 3, whose tile collider lies just below the ground
// around the city (16 x 16); the element 8 at (1004, 990); the march manager of "p1" knowing
// the own city's coordinates. The scene script also notes "nothing" for "OnFingerDownNothing"
// and "up" for "OnFingerUp"; the script events go to `emitted` as "<name>=<value>", but for
// the touch control's finger-up reports.
class TroopsMgrInputIntegrationTest : public map_input_test::MapInputIntegrationFixture {
 protected:
  TroopsMgrInputIntegrationTest() {
    Run(R"(
      emitted = {}
      -- What the touch control reports at every finger up is its own tests' matter.
      local touchControl = {
        ["EVT.CSToLua.OnFingerUpForTroops"] = true, ["EVT.CsToLua.DragScrollScreen"] = true,
        ["CS.EUI.TroopsExpeditionUI.Close"] = true, ["EVT.CSToLua.TroopSelectTargetEnd"] = true,
        ["EVT.CSToLua.CancelMulSelect"] = true, ["EVT.Troops.MultiSelect.Clear"] = true,
        ["EVT.CsToLua.WorldMap.EmptyLongPress.End"] = true, ["EVT.CSToLua.BuildEXTroopsing"] = true,
      }
      Events = {Emit = function(self, name, value)
        if touchControl[name] then return end
        emitted[#emitted + 1] = name .. "=" .. tostring(value)
      end}
    )");
    AddMarchManager();
    AddCityAt(7, 990, 990, "city 7");
    AddElementAt(8, 1004, 990, "element 8");
    Run("TroopsMgr.SetCityCoord({CityCoordX = " + std::to_string(Coord(990)) +
        ", CityCoordY = " + std::to_string(Coord(990)) + ", CityID = 7})");
    engine::SceneObject* building = engine::SceneObject::Create("Building3");
    building->GetTransform()->SetPosition({990, 0, 990});
    building->AddComponent<orvessa::TileCollideItem>()->attchID = 3;
    engine::SceneObject* tile = engine::SceneObject::Create("Collider");
    tile->AddComponent<engine::BoxCollider>()->SetSize({16, 1, 16});
    tile->GetTransform()->SetParent(building->GetTransform(), false);
    tile->GetTransform()->SetLocalPosition({0, -1, 0});
    engine::SceneObject::Create("Buildings")->AddComponent<orvessa::BuildManager>();
    orvessa::BuildManager::SetMyCityId(7);
    orvessa::BuildManager::SetBuildEntity(7, std::make_shared<orvessa::BuildEntity>(3));
    orvessa::BuildManager::Instance()->ShowBuildByCity(7);
    Step();
    Heard();
    Take("scene");
    Take("emitted");
  }

  // The bus events raised for the touch control since the last look, as "<event>(t<march>
  // e<element>/ <kind>)" for a march operation and "<event>" for any other, joined by " ".
  std::string Heard() {
    std::string text;
    for (const auto& heard : bus_.Heard()) {
      text += text.empty() ? "" : " ";
      text += std::to_string(static_cast<int>(heard.event));
      if (const auto* op = dynamic_cast<const orvessa::TroopsOPEventArgs*>(heard.args.get())) {
        text += "(t" + std::to_string(op->troopsID) + " e" + std::to_string(op->elemID) + "/" +
                std::to_string(op->elemType) + ")";
      }
    }
    bus_.Forget();
    return text;
  }

  troops_input_test::BusEventRecorder bus_;
};

// Each finger down reaches the touch control and the scene script; the tap that follows it
// reaches the scene script, the map object's "OnTap" and the building manager.
TEST_F(TroopsMgrInputIntegrationTest, AFingerDownReachesTheMarchManagerAndTheSceneScript) {
  ASSERT_TRUE(packed_);
  ASSERT_NE(AddMarchAt(20, 1000, 1000), nullptr);
  struct Case {
    const char* what;
    Vector3 where;
    std::string heard;  // the touch control: the finger down, then the finger up
    Lines scene;        // the scene script
    Lines tapped;       // the map objects' "OnTap"
    Lines emitted;      // the script events
  };
  const Case cases[] = {
      // The building manager, focused on the own city, takes any object tapped as a part of it.
      {"a foreign march away from the own city",
       {1000, 2, 1000},
       "0(t20 e0/0) 3",
       {"nothing", "tap troops_20", "up"},
       {},
       {"EVT.Build.TapCityChildObject=SceneObject: troops_20"}},
      {"the own city's collider",
       {990, 2, 990},
       "1(t0 e7/1) 3",
       {"down 7/1", "nothing", "tap Collider", "up"},
       {"OnTap city 7"},
       {"EVT.Build.TapCityChildObject=SceneObject: Collider"}},
      {"the element's body",
       {1004, 4, 990},
       "0(t0 e0/2) 3",
       {"nothing", "tap Body", "up"},
       {"OnTap element 8"},
       {"EVT.Build.TapCityChildObject=SceneObject: Body"}},
      {"open ground", {1004, 0, 1004}, "0(t0 e0/0) 3", {"nothing", "map nothing", "up"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapAt(c.where);
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(Take("scene"), c.scene);
    EXPECT_EQ(Take("tapped"), c.tapped);
    EXPECT_EQ(Take("emitted"), c.emitted);
  }
}

// A foreign march standing on the own city at the nearest zoom level: the finger down on it
// tells the touch control nothing, and the tap goes through to the city's building below it;
// the own march there is selected like any other.
TEST_F(TroopsMgrInputIntegrationTest, ATapOnAForeignMarchOnTheOwnCityGoesToTheCitysBuilding) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    int64_t id;
    std::string changes;
    std::string heard;
    Lines emitted;
  };
  const Case cases[] = {
      {"foreign",
       30,
       "{}",
       "3",
       {"EVT.Build.TapBuilding=3", "EVT.Build.TapCityChildObject=SceneObject: troops_30"}},
      {"own",
       31,
       "{info = {id = 31, status = 4, pid = 'p1', x = " + std::to_string(Coord(994)) +
           ", y = " + std::to_string(Coord(990)) + "}}",
       "0(t31 e0/0) 3",
       {"EVT.Build.TapCityChildObject=SceneObject: troops_31"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(AddMarchAt(c.id, 994, 990, c.changes), nullptr);
    Heard();
    Take("scene");
    TapAt({994, 2, 990});
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(Take("emitted"), c.emitted);
    EXPECT_FALSE(orvessa::TroopsMgrInputAccess::TapPending(*marches_)) << "the tap was used";
    Run("TroopsMgr.Instance:RemoveTroops(" + std::to_string(c.id) + ")");
    StepFrames(3);
  }
}

// The scene script's finger up asks whether the finger leaves the target it is over: the march
// manager looks where the lifting touch is, as the mouse position does not follow touches.
TEST_F(TroopsMgrInputIntegrationTest, TheFingerUpAsksWhatLiesUnderTheLiftingFinger) {
  ASSERT_TRUE(packed_);
  Run(R"(
    onFingerUp = function()
      scene[#scene + 1] = "over 7: " .. tostring(TroopsMgr.IsFinalSelectWhenUpFinger(7, Vector3.New(0, 0, 0)))
    end
  )");
  struct Case {
    const char* what;
    Vector3 where;
    const char* over;
  };
  const Case cases[] = {
      {"the city's collider", {990, 2, 990}, "over 7: true"},
      {"the element's body", {1004, 4, 990}, "over 7: false"},
      {"open ground", {1004, 0, 1004}, "over 7: false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapAt(c.where);
    const Lines scene = Take("scene");
    ASSERT_FALSE(scene.empty());
    EXPECT_EQ(scene.back(), c.over);
  }
}

}  // namespace
