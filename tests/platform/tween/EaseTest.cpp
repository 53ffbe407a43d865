/*
 * Checks the easing curves twice: Evaluate is compared with a table read from a fixture file, and
 * running tweens are sampled half way to see which curve they really use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "support/LogCapture.h"
#include "support/PlayerFixture.h"

namespace {

using engine::tween::Ease;
using engine::tween::Tweens;

// The ease stays a plain number so that IsEase can judge it before it is cast to the enum.
struct EasePoint {
  int ease;
  float t;
  double value;
};

// The values make-eases.py computed from the published curves.
std::vector<EasePoint> ReadFixture() {
  std::ifstream file(std::string(ORVESSA_TEST_FIXTURES) + "/tween/eases.tsv");
  std::vector<EasePoint> points;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream fields(line);
    EasePoint point{};
    fields >> point.ease >> point.t >> point.value;
    // A line that does not parse as three numbers, such as a heading or a blank one, is skipped.
    if (fields) points.push_back(point);
  }
  return points;
}

TEST(EaseTest, EveryCurveMatchesThePublishedValues) {
  const std::vector<EasePoint> points = ReadFixture();
  // A file that cannot be opened yields no points, and the loop below would then pass without
  // checking anything.
  ASSERT_EQ(points.size(), 36u * 5u);
  for (const EasePoint& point : points) {
    SCOPED_TRACE("ease " + std::to_string(point.ease) + " at " + std::to_string(point.t));
    ASSERT_TRUE(engine::tween::IsEase(point.ease));
    EXPECT_NEAR(engine::tween::Evaluate(static_cast<Ease>(point.ease), point.t), point.value, 2e-5);
  }
  EXPECT_FALSE(engine::tween::IsEase(36));
  EXPECT_FALSE(engine::tween::IsEase(-1));
}

class EaseTweenTest : public testing_support::PlayerFixture {};

// Frames are 0.02 s; the tweens last 0.08 s, so the second frame is half way.
TEST_F(EaseTweenTest, ATweenEasesByItsCurveAndUnsetIsTheDefault) {
  struct Case {
    const char* name;
    bool setEase;
    int ease;
    float halfWay;
  };
  // At half time a linear curve gives 0.5 and InQuad 0.5² = 0.25; the default gives 1 − 0.5² =
  // 0.75.
  const Case cases[] = {
      {"NoCurveGiven", false, 0, 0.75f},
      {"Unset", true, 0, 0.75f},
      {"Linear", true, 1, 0.5f},
      {"InQuad", true, 5, 0.25f},
      {"UnknownNumberKeepsTheCurve", true, 99, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.08f);
    if (c.setEase) tween->SetEase(static_cast<Ease>(c.ease));
    StepFrames(2);
    EXPECT_NEAR(value, c.halfWay, 1e-4f);
    EXPECT_EQ(log.Contains("no ease numbered 99"), c.ease == 99);
    // Four frames finish the tween before the value it writes to goes out of scope.
    StepFrames(2);
    EXPECT_FLOAT_EQ(value, 1.0f);
  }
}

}  // namespace
