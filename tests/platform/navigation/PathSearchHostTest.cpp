#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NavTestSupport.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/navigation/GraphModifier.h"
#include "platform/navigation/Heuristic.h"
#include "platform/navigation/PathSearchHost.h"
#include "platform/navigation/PathSeeker.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Vector3;
using navigation::PathResult;
using navigation::PathSearchHost;

class PathSearchHostTest : public testing_support::PlayerFixture {
 protected:
  PathSearchHostTest() {
    host_ = engine::SceneObject::Create("A*")->AddComponent<PathSearchHost>();
    const std::vector<uint8_t> bytes = navtest::BakeBytes(navtest::WallMap());
    EXPECT_TRUE(host_->LoadGraphs(bytes, "wall map"));
  }
  PathSearchHost* host_ = nullptr;
};

// A search is answered by the host's tick of the frame after the one it was asked in: asked
// between frames, by the next frame; asked inside a frame (here from an answer), by the frame
// after that one.
TEST_F(PathSearchHostTest, SearchesAreAnsweredTheFrameAfterTheyWereAsked) {
  std::vector<std::string> heard;
  const auto ask = [this, &heard](const std::string& name) {
    host_->StartPath({2, 0, 2}, {18, 0, 2}, [&heard, name](const PathResult& result) {
      heard.push_back(name + (result.error ? " failed" : " found"));
    });
  };
  ask("between frames");
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_EQ(heard, std::vector<std::string>{"between frames found"});

  host_->StartPath({2, 0, 2}, {18, 0, 2}, [&](const PathResult&) {
    heard.push_back("first");
    ask("from an answer");
  });
  Step();
  EXPECT_EQ(heard.back(), "first");
  Step();
  EXPECT_EQ(heard.back(), "from an answer found");
  EXPECT_EQ(host_->PendingCount(), 0);
}

// The host on the first object to wake is the active one, and seekers use it; without one a
// seeker's search fails at once.
TEST_F(PathSearchHostTest, SeekersSearchOnTheActiveHostAndFailWithoutOne) {
  auto* second = engine::SceneObject::Create("Other")->AddComponent<PathSearchHost>();
  EXPECT_EQ(PathSearchHost::Active(), host_);
  EXPECT_NE(second, host_);
  auto* seeker = engine::SceneObject::Create("Seeker")->AddComponent<navigation::PathSeeker>();
  std::vector<bool> errors;
  seeker->StartRandomPath({2, 0, 2}, 5, 2, [&](const PathResult& r) { errors.push_back(r.error); });
  EXPECT_TRUE(errors.empty());
  Step();
  EXPECT_EQ(errors, std::vector<bool>{false});

  engine::DestroyImmediate(host_->GetSceneObject());
  errors.clear();
  seeker->StartPath({2, 0, 2}, {5, 0, 5}, [&](const PathResult& r) { errors.push_back(r.error); });
  EXPECT_EQ(errors, std::vector<bool>{true}) << "no active host: failed at once";
}

TEST(HeuristicTest, OnlyTheExactNamesChooseAHeuristic) {
  using navigation::Heuristic;
  struct Case {
    const char* name;
    Heuristic heuristic;
  };
  const Case cases[] = {{"None", Heuristic::None},
                        {"Manhattan", Heuristic::Manhattan},
                        {"DiagonalManhattan", Heuristic::DiagonalManhattan},
                        {"Euclidean", Heuristic::Euclidean},
                        {"euclidean", Heuristic::Euclidean},
                        {"none", Heuristic::Euclidean},
                        {"Manhattan ", Heuristic::Euclidean},
                        {"", Heuristic::Euclidean}};
  for (const Case& c : cases) {
    EXPECT_EQ(navigation::HeuristicFromName(c.name), c.heuristic) << "'" << c.name << "'";
  }
}

}  // namespace
