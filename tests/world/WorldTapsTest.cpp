// Taps and picking on the world map: which map object a tapped collider reaches, labelling
// scene objects for taps, and the nearest city or element around a touch point over the tile
// groups of the picking window, in a world scene with the real asset cache and scripts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "support/lua/LuaTestHelpers.h"
#include "world/ElementTag.h"
#include "world/ProceduralCity.h"
#include "world/World.h"
#include "world/WorldRegistryFixture.h"

namespace {

using orvessa::ElementTag;
using orvessa::ElementTagType;
using orvessa::World;

// Map coordinates of a world position along one axis (the tests use multiples of 6 units, so
// they are whole).
int Coord(float world) {
  return static_cast<int>(world * 1000.0f / 6.0f);
}

// Elements and cities whose script tables record the taps they hear in the global list
// `tapped` ("OnTap <name>", with the table as the only argument).
class WorldTapsTest : public world_registry_test::WorldRegistryFixture {
 protected:
  WorldTapsTest() {
    Run(R"(
      tapped = {}
      function Tappable(name)
        local t = {name = name}
        t.OnTap = function(self, extra)
          tapped[#tapped + 1] = "OnTap " .. self.name .. (extra == nil and "" or " extra")
        end
        return t
      end
    )");
    // Unlocked streaming: new elements choose their templates at once.
    streaming_->EnableViewUpdate(true);
    Step();
  }

  // An element at world (x, z) with the element model (or no template at all).
  void AddElementAt(int64_t id, float x, float z, bool withModel = true) {
    World::AddElement(id, Params(Coord(x), Coord(z), withModel ? "model = 'ElemModel'" : ""),
                      Table("return Tappable('element " + std::to_string(id) + "')"));
  }
  void AddCityAt(int64_t id, float x, float z) {
    World::AddCity(id, Params(Coord(x), Coord(z), "model = 'Hero'"),
                   Table("return Tappable('city " + std::to_string(id) + "')"));
  }
  std::vector<std::string> TakeTapped() { return testing_support::TakeList(lua_, "tapped"); }
};

// The picking window along each axis, by the quarter of the ground tile the point falls in,
// as TestPos1 reports it: the first tile along x and z, then the tile counts.
TEST_F(WorldTapsTest, ThePickingWindowFollowsTheQuarterOfTheTile) {
  struct Case {
    float x;
    float z;
    float tileSize;
    const char* line;
    const char* why;
  };
  const Case cases[] = {
      {910, 1070, 180, "-- TestPos1: 910, 1070 => tile:4, 5 2 2.\n",
       "10 into tile 5 along x: the previous tile too; 170 along z: the next one too"},
      {960, 1000, 180, "-- TestPos1: 960, 1000 => tile:5, 5 1 1.\n", "the middle quarters"},
      {10, 990, 180, "-- TestPos1: 10, 990 => tile:0, 5 1 1.\n",
       "the first quarter of tile 0: tile 0 alone"},
      {-10, -200, 180, "-- TestPos1: -10, -200 => tile:0, 0 2 2.\n",
       "left of and below the plane: the floor remainder is in the last quarter"},
      {190, 990, 200, "-- TestPos1: 190, 990 => tile:0, 4 2 2.\n",
       "tiles of 200: a fifth quarter is taken as the last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    World::SetTileSize(c.tileSize);
    log_.Clear();
    Run("World.TestPos1(Vector3.New(" + std::to_string(c.x) + ", 0, " + std::to_string(c.z) +
        "), 5)");
    EXPECT_TRUE(log_.Contains(c.line)) << "expected " << c.line;
  }
}

// GetElement over the window: the nearest member with a template within the radius; of
// equally near members the first met (the walk goes through the window's tiles along x, and
// within each along z, and through a group in the order its members were added).
TEST_F(WorldTapsTest, GetElementFindsTheNearestMemberInTheWindowWithinTheRadius) {
  ASSERT_TRUE(packed_);
  struct Member {
    float x;
    float z;
    bool withModel = true;
  };
  struct Case {
    const char* why;
    float x;
    float z;
    float radius;
    std::vector<Member> members;  // in the order they are added
    int expected;                 // index into members; -1 for none
    float tileSize = 180;
  };
  const std::vector<Case> cases = {
      {"the previous tile along x and the next along z", 910, 1070, 30, {{894, 1086}}, 0},
      {"the same tile, far but within the radius", 910, 1070, 200, {{1074, 1068}}, 0},
      {"the next tile along x is outside the window", 910, 1070, 200, {{1086, 1068}}, -1},
      {"the previous tile along z is outside the window", 910, 1070, 200, {{912, 894}}, -1},
      {"a negative x scans tiles 0 and 1", -10, 990, 200, {{186, 990}}, 0},
      {"tiles of 200 at 190 into a tile: the last quarter", 190, 990, 10, {{186, 990}}, 0, 200},
      {"radius 0: a member exactly on the point", 990, 990, 0, {{990, 990}}, 0},
      {"radius 0: a member beside the point", 990, 990, 0, {{996, 990}}, -1},
      {"out of the radius", 990, 990, 5.9f, {{996, 990}}, -1},
      {"on the radius", 990, 990, 6, {{996, 990}}, 0},
      {"equally near in one group: the first added", 990, 990, 10, {{996, 990}, {984, 990}}, 0},
      {"equally near in one group, the other way round", 990, 990, 10, {{984, 990}, {996, 990}}, 0},
      {"equally near in two tiles: the tile met first", 900, 990, 10, {{906, 990}, {894, 990}}, 1},
      {"the nearer one, though added later", 990, 990, 10, {{984, 990}, {993, 990}}, 1},
      {"a member without a template is passed", 990, 990, 10, {{990, 990, false}, {996, 990}}, 1},
  };
  int64_t nextId = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    World::SetTileSize(c.tileSize);
    std::vector<int64_t> ids;
    for (const Member& m : c.members) {
      ids.push_back(++nextId);
      AddElementAt(ids.back(), m.x, m.z, m.withModel);
    }
    const auto found = world_->GetElement({c.x, 0.0f, c.z}, c.radius);
    if (c.expected < 0) {
      EXPECT_EQ(found, nullptr);
    } else {
      EXPECT_EQ(found, World::GetMonster(ids[static_cast<size_t>(c.expected)]));
    }
    for (int64_t id : ids) World::RemoveElement(id);
  }
}

TEST_F(WorldTapsTest, TheScriptsPickTheObjectOrItsTableAndAMonsterIsNeverPicked) {
  ASSERT_TRUE(packed_);
  AddCityAt(7, 990, 990);
  Run("World.AddBiology(9, {info = {x = " + std::to_string(Coord(996)) + ", y = " +
      std::to_string(Coord(990)) + "}, monsterType = 1}, Tappable('boss'), " + "UnitType.Monster)");
  ASSERT_NE(World::GetMonster(9), nullptr);
  const auto seen = Run(R"(
    local near = Vector3.New(996, 0, 990)
    local table = World.GetElementByTouch(near, 10)
    local object = World.Instance:GetElement(near, 10)
    return table.name, object == World.GetCityByID(7), World.GetElementByTouch(near, 1),
           World.Instance:GetElement(near, 1)
  )");
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].AsString(), "city 7") << "the city 6 units off, not the boss on the point";
  EXPECT_TRUE(seen[1].AsBool());
  EXPECT_TRUE(seen[2].IsNil()) << "the boss on the point is no candidate";
  EXPECT_TRUE(seen[3].IsNil());
}

// A tap reaches the map object that the tag on the tapped object itself names.
TEST_F(WorldTapsTest, ATapRunsOnTapOfTheObjectTheTagNames) {
  ASSERT_TRUE(packed_);
  AddCityAt(7, 990, 990);
  AddElementAt(8, 996, 990);
  Run("World.AddBiology(9, {info = {x = " + std::to_string(Coord(1002)) + ", y = " +
      std::to_string(Coord(990)) + "}, monsterType = 1}, Tappable('boss'), " + "UnitType.Monster)");
  struct Case {
    ElementTagType type;
    int64_t id;
    std::vector<std::string> tapped;
  };
  const Case cases[] = {
      {ElementTagType::City, 7, {"OnTap city 7"}},
      {ElementTagType::Element, 8, {"OnTap element 8"}},
      {ElementTagType::MonsterBoss, 9, {"OnTap boss"}},
      {ElementTagType::Monster, 9, {"OnTap boss"}},
      {ElementTagType::Element, 7, {}},  // a city's id under the element kind
      {ElementTagType::City, 8, {}},
      {ElementTagType::Building, 7, {}},
      {ElementTagType::Troop, 8, {}},
      {ElementTagType::City, 70, {}},  // not registered
  };
  engine::SceneObject* collider = engine::SceneObject::Create("Collider");
  auto* tag = collider->AddComponent<ElementTag>();
  lua_.SetGlobal("collider", lua::Value(collider));
  for (const Case& c : cases) {
    SCOPED_TRACE(orvessa::ElementTagTypeName(c.type) + " " + std::to_string(c.id));
    tag->SetElementType(c.type);
    tag->SetID(c.id);
    Run("World.OnTapCollider(collider)");
    EXPECT_EQ(TakeTapped(), c.tapped);
  }

  // The tag must be on the tapped object itself; a tag below it is not looked for.
  engine::SceneObject* parent = engine::SceneObject::Create("Parent");
  collider->GetTransform()->SetParent(parent->GetTransform());
  tag->SetElementType(ElementTagType::City);
  tag->SetID(7);
  lua_.SetGlobal("parent", lua::Value(parent));
  log_.Clear();
  Run("World.OnTapCollider(parent) World.OnTapCollider(nil)");
  EXPECT_TRUE(TakeTapped().empty());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(WorldTapsTest, SetTapColliderLabelsTheFirstTagOnOrBelowTheObject) {
  engine::SceneObject* root = engine::SceneObject::Create("Model");
  engine::SceneObject* body = engine::SceneObject::Create("Body");
  body->GetTransform()->SetParent(root->GetTransform());
  body->SetActive(false);
  auto* tag = body->AddComponent<ElementTag>();
  lua_.SetGlobal("model", lua::Value(root));
  Run("World.SetTapCollider(model, 42, ElementTagType.MonsterBoss)");
  EXPECT_EQ(tag->ID(), 42);
  EXPECT_EQ(tag->ElementType(), ElementTagType::MonsterBoss) << "an inactive child's tag";

  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  lua_.SetGlobal("bare", lua::Value(bare));
  log_.Clear();
  Run("World.SetTapCollider(bare, 5, ElementTagType.City) World.SetTapCollider(nil, 5, 1)");
  EXPECT_TRUE(log_.Contains("Not found ElementTag Bare\n"));
  EXPECT_TRUE(log_.Contains("Not found ElementTag null\n"));
  EXPECT_EQ(log_.Warnings().size(), 2u);
  EXPECT_EQ(tag->ID(), 42) << "nothing else changed";
}

TEST_F(WorldTapsTest, FindElementByPosNamesTheNearestCityOrElementOfTheGroupUnderThePoint) {
  ASSERT_TRUE(packed_);
  struct Case {
    const char* chunk;
    const char* expected;
  };
  // Tile (5, 5) holds the city 7 at (990, 990) and the element 8 at (1002, 990); the creature
  // element 9 at (960, 960); tile (6, 6) holds nothing.
  AddCityAt(7, 990, 990);
  AddElementAt(8, 1002, 990);
  World::AddElement(9, Params(Coord(960), Coord(960), "model = 'ElemModel', lIsCreature = true"),
                    Table("return {}"));
  const Case cases[] = {
      {"World.FindElementByPos(Vector3.New(991, 0, 990))", "Hero_7"},
      {"World.FindElementByPos(Vector3.New(1000, 0, 990))", "ElemModel_8"},
      {"World.FindElementByPos(Vector3.New(961, 0, 960))", "None_9"},
      {"World.FindElementByPos(Vector3.New(1090, 0, 1090))", "None"},
      {"World.PosDistSqr(Vector3.New(1, 7, 2), Vector3.New(4, -3, 6))", "25.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chunk);
    const auto result = Run("return tostring(" + std::string(c.chunk) + ")");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].AsString(), c.expected);
  }
}

}  // namespace
