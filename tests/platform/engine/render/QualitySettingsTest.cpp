/*
 * Checks that a preset list can be replaced, that its last entry becomes the current one, and that
 * an index outside it is refused with one warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/render/QualitySettings.h"
#include "support/LogCapture.h"

namespace {

using engine::QualitySettings;

TEST(QualitySettings, AGameListReplacesTheDefaultAndSelectingOutsideItChangesNothing) {
  testing_support::LogCapture log;
  QualitySettings::Reset();
  EXPECT_EQ(QualitySettings::Count(), 6);
  EXPECT_EQ(QualitySettings::CurrentIndex(), 5) << "the best preset is in use at start";
  EXPECT_EQ(QualitySettings::CurrentName(), "Highest");

  QualitySettings::Configure({"Low", "Mid", "Best"});
  EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Mid", "Best"}));
  EXPECT_EQ(QualitySettings::CurrentIndex(), 2);
  QualitySettings::SetCurrentIndex(0);
  EXPECT_EQ(QualitySettings::CurrentName(), "Low");
  // With three names, 3 is the first index past the end.
  for (int bad : {3, -1}) {
    log.Clear();
    QualitySettings::SetCurrentIndex(bad);
    EXPECT_EQ(QualitySettings::CurrentIndex(), 0) << bad;
    EXPECT_EQ(log.Warnings().size(), 1u) << bad;
  }

  QualitySettings::Configure({});
  EXPECT_EQ(QualitySettings::Names(), QualitySettings::DefaultNames());
  // The settings are static, so the defaults are put back for later tests in this process.
  QualitySettings::Reset();
}

}  // namespace
