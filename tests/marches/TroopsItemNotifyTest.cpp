/*
 * Checks a list of handlers and the arguments passed to them. Add gives back an id that Remove
 * takes, and Invoke calls the handlers in the order they were added, passing them the arguments.
 * Those arguments carry an animation kind, a direction or a position, chosen by the type of the
 * first constructor value, together with a callback for the receiver to call.
 */
#include "marches/TroopsItemNotify.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "marches/TroopsItemNotifyEventArgs.h"

namespace {

using orvessa::TroopsItemNotify;
using orvessa::TroopsItemNotifyEventArgs;

class TroopsItemNotifyTest : public orvessa_testing::ScriptFixture {};

// Attack arrives as 2, so both handlers hear 2. With the first removed, only the second hears 1,
// and after Clear nobody hears 3.
TEST_F(TroopsItemNotifyTest, HandlersHearTheArgumentsInTheOrderTheyWereAdded) {
  const auto results = Run(R"(
    local heard = {}
    local notify = TroopsItemNotify.New()
    local empty = notify:IsNull()
    local first = notify:Add(function(args) heard[#heard + 1] = 'first ' .. args.animType end)
    local second = notify:Add(function(args) heard[#heard + 1] = 'second ' .. args.animType end)
    notify:Invoke(TroopsItemNotifyEventArgs.New(EnumTexSheetAnimType.Attack, nil))
    local list = table.concat(notify:GetInvocationList(), ',')
    local removed, again = notify:Remove(first), notify:Remove(first)
    notify:Invoke(TroopsItemNotifyEventArgs.New(1, nil))
    notify:Clear()
    notify:Invoke(TroopsItemNotifyEventArgs.New(3, nil))
    return empty, table.concat(heard, ';'), list == first .. ',' .. second, removed, again,
      notify:IsNull(), #notify:GetInvocationList()
  )");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_TRUE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), "first 2;second 2;second 1");
  EXPECT_TRUE(results[2].AsBool());
  EXPECT_TRUE(results[3].AsBool());
  EXPECT_FALSE(results[4].AsBool()) << "an id is removed once";
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsInteger(), 0);
}

// Invoke works on the handlers present when it starts: one added during the call waits for the
// next Invoke, and a removal does not make the call skip the handler after it.
TEST_F(TroopsItemNotifyTest, AHandlerThatChangesTheListLeavesTheRunningCallAsItBegan) {
  TroopsItemNotify notify;
  std::vector<std::string> heard;
  // Captured by reference because the id is known only after Add returns; the handler reads it
  // later, during Invoke.
  int32_t selfId = 0;
  // The handler goes on using its captures after removing itself, so Invoke has to keep it alive
  // until it returns.
  selfId = notify.Add([&](const std::shared_ptr<TroopsItemNotifyEventArgs>&) {
    heard.push_back("self");
    notify.Remove(selfId);
    notify.Add([&](const std::shared_ptr<TroopsItemNotifyEventArgs>&) { heard.push_back("late"); });
  });
  notify.Add([&](const std::shared_ptr<TroopsItemNotifyEventArgs>& args) {
    heard.push_back("next " + std::to_string(args->dire));
  });
  notify.Invoke(std::make_shared<TroopsItemNotifyEventArgs>(45.0f, nullptr));
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "next 45.000000"}));
  heard.clear();
  notify.Invoke(std::make_shared<TroopsItemNotifyEventArgs>(90.0f, nullptr));
  // The late handler was added behind the remaining one, so it is heard last.
  EXPECT_EQ(heard, (std::vector<std::string>{"next 90.000000", "late"}));
  // An empty handler is not added.
  EXPECT_EQ(notify.Add(nullptr), 0);
  // The two are the "next" handler and the one added during the first call.
  EXPECT_EQ(notify.GetInvocationList().size(), 2u);
}

// Lua's integer and float subtypes decide between kind and direction: 2 is a kind, while 90.0 is a
// direction although it is a whole number. A table with x, y and z is a position, and a string
// raises an error, caught here by pcall.
TEST_F(TroopsItemNotifyTest, TheArgumentsTakeAKindADirectionOrAPositionWithTheirCallback) {
  const auto results = Run(R"(
    local ended = {}
    local function done(ok) ended[#ended + 1] = tostring(ok) end
    local kind = TroopsItemNotifyEventArgs.New(2, done)
    local turn = TroopsItemNotifyEventArgs.New(90.0, done)  -- a float: the direction
    local move = TroopsItemNotifyEventArgs.New({x = 1, y = 2, z = 3}, done)
    kind.endCallback(true)
    move.endCallback(false)
    local bare = TroopsItemNotifyEventArgs.New(0.5, nil)
    local ok, message = pcall(TroopsItemNotifyEventArgs.New, 'walk', done)
    bare.dire = 180
    return kind.animType, turn.dire, turn.animType, move.position.z, table.concat(ended, ','),
      bare.endCallback == nil, bare.dire, ok, message
  )");
  ASSERT_EQ(results.size(), 9u);
  EXPECT_EQ(results[0].AsInteger(), 2);
  EXPECT_EQ(results[1].AsNumber(), 90.0);
  EXPECT_EQ(results[2].AsInteger(), 0) << "a direction leaves the kind at Idle";
  // Only the kind and move callbacks are called, in that order, which gives one "true" and one
  // "false".
  EXPECT_EQ(results[3].AsNumber(), 3.0);
  EXPECT_EQ(results[4].AsString(), "true,false");
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsNumber(), 180.0);
  EXPECT_FALSE(results[7].AsBool());
  // Searched for as a part of the message, so text placed around it does not matter.
  EXPECT_NE(results[8].AsString().find("integer, number or Vector3 expected, got string"),
            std::string::npos)
      << results[8].AsString();
}

}  // namespace
