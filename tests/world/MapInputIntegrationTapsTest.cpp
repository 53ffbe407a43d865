// Taps on the map from the finger to the scripts: the input driver's touches, the gesture
// recognizers and the scene input dispatcher hand the tapped collider to the game's scene
// script, which gives it to the world; the world finds the map object behind the collider's tag
// and calls that object's "OnTap". A tap on the open map picks by touch.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/physics/BoxCollider.h"
#include "world/ElementTag.h"
#include "world/MapInputIntegrationFixture.h"

namespace {

using engine::Vector3;
using Lines = std::vector<std::string>;

// The city 7 at (990, 990), the element 8 at (998, 990), the monster 9 at (982, 990) whose
// body "MonsterBody" the scripts label for taps, and the untagged "Rock" at (990, 984).
class MapInputIntegrationTapsTest : public map_input_test::MapInputIntegrationFixture {
 protected:
  MapInputIntegrationTapsTest() {
    AddCityAt(7, 990, 990, "city 7");
    AddElementAt(8, 998, 990, "element 8");
    Run("World.AddBiology(9, {info = {x = " + std::to_string(Coord(982)) +
        ", y = " + std::to_string(Coord(990)) + "}, monsterType = 1}, Tappable('monster 9'), " +
        "UnitType.Monster)");
    engine::SceneObject* body = Box("MonsterBody", {982, 1, 990});
    body->AddComponent<orvessa::ElementTag>();
    LuaStateOf(Host()).SetGlobal("monsterBody", lua::Value(body));
    Run("World.SetTapCollider(monsterBody, 9, ElementTagType.Monster)");
    Box("Rock", {990, 1, 984});
    Step();
    Take("scene");
  }

  static engine::SceneObject* Box(const std::string& name, const Vector3& at) {
    engine::SceneObject* box = engine::SceneObject::Create(name);
    box->GetTransform()->SetPosition(at);
    box->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    return box;
  }
};

TEST_F(MapInputIntegrationTapsTest, AFingerTapReachesTheScriptOfTheMapObjectUnderIt) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* what;
    Vector3 where;
    Lines scene;   // what the scene script heard
    Lines tapped;  // the map objects' "OnTap"
  };
  const Case cases[] = {
      {"the city's collider", {990, 1, 990}, {"tap Collider"}, {"OnTap city 7"}},
      {"the element's body", {998, 4, 990}, {"tap Body"}, {"OnTap element 8"}},
      {"the monster's body labelled by the scripts",
       {982, 1, 990},
       {"tap MonsterBody"},
       {"OnTap monster 9"}},
      // The world's warning for an untagged object is written nowhere; nothing is tapped.
      {"an untagged object", {990, 1, 984}, {"tap Rock"}, {}},
      {"the open map 3 units before the element", {998, 0, 987}, {"map element 8"}, {}},
      {"the open map away from everything", {1004, 0, 984}, {"map nothing"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapAt(c.where);
    EXPECT_EQ(Take("scene"), c.scene);
    EXPECT_EQ(Take("tapped"), c.tapped);
  }
}

// A map object taken away between its appearance and the tap: its collider goes with its scene
// object, so the finger meets the open map, where nothing is picked any more.
TEST_F(MapInputIntegrationTapsTest, ARemovedElementIsNeitherTappedNorPicked) {
  ASSERT_TRUE(packed_);
  Run("World.RemoveElement(8)");
  StepFrames(3);
  TapAt({998, 4, 990});
  TapAt({998, 0, 987});
  EXPECT_EQ(Take("tapped"), Lines{});
  const Lines scene = Take("scene");
  ASSERT_EQ(scene.size(), 2u);
  EXPECT_EQ(scene[1], "map nothing");
}

}  // namespace
