#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleUtil.h"
#include "core/lua/ObjectArray.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/time/Time.h"
#include "platform/lua/LuaState.h"
#include "support/PlayerFixture.h"
#include "support/lua/GameScriptScope.h"
#include "support/lua/LuaTestHelpers.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using orvessa::BattleUtil;

constexpr float kDegreesTolerance = 0.01f;

class BattleUtilTest : public testing_support::PlayerFixture {
 protected:
  ~BattleUtilTest() override { engine::Time::SetFixedDeltaTime(fixedStep_); }

  static Transform* Placed(const Vector3& position) {
    SceneObject* object = SceneObject::Create("Turner");
    object->GetTransform()->SetPosition(position);
    return object->GetTransform();
  }

  static void ExpectEuler(const Transform& transform, const Vector3& expected) {
    const Vector3 euler = transform.EulerAngles();
    EXPECT_NEAR(euler.x, expected.x, kDegreesTolerance);
    EXPECT_NEAR(euler.y, expected.y, kDegreesTolerance);
    EXPECT_NEAR(euler.z, expected.z, kDegreesTolerance);
  }

 private:
  float fixedStep_ = engine::Time::FixedDeltaTime();
};

// Two named layers give their two bits; a name that is not a layer gives bit 31, as layer −1
// taken modulo 32 would, never an undefined shift.
TEST_F(BattleUtilTest, LayerMasksOfNames) {
  struct Case {
    const char* names;
    uint32_t mask;
  };
  const std::vector<Case> cases = {
      {"Default,UI", (1u << 0) | (1u << 5)},
      {"Default,Uii", (1u << 0) | (1u << 31)},
      {"Water", 1u << 4},
      {"UI,UI", 1u << 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    EXPECT_EQ(static_cast<uint32_t>(BattleUtil::GetLayer(c.names)), c.mask);
  }
}

// Both rectangle tests keep their edges; the oriented one runs its width across the direction
// and its height along it.
TEST_F(BattleUtilTest, RectanglesKeepTheirEdges) {
  const engine::Rect rect(0.0f, 0.0f, 2.0f, 1.0f);
  EXPECT_TRUE(BattleUtil::Intersecting(rect, engine::Vector2(2.0f, 1.0f)));
  EXPECT_TRUE(BattleUtil::Intersecting(rect, engine::Vector2(0.0f, 0.0f)));
  EXPECT_FALSE(BattleUtil::Intersecting(rect, engine::Vector2(2.01f, 1.0f)));

  // 2 wide and 6 long, centred at (1, 0, 1), lying along the diagonal.
  const Vector3 center{1.0f, 0.0f, 1.0f};
  const Vector3 diagonal{1.0f, 0.0f, 1.0f};
  const float along = 2.9f / std::sqrt(2.0f);
  const float across = 1.1f / std::sqrt(2.0f);
  EXPECT_TRUE(
      BattleUtil::CheckAABB(center, 2.0f, 6.0f, diagonal, center + Vector3{along, 0.0f, along}));
  EXPECT_FALSE(
      BattleUtil::CheckAABB(center, 2.0f, 6.0f, diagonal, center + Vector3{across, 0.0f, -across}));
}

// Turning at once along a direction, between two points, away from a point and at a target's
// forecast point; directions too short to tell leave the rotation as it was.
TEST_F(BattleUtilTest, TurningAtOnce) {
  Transform* turner = Placed(Vector3{0.0f, 0.0f, 0.0f});
  BattleUtil::RotateTowards(turner, Vector3{1.0f, 0.0f, 0.0f});
  ExpectEuler(*turner, Vector3{0.0f, 90.0f, 0.0f});
  BattleUtil::RotateTowards(turner, Vector3{0.0005f, 0.0f, 0.0f});
  ExpectEuler(*turner, Vector3{0.0f, 90.0f, 0.0f});
  BattleUtil::RotateTowards(turner, Vector3{2.0f, 0.0f, 2.0f}, Vector3{2.0f, 0.0f, 0.0f});
  ExpectEuler(*turner, Vector3{0.0f, 180.0f, 0.0f});

  // Away from the point: the forward axis points from the point to the transform.
  BattleUtil::FaceTo(turner, Vector3{1.0f, 0.0f, 0.0f});
  ExpectEuler(*turner, Vector3{0.0f, 270.0f, 0.0f});
  BattleUtil::FaceTo(turner, Vector3{0.0f, 0.0f, 0.0f});
  ExpectEuler(*turner, Vector3{0.0f, 270.0f, 0.0f});

  // A target 5 ahead facing +x: the forecast 5 along its forward lies at 45 degrees.
  Transform* target = Placed(Vector3{0.0f, 0.0f, 5.0f});
  target->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  BattleUtil::rotateTowardsForecast(turner, target, 5.0f);
  ExpectEuler(*turner, Vector3{0.0f, 45.0f, 0.0f});
  BattleUtil::rotateTowardsForecast(turner, target, 0.0f);
  ExpectEuler(*turner, Vector3{0.0f, 0.0f, 0.0f});
}

// The turning form moves the fixed step × speed of the way and keeps only the yaw, so a
// direction that climbs never tips the transform.
TEST_F(BattleUtilTest, TurningWithASpeedKeepsOnlyTheYaw) {
  engine::Time::SetFixedDeltaTime(0.02f);
  const Vector3 climbingRight{1.0f, 1.0f, 0.0f};
  Transform* turner = Placed(Vector3{0.0f, 0.0f, 0.0f});
  BattleUtil::RotateTowards(turner, climbingRight, 50.0f);
  ExpectEuler(*turner, Vector3{0.0f, 90.0f, 0.0f});

  Transform* slow = Placed(Vector3{0.0f, 0.0f, 0.0f});
  BattleUtil::RotateTowards(slow, Vector3{1.0f, 0.0f, 0.0f}, 25.0f);
  ExpectEuler(*slow, Vector3{0.0f, 45.0f, 0.0f});
  BattleUtil::RotateTowards(slow, Vector3{0.0f, 0.0f, 0.0005f}, 25.0f);
  ExpectEuler(*slow, Vector3{0.0f, 45.0f, 0.0f});
}

// The layer goes down the whole tree; a missing transform or object is refused with a line.
TEST_F(BattleUtilTest, LayersGoDownTheTreeAndMissingObjectsAreRefused) {
  SceneObject* root = SceneObject::Create("Root");
  SceneObject* child = SceneObject::Create("Child");
  SceneObject* grandchild = SceneObject::Create("Grandchild");
  child->GetTransform()->SetParent(root->GetTransform());
  grandchild->GetTransform()->SetParent(child->GetTransform());
  BattleUtil::SetLayer(root, 5);
  for (const SceneObject* object : {root, child, grandchild}) EXPECT_EQ(object->GetLayer(), 5);

  BattleUtil::SetLayer(nullptr, 5);
  BattleUtil::RotateTowards(nullptr, Vector3{1.0f, 0.0f, 0.0f}, 1.0f);
  BattleUtil::FaceTo(nullptr, Vector3{1.0f, 0.0f, 0.0f});
  BattleUtil::rotateTowardsForecast(root->GetTransform(), nullptr, 1.0f);
  EXPECT_EQ(log_.Errors().size(), 4u);
}

// A program callback gets a one-element array with the parameter; any other value is ignored.
TEST_F(BattleUtilTest, OnlyProgramCallbacksAreCalled) {
  std::vector<std::any> received;
  const BattleUtil::Callback callback(
      [&received](const orvessa::ObjectArray& args) { received = args; });
  BattleUtil::doCallback(std::any(callback), std::any(std::string("hit")));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(std::any_cast<std::string>(received[0]), "hit");

  bool called = false;
  const std::function<void(const orvessa::ObjectArray&)> plain =
      [&called](const orvessa::ObjectArray&) { called = true; };
  BattleUtil::doCallback(std::any(plain), std::any(1));
  BattleUtil::doCallback(std::any(), std::any(1));
  EXPECT_FALSE(called);
}

// The scripts call the routines on the class table; a script function is never called back.
TEST_F(BattleUtilTest, ScriptsReachTheRoutinesOnTheClassTable) {
  SceneObject* object = SceneObject::Create("Scripted");
  lua::LuaState lua;
  testing_support::GameScriptScope scripts(lua, true);
  lua.SetGlobal("obj", lua::Value(object));
  const std::vector<lua::Value> results = testing_support::RunChunk(lua, R"(
    called = false
    BattleUtil.doCallback(function() called = true end, 1)
    BattleUtil.RotateTowards(obj.Transform, {x = 0, y = 0, z = 0}, {x = -1, y = 0, z = 0})
    BattleUtil.RotateTowards(obj.Transform, {x = 1, y = 0, z = 0}, 0)
    BattleUtil.SetLayer(obj, 4)
    return BattleUtil.GetLayer("Default,UI"), called, BattleUtil.kZAxis.z,
        BattleUtil.CheckAABB({x = 0, y = 0, z = 0}, 2, 4, {x = 0, y = 0, z = 1},
                             {x = 1, y = 0, z = 2}),
        BattleUtil.Intersecting({x = 0, y = 0, width = 1, height = 1}, {x = 1, y = 1})
  )");
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].AsInteger(), 33);
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_FLOAT_EQ(static_cast<float>(results[2].AsNumber()), 1.0f);
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_TRUE(results[4].AsBool());
  ExpectEuler(*object->GetTransform(), Vector3{0.0f, 270.0f, 0.0f});
  EXPECT_EQ(object->GetLayer(), 4);
}

}  // namespace
