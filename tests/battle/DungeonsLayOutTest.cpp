#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/DungeonsLayOut.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Child i's place before any layout.
Vector3 Rest(int i) {
  return {static_cast<float>(-i), static_cast<float>(-i), 0.0f};
}

// A panel of `count` plain children, child i resting at (-i, -i, 0).
SceneObject* MakePanel(int count) {
  SceneObject* panel = SceneObject::Create("Panel");
  for (int i = 0; i < count; ++i) {
    SceneObject* child = SceneObject::Create("Item" + std::to_string(i));
    child->GetTransform()->SetParent(panel->GetTransform(), false);
    child->GetTransform()->SetLocalPosition(Rest(i));
  }
  return panel;
}

class DungeonsLayOutTest : public testing_support::PlayerFixture {};

// Driven from a script as the dungeon windows do: child i goes to point i of the chosen
// layout (or of the given points for -1); children beyond the points stay where they were.
TEST_F(DungeonsLayOutTest, ChildrenGoToThePointsOfTheChosenLayout) {
  struct Case {
    int index;
    const char* points;
    int children;
    // Where the children end, in child order.
    std::vector<Vector3> expected;
  };
  const std::vector<Case> cases{
      {6,
       "nil",
       8,
       {{-400, 139.1f, 0},
        {-133, 139.1f, 0},
        {-133, -143.1f, 0},
        {132.4f, -143.1f, 0},
        {132.4f, 139.1f, 0},
        {398.4f, 139.1f, 0},
        Rest(6),
        Rest(7)}},
      {0, "nil", 4, {{318, -208, 0}, {136, -333.4f, 0}, {-205, -239, 0}, {-376.3f, -80.9f, 0}}},
      {-1,
       "{{1, 2, 3}, {x = 4, y = 5}, {6, 6, 6}}",
       5,
       {{1, 2, 3}, {4, 5, 0}, {6, 6, 6}, Rest(3), Rest(4)}},
      // The given points are used for -1 only when called on the toolkit; here on the
      // component any index takes them.
      {11,
       "nil",
       6,
       {{-248, -191.3f, 0},
        {-180.6f, 40.4f, 0},
        {3.7f, 172, 0},
        {1.5f, -190.5f, 0},
        {252, -190.5f, 0},
        {185, 43, 0}}},
  };
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    SceneObject* panel = MakePanel(c.children);
    lua.SetGlobal("layout", lua::Value(panel->AddComponent<orvessa::DungeonsLayOut>()));
    testing_support::RunChunk(lua,
                              "layout:SetVec(" + std::to_string(c.index) + ", " + c.points + ")");
    for (int i = 0; i < c.children; ++i) {
      EXPECT_EQ(panel->GetTransform()->GetChild(i)->LocalPosition(),
                c.expected[static_cast<size_t>(i)])
          << "child " << i;
    }
    engine::DestroyImmediate(panel);
  }
}

// Every built-in layout is there from construction: 0 to 5 with twelve points, 6 to 11 with
// six, all at z 0; Vec holds the points last applied.
TEST_F(DungeonsLayOutTest, TheBuiltInLayoutsAreMadeByTheConstructor) {
  SceneObject* panel = MakePanel(2);
  auto* layout = panel->AddComponent<orvessa::DungeonsLayOut>();
  for (int index = 0; index < 12; ++index) {
    const std::vector<Vector3>& points = layout->Vec3Array[static_cast<size_t>(index)];
    EXPECT_EQ(points.size(), index < 6 ? 12u : 6u) << index;
    for (const Vector3& point : points) EXPECT_EQ(point.z, 0.0f);
  }
  layout->SetVec(3, nullptr);
  EXPECT_EQ(layout->Vec, layout->Vec3Array[3]);
  EXPECT_EQ(layout->Vec.back(), Vector3(778.9f, 178, 0));
  engine::DestroyImmediate(panel);
}

// No points and an index naming no layout: a warning, and nothing moves or is forgotten.
TEST_F(DungeonsLayOutTest, AnIndexOutsideTheLayoutsWithoutPointsMovesNothing) {
  SceneObject* panel = MakePanel(3);
  auto* layout = panel->AddComponent<orvessa::DungeonsLayOut>();
  layout->SetVec(7, nullptr);
  for (const int index : {-1, 12, -5}) {
    log_.Clear();
    layout->SetVec(index, nullptr);
    EXPECT_TRUE(log_.Contains("no layout " + std::to_string(index))) << index;
    EXPECT_EQ(layout->Vec, layout->Vec3Array[7]);
    EXPECT_EQ(panel->GetTransform()->GetChild(0)->LocalPosition(), Vector3(-281, 139, 0));
  }
  engine::DestroyImmediate(panel);
}

}  // namespace
