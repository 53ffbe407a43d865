/*
 * Checks the bounded queue of log entries behind RuntimeLogHandler, first with direct C++ calls
 * and then through its Lua binding. The C++ tests fill a handler and read back index, context and
 * type, which pins how old entries leave, how numbering goes on and what the capture switch does.
 * The script test runs one chunk and checks its returned values by position. Numbering belongs to
 * the handler, so a new one starts again at 1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "device/diagnostics/RuntimeLogHandler.h"

namespace orvessa_testing {
namespace {

using engine::LogType;
using orvessa::DebugInfo;
using orvessa::RuntimeLogHandler;

// Copies the numbers out in queue order, oldest first. The result is a snapshot and has to be
// taken again after a later Add.
std::vector<int32_t> IndexesOf(const RuntimeLogHandler& handler) {
  std::vector<int32_t> indexes;
  for (const std::shared_ptr<DebugInfo>& info : handler.LogInfos()) indexes.push_back(info->index);
  return indexes;
}

// The entry that passes 1000 drops the 100 oldest at once; counting goes on from there.
TEST(RuntimeLogHandlerQueue, TheThousandAndFirstEntryDropsTheOldestHundred) {
  RuntimeLogHandler handler;
  for (int i = 1; i <= 1000; ++i) handler.Add(LogType::Log, "line " + std::to_string(i), "");
  EXPECT_EQ(handler.Count(), 1000);
  handler.Add(LogType::Log, "line 1001", "");
  // 1001 added less 100 dropped leaves 901, numbered 101 to 1001.
  EXPECT_EQ(handler.Count(), 901);
  std::vector<int32_t> indexes = IndexesOf(handler);
  EXPECT_EQ(indexes.front(), 101);
  EXPECT_EQ(indexes.back(), 1001);
  EXPECT_EQ(handler.LogInfos().front()->context, "line 101");

  // A reused entry carries the new message only.
  handler.Add(LogType::Error, "line 1002", "stack");
  indexes = IndexesOf(handler);
  EXPECT_EQ(indexes.back(), 1002);
  EXPECT_EQ(handler.LogInfos().back()->context, "line 1002\nstack");
  EXPECT_EQ(handler.LogInfos().back()->type, LogType::Error);
}

TEST(RuntimeLogHandlerQueue, CaptureOffAddsNothingAndClearingKeepsTheCount) {
  RuntimeLogHandler handler;
  EXPECT_TRUE(handler.IsActived());
  handler.Add(LogType::Log, "one", "");
  handler.SetIsActived(false);
  handler.Add(LogType::Log, "ignored", "");
  EXPECT_EQ(handler.Count(), 1);
  handler.SetIsActived(true);
  handler.ClearAll();
  EXPECT_EQ(handler.Count(), 0);
  handler.Add(LogType::Warning, "two", "");
  // "one" took index 1 and ClearAll did not reset the counter, so "two" gets 2.
  EXPECT_EQ(IndexesOf(handler), std::vector<int32_t>{2}) << "the ignored message took no index";
}

class RuntimeLogHandlerScript : public ScriptFixture {};

TEST_F(RuntimeLogHandlerScript, ScriptsMakeFillAndReadAQueue) {
  // The raw string hands \n to Lua as an escape, so the first message really ends in a line break.
  // Type 3 drops that break and the stack text, giving "plain"; type 0 joins message and stack
  // with a line break. Script lists count from 1, so infos[2] is the 'bad' entry.
  const std::vector<lua::Value> results = Run(R"(
    local handler = RuntimeLogHandler.New()
    handler:Add(3, 'plain\n', 'unused')
    handler:Add(0, 'bad', 'at x')
    local before = handler.Count
    handler.IsActived = false
    handler:Add(3, 'off', '')
    local infos = handler.LogInfos
    infos[1].context = 'changed by the script'
    local info = DebugInfo.New()
    info.type = 1
    info.index = 7
    info:UpdateText('assert', 'here')
    return before, handler.Count, handler.LogInfos[1].context, infos[2].context, infos[2].index,
           infos[2].type, handler.IsActived, info.context, info.index
  )");
  // ASSERT rather than EXPECT, because the lines below index up to results[8].
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsInteger(), 2);
  EXPECT_EQ(results[2].AsString(), "plain") << "the scripts' copies leave the queue alone";
  EXPECT_EQ(results[3].AsString(), "bad\nat x");
  EXPECT_EQ(results[4].AsInteger(), 2);
  EXPECT_EQ(results[5].AsInteger(), 0);
  EXPECT_FALSE(results[6].AsBool());
  EXPECT_EQ(results[7].AsString(), "assert\nhere");
  EXPECT_EQ(results[8].AsInteger(), 7);

  // Both ways in for a type number, the Add argument and the type property, refuse a value outside
  // the log types with a script error.
  EXPECT_NE(ErrorOf("RuntimeLogHandler.New():Add(5, 'x', '')").find("not a log type"),
            std::string::npos);
  EXPECT_NE(ErrorOf("DebugInfo.New().type = -1").find("not a log type"), std::string::npos);
}

}  // namespace
}  // namespace orvessa_testing
