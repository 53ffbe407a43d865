/*
 * Checks that resetting the script environment brings back the windows the old Lua state held. One
 * window is opened with arguments and one only loaded, then the reset runs as a routine on the
 * Game object while the test steps frames until it ends. The calls recorded on the new state, and
 * the window manager's answers, then show which windows came back open and with which arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/entry/QuietEntry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "support/ScopedSettings.h"
#include "ui/window/LuaUIController.h"
#include "ui/window/WindowFixture.h"

namespace {

using orvessa::DownLoadHelper;
using orvessa::UILoadState;
using Strings = std::vector<std::string>;

// After a script update the environment reset opens again, on the new Lua state, every window
// of the manager that had a table: here one open and one hidden.
class WindowResetTest : public window_test::WindowFixture {
 protected:
  testing_support::ScopedValue<bool> reload_{DownLoadHelper::IsReloadLuaModule, true};
  testing_support::ScopedValue<bool> i18n_{DownLoadHelper::IsUpdatedI18N, false};
  testing_support::ScopedValue<bool> manifest_{DownLoadHelper::IsUpdatedManifest, false};
};

TEST_F(WindowResetTest, OpenAndHiddenWindowsAreReloadedWithTheirLastArguments) {
  PackWindows({{"ui/shop.prefab", WindowJson("Shop")}, {"ui/bag.prefab", WindowJson("Bag")}});
  WriteWindowScript("Shop", "Shop", RecordingScript("Shop"));
  WriteWindowScript("Bag", "Bag", RecordingScript("Bag"));
  // Starts the new state's call list empty, so the calls compared below hold nothing from the
  // first opening.
  WriteFile(Scripts() / ("Init.lua" + BundleExt()),
            "calls = {} function printd(...) end Events = { Emit = function() end }");
  WriteFile(Scripts() / ("Launcher.lua" + BundleExt()), "launched = true");
  Lua("Events = { Emit = function() end }");
  Windows().OpenWindow("Shop", UILoadState::Args{lua::Value("a"), lua::Value(int64_t{2})});
  Windows().LoadWindow("Bag", false, std::nullopt);
  ASSERT_TRUE(StepUntilDone(
      [&] { return Windows().IsOpen("Shop") && Windows().GetUIBase("Bag") != nullptr; }));
  const uint64_t oldState = LuaStateOf(Host()).Generation();

  bool ended = false;
  auto* runner = engine::SceneObject::Find("Game")->GetComponent<testing_support::QuietEntry>();
  // The flag goes in as a parameter because the routine's frame keeps its parameters, here a
  // reference, while captures would live in the lambda object, which is gone after this statement.
  // The flag itself must outlive the routine.
  runner->StartRoutine([](bool& done) -> engine::Routine {
    auto reset = engine::Yield::Routine(orvessa::ResetEnv());
    co_yield std::move(reset);
    done = true;
  }(ended));
  ASSERT_TRUE(StepUntilDone([&] { return ended; }));

  EXPECT_NE(LuaStateOf(Host()).Generation(), oldState);
  EXPECT_TRUE(Lua("return launched").AsBool());
  // "OnOpen" straight from the reload: the hidden window with its table alone.
  EXPECT_EQ(Calls(),
            (Strings{"OnInit Bag Bag", "OnOpen Bag ", "OnInit Shop Shop", "OnOpen Shop a,2"}));
  // Bag ran OnOpen during the reload but stays hidden, so only Shop counts.
  EXPECT_EQ(OpenCount(), 1);
  EXPECT_TRUE(Windows().IsOpen("Shop"));
  EXPECT_FALSE(Windows().IsOpen("Bag"));
  const auto* shop = dynamic_cast<orvessa::LuaUIController*>(Windows().GetUIBase("Shop"));
  ASSERT_TRUE(shop->LastOnOpenArgs().has_value());
  EXPECT_EQ(shop->LastOnOpenArgs()->size(), 2U);
  EXPECT_FALSE(DownLoadHelper::IsReloadLuaModule);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
