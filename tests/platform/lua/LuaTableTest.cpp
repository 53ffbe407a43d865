/*
 * Reads and writes Lua tables from C++ through LuaTable. Get, Set, ContainsKey and Length go
 * through metatables, while ForEach walks the raw contents. TryGet adds a typed conversion with a
 * default, which is used silently for a missing key and with a logged error for a value of the
 * wrong kind. An error raised by a metamethod does not escape to the caller but lands in the
 * fixture's reports.
 */
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;

using LuaTableTest = LuaFixture;

TEST_F(LuaTableTest, GetAndSetByNameAndPosition) {
  Run("t = {name = 'a', 10, 20}");
  const lua::LuaTable t = Table("t");
  EXPECT_EQ(t.Get("name").AsString(), "a");
  EXPECT_EQ(t.Get(2).AsInteger(), 20);
  EXPECT_TRUE(t.Get(3).IsNil());
  EXPECT_TRUE(t.Set("name", lua::Value("b")));
  // Position 3 comes right after the existing items 10 and 20, so the sequence grows and its
  // length becomes 3.
  EXPECT_TRUE(t.Set(3, lua::Value(30)));
  EXPECT_EQ(Run("return t.name, t[3], #t")[0].AsString(), "b");
  EXPECT_EQ(t.Length(), 3);
  EXPECT_TRUE(t.ContainsKey(1));
  EXPECT_FALSE(t.ContainsKey("other"));
}

TEST_F(LuaTableTest, MetatablesAreHonoured) {
  // `flag` is false and found only through __index, which checks that an inherited false counts as
  // present. The __newindex function diverts writes to another table, and __len gives a number
  // unrelated to the contents.
  Run(R"(
    base = {inherited = 5, flag = false}
    writes = {}
    t = setmetatable({}, {
      __index = base,
      __newindex = function(_, k, v) writes[k] = v end,
      __len = function() return 42 end,
    })
  )");
  const lua::LuaTable t = Table("t");
  EXPECT_EQ(t.Get("inherited").AsInteger(), 5);
  EXPECT_TRUE(t.ContainsKey("inherited"));
  EXPECT_EQ(t.TryGet<int>("inherited", 0), 5);
  EXPECT_FALSE(t.TryGet<bool>("flag", true));
  // Set reports success although __newindex put the value into `writes` and `t` itself remains
  // empty.
  EXPECT_TRUE(t.Set("x", lua::Value(1)));
  EXPECT_EQ(Run("return writes.x, rawget(t, 'x')")[0].AsInteger(), 1);
  EXPECT_EQ(t.Length(), 42);
  // ForEach walks the raw contents, which are empty.
  int visits = 0;
  t.ForEach([&](const lua::Value&, const lua::Value&) { ++visits; });
  EXPECT_EQ(visits, 0);
}

TEST_F(LuaTableTest, TryGetFallsBackOnNilButNotOnFalse) {
  // Assigning nil in a constructor creates no entry, so `nothing` and `absent` are the same case:
  // a missing key takes the default without an error being logged.
  Run("t = {off = false, nothing = nil}");
  const lua::LuaTable t = Table("t");
  EXPECT_TRUE(t.TryGet<bool>("nothing", true));
  EXPECT_TRUE(t.TryGet<bool>("absent", true));
  EXPECT_FALSE(t.TryGet<bool>("off", true));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LuaTableTest, TryGetConvertsEveryKind) {
  // `big` is 2^53 + 1, which a double cannot hold, so a detour through floating point would come
  // back as 9007199254740992. Colours and vectors come in two shapes, with named fields or by
  // position.
  Run(R"(
    t = {
      whole = 3, wholeFloat = 3.0, big = 9007199254740993, real = 0.25, text = 'hi',
      color = {r = 1, g = 0.5, b = 0}, colorArray = {0, 0, 1, 0.5},
      vector = {x = 1, y = 2, z = 3}, vectorArray = {4, 5, 6}, nested = {},
    }
  )");
  const lua::LuaTable t = Table("t");
  EXPECT_EQ(t.TryGet<int>("whole", 0), 3);
  // 3.0 is a float in Lua but has an exact integer value, so it converts; 1.5 in the next test
  // does not.
  EXPECT_EQ(t.TryGet<int>("wholeFloat", 0), 3);
  EXPECT_EQ(t.TryGet<int64_t>("big", 0), 9007199254740993LL);
  EXPECT_EQ(t.TryGet<double>("real", 0.0), 0.25);
  EXPECT_EQ(t.TryGet<float>("whole", 0.0f), 3.0f);
  EXPECT_EQ(t.TryGet<std::string>("text", ""), "hi");
  // The table has no `a` field, and alpha then becomes 1.
  EXPECT_EQ(t.TryGet<engine::Color>("color", {}), engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(t.TryGet<engine::Color>("colorArray", {}), engine::Color(0.0f, 0.0f, 1.0f, 0.5f));
  EXPECT_EQ(t.TryGet<engine::Vector3>("vector", {}), engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(t.TryGet<engine::Vector3>("vectorArray", {}), engine::Vector3(4.0f, 5.0f, 6.0f));
  EXPECT_EQ(t.TryGet<lua::Value>("nested", lua::Value()).GetKind(), lua::Value::Kind::Table);
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(LuaTableTest, TryGetOfTheWrongKindLogsOneLineAndGivesTheDefault) {
  // Each entry fails differently: '12' is a string and is not parsed as Lua arithmetic would do,
  // 1.5 has no exact integer, and `partial` lacks z.
  Run("t = {text = '12', real = 1.5, partial = {x = 1, y = 2}}");
  const lua::LuaTable t = Table("t");
  EXPECT_EQ(t.TryGet<int>("text", -1), -1);
  EXPECT_EQ(t.TryGet<int>("real", -1), -1);
  // The default comes back whole; the x and y that were present are not mixed into it.
  EXPECT_EQ(t.TryGet<engine::Vector3>("partial", engine::Vector3(9, 9, 9)),
            engine::Vector3(9, 9, 9));
  const auto errors = log_.Errors();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_THAT(errors[0], HasSubstr("'text' is a string, not a number"));
  EXPECT_THAT(errors[2], HasSubstr("'partial'"));
}

TEST_F(LuaTableTest, ForEachSeesEveryPairAndMayChangeTheTable) {
  Run("t = {1, 2, a = 'x', b = true}");
  const lua::LuaTable t = Table("t");
  std::map<std::string, std::string> seen;
  // Adding keys during a walk with Lua's own `next` is undefined. Here the walk must also not
  // visit the new keys: `seen` has to end up with just the four original entries, and none named
  // "added_".
  t.ForEach([&](const lua::Value& key, const lua::Value& value) {
    // The items by position have integer keys, so 1 is recorded as "1" and its new key becomes
    // "added_1".
    const std::string name = key.GetKind() == lua::Value::Kind::String
                                 ? key.AsString()
                                 : std::to_string(key.AsInteger());
    seen[name] = value.TypeName();
    t.Set("added_" + name, lua::Value(1));  // new keys while walking are safe here
  });
  EXPECT_EQ(seen, (std::map<std::string, std::string>{
                      {"1", "number"}, {"2", "number"}, {"a", "string"}, {"b", "boolean"}}));
  EXPECT_TRUE(t.ContainsKey("added_a"));
}

TEST_F(LuaTableTest, ATableMadeInCppIsAPlainLuaTable) {
  const lua::LuaTable t = state_.NewTable();
  t.Set("greeting", lua::Value("hello"));
  t.Set(1, lua::Value(true));
  state_.SetGlobal("made", lua::Value(t));
  // Only position 1 counts towards the length, so `#made` is 1 and the concatenation gives
  // "hello1".
  EXPECT_EQ(Run("return made.greeting .. #made")[0].AsString(), "hello1");
}

TEST_F(LuaTableTest, AFailingMetamethodIsReportedAndGivesNil) {
  Run("t = setmetatable({}, {__index = function(_, k) error('no ' .. k) end})");
  const lua::LuaTable t = Table("t");
  EXPECT_TRUE(t.Get("key").IsNil());
  // The failed read counts as nil, so TryGet falls back to 4. Get and TryGet each ran the
  // metamethod once, which makes two reports.
  EXPECT_EQ(t.TryGet<int>("key", 4), 4);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_THAT(reports_[0].message, HasSubstr("no key"));
  EXPECT_THAT(reports_[0].traceback, HasSubstr("stack traceback:"));
}

}  // namespace
}  // namespace lua_testing
