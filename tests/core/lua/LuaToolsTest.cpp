/*
 * Checks what typed reads of a Lua table's fields answer: the value in the asked C++ type,
 * nothing, or an exception. The fixture's constructor runs a script that leaves a global table
 * behind, and the tests fetch that table and read its fields by name. The inherited log_ and
 * reports_ then tell whether a read that gave nothing stayed silent, logged an error or was
 * reported by the call layer.
 */
#include <cstdint>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/LuaTools.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

class LuaTools : public ScriptFixture {
 protected:
  // `inherited` exists only in `base`, so it is found just through `__index`. `nothing = nil`
  // stores no key, so reading it also falls through to `base`, which lacks it too.
  LuaTools() {
    Run(R"(
      base = {inherited = 'from base'}
      config = setmetatable({
        flag = false, on = true, count = 3, whole = 4.0, half = 2.5, name = 'Hero',
        nested = {1, 2}, act = function() end, nothing = nil,
      }, {__index = base})
    )");
  }

  lua::LuaTable Config() { return Global("config").AsTable(); }
};

TEST_F(LuaTools, PresentValuesComeBackInTheAskedType) {
  const lua::LuaTable config = Config();
  // A stored false must come back as an optional that holds false; an empty optional would not
  // compare equal.
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<bool>(config, "flag"), std::optional<bool>(false));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<bool>(config, "on"), std::optional<bool>(true));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<int>(config, "count"), std::optional<int>(3));
  // 4.0 is a Lua float but has no fraction, so it reads as the integer 4; 2.5 in `half` is refused
  // as an int in the next test.
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<int64_t>(config, "whole"), std::optional<int64_t>(4));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<float>(config, "half"), std::optional<float>(2.5f));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<double>(config, "count"), std::optional<double>(3.0));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<std::string>(config, "name"),
            std::optional<std::string>("Hero"));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<std::string>(config, "inherited"),
            std::optional<std::string>("from base"));
  const auto nested = orvessa::LuaTools::GetTablePropty<lua::LuaTable>(config, "nested");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->Length(), 2);
  EXPECT_TRUE(orvessa::LuaTools::GetTablePropty<lua::LuaFunction>(config, "act"));
  EXPECT_EQ(orvessa::LuaTools::GetTablePropty<lua::Value>(config, "count")->AsInteger(), 3);
  EXPECT_EQ(log_.Count(), 0u);
}

TEST_F(LuaTools, AbsentOrMismatchedValuesAreNothing) {
  const lua::LuaTable config = Config();
  EXPECT_FALSE(orvessa::LuaTools::GetTablePropty<int>(config, "nothing"));
  EXPECT_FALSE(orvessa::LuaTools::GetTablePropty<lua::Value>(config, "unknown"));
  // Absent keys give nothing without a log line. The count has to be checked before the mismatches
  // below, which do log.
  EXPECT_EQ(log_.Count(), 0u);

  // Each mismatch gives nothing and logs one error: 2.5 is not whole, the number 3 is not turned
  // into the text "3", and a string does not count as true.
  EXPECT_FALSE(orvessa::LuaTools::GetTablePropty<int>(config, "half"));
  EXPECT_FALSE(orvessa::LuaTools::GetTablePropty<std::string>(config, "count"));
  EXPECT_FALSE(orvessa::LuaTools::GetTablePropty<bool>(config, "name"));
  ASSERT_EQ(log_.Errors().size(), 3u);
  EXPECT_THAT(log_.Errors()[0], HasSubstr("GetTablePropty: 'half' holds a number"));
}

TEST_F(LuaTools, AMissingTableIsAnErrorForTheCaller) {
  EXPECT_THROW(orvessa::LuaTools::GetTablePropty<int>(lua::LuaTable(), "count"), lua::LuaException);
  // A metamethod that fails is reported by the call layer; the read gives nothing.
  Run("broken = setmetatable({}, {__index = function() error('index broke') end})");
  EXPECT_FALSE(orvessa::LuaTools::GetTablePropty<int>(Global("broken").AsTable(), "count"));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0].message, HasSubstr("index broke"));
}

}  // namespace
}  // namespace orvessa_testing
