#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowInteractHelper.h"

namespace {

using orvessa::LuaUIController;
using orvessa::WindowInteractHelper;

class WindowInteractHelperTest : public testing_support::PlayerFixture {
 protected:
  static LuaUIController* NewWindow(const char* name) {
    return engine::SceneObject::Create(name)->AddComponent<LuaUIController>();
  }
};

TEST_F(WindowInteractHelperTest, OpenCountFollowsPushesAndPops) {
  auto* stack = engine::SceneObject::Create("Game")->AddComponent<WindowInteractHelper>();
  LuaUIController* bag = NewWindow("Bag");
  LuaUIController* mail = NewWindow("Mail");
  LuaUIController* never = NewWindow("Never");
  EXPECT_EQ(stack->GetOpenUICount(), 0);

  EXPECT_TRUE(stack->PushOpenWindow(bag));
  EXPECT_TRUE(stack->PushOpenWindow(mail));
  EXPECT_TRUE(stack->PushOpenWindow(bag));
  EXPECT_FALSE(stack->PushOpenWindow(nullptr));
  EXPECT_EQ(stack->GetOpenUICount(), 3);

  // A window that is not open, or none, changes nothing.
  EXPECT_FALSE(stack->PopOpenWindow(never));
  EXPECT_FALSE(stack->PopOpenWindow(nullptr));
  EXPECT_EQ(stack->GetOpenUICount(), 3);

  // Each pop takes one entry of that window, whatever its place.
  EXPECT_TRUE(stack->PopOpenWindow(mail));
  EXPECT_FALSE(stack->PopOpenWindow(mail));
  EXPECT_TRUE(stack->PopOpenWindow(bag));
  EXPECT_EQ(stack->GetOpenUICount(), 1);
  EXPECT_TRUE(stack->PopOpenWindow(bag));
  EXPECT_EQ(stack->GetOpenUICount(), 0);
}

}  // namespace
