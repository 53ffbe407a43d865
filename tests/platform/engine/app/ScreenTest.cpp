/*
 * Checks the size, safe area and logging of Screen, whose state is static and is therefore reset
 * before and after each test. ScreenSafeArea and ScreenSize are aliases of the one fixture, which
 * gives the tests two suite names.
 */
#include "platform/engine/app/Screen.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace engine {
namespace {

class ScreenTest : public testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }
  testing_support::LogCapture log_;
};

using ScreenSafeArea = ScreenTest;

TEST_F(ScreenSafeArea, DefaultsToTheWholeScreenAndFollowsItsSize) {
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1280, 720));
  Screen::SetResolution(1920, 1080, true);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));
  EXPECT_TRUE(Screen::FullScreen());
}

TEST_F(ScreenSafeArea, AConfiguredSafeAreaStaysThroughResolutionChanges) {
  ScreenSettings settings;
  settings.width = 2436;
  settings.height = 1125;
  // This area stays as given and is not scaled: after the change to 1218 x 562 it is still 2172
  // wide.
  settings.safeArea = Rect(132, 63, 2172, 1062);
  settings.orientation = ScreenOrientation::LandscapeRight;
  Screen::Configure(settings);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
  Screen::SetResolution(1218, 562, false);
  EXPECT_EQ(Screen::SafeArea(), Rect(132, 63, 2172, 1062));
}

using ScreenSize = ScreenTest;

TEST_F(ScreenSize, SizesBelowOnePixelAreLoggedAndIgnored) {
  // A refused size drops the whole call; the full-screen flag passed with it is not taken either.
  Screen::SetResolution(0, 600, true);
  Screen::SetResolution(800, -1, true);
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Height(), 720);
  EXPECT_FALSE(Screen::FullScreen());

  ScreenSettings settings;
  // Configure refuses less: the bad width leaves the size at 1280 x 720, while the dpi from the
  // same settings is used.
  settings.width = 0;
  settings.dpi = 326.0f;
  Screen::Configure(settings);
  EXPECT_EQ(Screen::Width(), 1280);
  EXPECT_EQ(Screen::Dpi(), 326.0f);
  // One line for each of the two refused SetResolution calls and one for Configure.
  EXPECT_EQ(log_.Count(), 3u);
}

}  // namespace
}  // namespace engine
