// The hand-over stacks and the processor table of MessageDisp.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <thread>
#include <vector>

#include "ConnectionFixture.h"
#include "core/net/MessageDisp.h"

namespace connection_testing {
namespace {

using orvessa::GameMessage;
using orvessa::MessageBody;
using orvessa::MessageDisp;

using MessageDispTest = ConnectionFixture;

// The five calls stack up as info, warning, error, panel, last. Taken from the top and with the
// panel line passed over, they come out as last, error, warning, info, which fixes the four
// indices checked below.
TEST_F(MessageDispTest, LogLinesAreWrittenNewestFirstByLevel) {
  MessageDisp disp;
  // The lines are logged from a second thread, and the join makes sure they are all stacked before
  // LogToConsole reads them.
  std::thread other([&] {
    disp.LogInfo("info");
    disp.LogWarning("warning");
    disp.LogError("error");
    disp.LogPanel("panel");
    disp.LogInfo("last");
  });
  other.join();
  // Clearing here means the lines counted below can come only from LogToConsole.
  log_.Clear();
  disp.LogToConsole();
  const auto lines = log_.Lines();
  ASSERT_EQ(lines.size(), 4u) << "the panel line goes to the overlay, not the log";
  EXPECT_EQ(lines[0].message, "last\n");
  EXPECT_EQ(lines[0].type, engine::LogType::Log);
  EXPECT_EQ(lines[1].type, engine::LogType::Error);
  EXPECT_EQ(lines[1].message.rfind("error\n\n", 0), 0u);
  EXPECT_NE(lines[1].message.find("MessageDispTest.cpp:"), std::string::npos)
      << "the source position of the logging code follows";
  EXPECT_EQ(lines[2].type, engine::LogType::Warning);
  EXPECT_EQ(lines[2].message.rfind("warning\n\n", 0), 0u);
  EXPECT_EQ(lines[3].message, "info\n");
  log_.Clear();
  disp.LogToConsole();
  EXPECT_EQ(log_.Count(), 0u) << "the stack is emptied";
}

TEST_F(MessageDispTest, EventsAreEmittedNewestFirst) {
  MessageDisp disp;
  std::thread other([&] {
    disp.EventEmit("EVT.A");
    disp.EventEmit("EVT.B");
    disp.EventEmit("EVT.C");
  });
  other.join();
  disp.HandleEvents();
  // The second call finds the stack empty; if the first one left events behind, they would show up
  // twice in the list.
  disp.HandleEvents();
  EXPECT_EQ(Events(), (std::vector<std::string>{"EVT.C", "EVT.B", "EVT.A"}));
}

TEST_F(MessageDispTest, ProcessorsAreKeyedByIdAndMayRemoveThemselves) {
  MessageDisp disp;
  std::vector<std::string> calls;
  disp.SetProcessor(1, [&](const MessageBody&, const std::any&) { calls.push_back("old"); });
  // A second SetProcessor for id 1 replaces the first, so "old" must not appear in calls.
  disp.SetProcessor(1, [&](const MessageBody& body, const std::any& param) {
    calls.push_back("new " + TextOf(body) + " " + std::any_cast<std::string>(param));
  });
  disp.SetProcessor(2, [&](const MessageBody&, const std::any&) {
    calls.push_back("once");
    // The processor removes its own table entry while it is running. The call under way still has
    // to finish, and the second message with id 2 then finds no processor.
    disp.RemoveProcessor(2);
  });
  const MessageBody body = std::make_shared<const orvessa::Bytes>(Text("b"));
  // The parameter is wrapped as a std::string because the processor's any_cast needs that exact
  // type; a bare literal would be held as a const char* and make the cast throw.
  disp.DealMessage(GameMessage{{1, 10, 0}, body}, std::string("p"));
  disp.DealMessage(GameMessage{{2, 10, 0}, body});
  disp.DealMessage(GameMessage{{2, 10, 0}, body});
  // Id 3 was never registered: dealing its message and removing its processor both have to pass
  // quietly.
  disp.DealMessage(GameMessage{{3, 10, 0}, body});
  disp.RemoveProcessor(3);
  disp.RemoveAllProcessor();
  disp.DealMessage(GameMessage{{1, 10, 0}, body}, std::string("p"));
  EXPECT_EQ(calls, (std::vector<std::string>{"new b p", "once"}));
}

}  // namespace
}  // namespace connection_testing
