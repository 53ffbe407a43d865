#include "overlays/CRotationLocker.h"

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class CRotationLockerTest : public orvessa_testing::ScriptFixture {};

// A flag on a unit stays unturned in the world however the unit turns, each frame, also after
// someone turned the flag itself; added from the scripts.
TEST_F(CRotationLockerTest, KeepsItsObjectUnturnedInTheWorld) {
  engine::SceneObject* unit = Make("Unit");
  engine::SceneObject* flag = Make("Flag", unit);
  Run("Flag:AddComponent('CRotationLocker')");
  ASSERT_NE(flag->GetComponent<orvessa::CRotationLocker>(), nullptr);
  for (const Vector3 turn : {Vector3(0.0f, 90.0f, 0.0f), Vector3(30.0f, 200.0f, 10.0f)}) {
    unit->GetTransform()->SetEulerAngles(turn);
    flag->GetTransform()->SetLocalEulerAngles(Vector3(0.0f, 15.0f, 0.0f));
    Step();
    EXPECT_TRUE(flag->GetTransform()->Rotation() == Quaternion::Identity()) << turn.y;
  }
}

}  // namespace
