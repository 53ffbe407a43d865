#include <gtest/gtest.h>

#include <string>

#include "core/lua/ScriptFixture.h"
#include "device/window/AndroidReturnSupport.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa_testing {
namespace {

using orvessa::AndroidReturnSupport;

// The back-key support on an entry object, and a script that counts its back-key calls in the
// global `presses`.
class AndroidReturnSupportTest : public ScriptFixture {
 protected:
  AndroidReturnSupportTest() : support_(AndroidReturnSupport::New(Make("Entry"))) {
    Run("presses = 0");
  }

  // The back key goes down and up again.
  void PressBack() { PlayInput({{0, "key-down Escape"}, {1, "key-up Escape"}}); }
  int64_t Presses() { return Global("presses").AsInteger(); }

  AndroidReturnSupport* support_;
};

TEST_F(AndroidReturnSupportTest, TheBackKeyCallsTheRegisteredFunctionOncePerPress) {
  PressBack();
  EXPECT_TRUE(reports_.empty()) << "no function: nothing happens";

  Run("AndroidReturnSupport.RegisterEscapeFunc(function() presses = presses + 1 end)");
  PressBack();
  EXPECT_EQ(Presses(), 1) << "called in the frame the key went down only";

  // Registering replaces the earlier function.
  Run("AndroidReturnSupport.RegisterEscapeFunc(function() presses = presses + 10 end)");
  PressBack();
  EXPECT_EQ(Presses(), 11);

  Run("AndroidReturnSupport.DeRegisterEscapeFunc()");
  PressBack();
  EXPECT_EQ(Presses(), 11);
  EXPECT_TRUE(reports_.empty());
}

TEST_F(AndroidReturnSupportTest, AScriptErrorIsReportedAndTheNextPressCallsAgain) {
  Run(R"(AndroidReturnSupport.RegisterEscapeFunc(function()
           presses = presses + 1
           error('back key failed')
         end))");
  PressBack();
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].message.find("back key failed"), std::string::npos);
  PressBack();
  EXPECT_EQ(Presses(), 2);
  EXPECT_EQ(reports_.size(), 2u);
}

TEST_F(AndroidReturnSupportTest, WithoutAnInstanceRegisteringDoesNothing) {
  engine::DestroyImmediate(support_->GetSceneObject());
  ASSERT_EQ(AndroidReturnSupport::Instance(), nullptr);
  Run("AndroidReturnSupport.RegisterEscapeFunc(function() presses = presses + 1 end)");

  // A support made later is the new instance and starts without a function.
  AndroidReturnSupport* later = AndroidReturnSupport::New(Make("Entry2"));
  EXPECT_TRUE(later->func.IsEmpty());
  PressBack();
  EXPECT_EQ(Presses(), 0);
}

}  // namespace
}  // namespace orvessa_testing
