#include <gtest/gtest.h>

#include "platform/engine/time/FramePacer.h"

namespace {

using engine::FramePacer;

struct PacingCase {
  const char* what;
  double due;
  double now;
  int targetFrameRate;
  double expectedNextDue;
};

TEST(FramePacer, NextFrameIsOnePeriodAfterTheLastUnlessFarBehind) {
  const PacingCase cases[] = {
      {"on time at 50 fps", 1.0, 1.005, 50, 1.02},
      {"early: still one period after the last", 1.0, 1.0, 50, 1.02},
      {"late by less than a period: no frame is skipped", 1.0, 1.03, 50, 1.02},
      {"late by more than a period: start at once", 1.0, 1.5, 50, 1.5},
      {"no target: the default rate", 2.0, 2.0, -1, 2.0 + 1.0 / FramePacer::DefaultFramesPerSecond},
      {"a zero target is no target", 2.0, 2.0, 0, 2.0 + 1.0 / FramePacer::DefaultFramesPerSecond},
  };
  for (const PacingCase& c : cases) {
    EXPECT_NEAR(FramePacer::NextFrameDue(c.due, c.now, c.targetFrameRate), c.expectedNextDue, 1e-9)
        << c.what;
  }
}

}  // namespace
