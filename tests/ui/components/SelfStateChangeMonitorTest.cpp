#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "support/lua/LuaTestHelpers.h"
#include "ui/components/SelfStateChangeMonitor.h"

namespace {

using orvessa::SelfStateChangeMonitor;

class SelfStateChangeMonitorTest : public orvessa_testing::ScriptFixture {};

// Each change goes to the scripts' log and, the same text, to the engine log as a warning; the
// first enable comes before the start, so it reports the monitor as not yet started.
TEST_F(SelfStateChangeMonitorTest, ReportsStartEnableAndDisableToBothLogs) {
  testing_support::RecordComplaintChannels(state_);
  engine::SceneObject* watched = Make("Watched");
  Run("Watched:AddComponent('SelfStateChangeMonitor')");
  Step();
  watched->SetActive(false);
  watched->SetActive(true);

  const std::vector<std::string> lines = {"-- Enable inited:False n:Watched\n",
                                          "-- Start n:Watched\n", "-- Disabled n:Watched\n",
                                          "-- Enable inited:True n:Watched\n"};
  std::vector<std::string> said;
  said.reserve(lines.size());
  for (const std::string& line : lines) said.push_back("printd:" + line);
  EXPECT_EQ(testing_support::TakeComplaints(state_), said);
  EXPECT_EQ(log_.Warnings(), lines);
  EXPECT_TRUE(watched->GetComponent<SelfStateChangeMonitor>()->Inited());
}

// Before the scripts' log exists the engine line is the whole report, and nothing is raised.
TEST_F(SelfStateChangeMonitorTest, WithoutTheScriptsLogTheEngineLineStays) {
  engine::SceneObject* watched = Make("Watched");
  watched->AddComponent<SelfStateChangeMonitor>();
  Step();
  EXPECT_EQ(log_.Warnings(), (std::vector<std::string>{"-- Enable inited:False n:Watched\n",
                                                       "-- Start n:Watched\n"}));
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
