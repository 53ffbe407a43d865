#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/window/DelayClickButton.h"
#include "ui/window/UIModule.h"
#include "ui/window/WindowFixture.h"

namespace {

using orvessa::DelayClickButton;

// A button whose delayed click opens, and a second one that closes, the window named like an
// object the template listeners pass: the window "Shop".
class DelayClickButtonWindowTest : public window_test::WindowFixture {
 protected:
  DelayClickButtonWindowTest() {
    PackWindows({{"ui/shop.prefab", WindowJson("Shop")}});
    WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
    named_ = engine::SceneObject::Create("Shop");
  }
  ~DelayClickButtonWindowTest() override {
    for (engine::SceneObject* object : {named_, opener_, closer_}) {
      if (object) engine::DestroyImmediate(object);
    }
  }

  // A button whose press starts its delay and whose delayed click calls `method` with the
  // object named "Shop", as a window template wires them.
  engine::ui::Button* MakeButton(engine::SceneObject*& holder, const char* method) {
    holder = engine::SceneObject::Create(method);
    auto* button = holder->AddComponent<engine::ui::Button>();
    auto* delayed = holder->AddComponent<DelayClickButton>();
    const engine::Ref<engine::Component> target(delayed);
    button->OnClick().AddPersistentListener({target, "Press", {}, engine::ListenerMode::Constant});
    delayed->onClick.AddPersistentListener(
        {target, method, engine::Ref<engine::Object>(named_), engine::ListenerMode::Constant});
    return button;
  }

  engine::SceneObject* named_ = nullptr;
  engine::SceneObject* opener_ = nullptr;
  engine::SceneObject* closer_ = nullptr;
};

TEST_F(DelayClickButtonWindowTest, TheDelayedClickOpensAndClosesTheWindowNamedByTheObject) {
  engine::ui::Button* open = MakeButton(opener_, "OpenWindow");
  engine::ui::Button* close = MakeButton(closer_, "CloseWindow");
  Step();  // the first tick works out the tolerance
  open->Press();
  EXPECT_FALSE(Windows().IsLoad("Shop"));  // only after the delay
  ASSERT_TRUE(StepUntilDone([] { return Windows().IsOpen("Shop"); }, 60));
  close->Press();
  ASSERT_TRUE(StepUntilDone([] { return !Windows().IsOpen("Shop"); }, 30));
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
