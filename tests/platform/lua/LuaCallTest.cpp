/*
 * Checks what a call through lua::LuaFunction does as seen from C++: which arguments reach the
 * script, how results come back, and where script errors go. Tests define Lua functions with Run,
 * fetch them with Function and call them. Call, Call1 and Call2 hand a script error to the
 * reporter and return an empty or false result, while Invoke throws it as LuaException and reports
 * nothing. reports_ grows through a test, so the expected sizes count all failures so far.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using LuaCallTest = LuaFixture;

// The flag mostly follows Lua's own truth rules, so 0, '' and {} are true, and no result at all is
// false. A coroutine is the exception: true in Lua, but false here.
TEST_F(LuaCallTest, Call1ReadsTheFirstResultAsAFlag) {
  struct Case {
    const char* returns;
    bool flag;
  };
  const std::vector<Case> cases = {
      {"", false},          {"0", true},
      {"nil", false},       {"false", false},
      {"true", true},       {"''", true},
      {"{}", true},         {"print", true},
      {"io.stdout", true},  {"coroutine.create(print)", false},
      {"nil, true", false}, {"false, true", false},
      {"1, false", true},
  };
  for (const Case& c : cases) {
    Run(std::string("function f() return ") + c.returns + " end");
    lua_State* L = state_.Raw();
    // The height is compared around each call, since results left on the stack would pile up from
    // call to call.
    const int top = lua_gettop(L);
    EXPECT_EQ(Function("f").Call1(), c.flag) << "return " << c.returns;
    EXPECT_EQ(lua_gettop(L), top) << "return " << c.returns;
  }
  EXPECT_TRUE(reports_.empty());
}

// select('#', ...) counts nils too, so count shows how many arguments were really passed.
// Call2(nil, x) must keep its leading nil to hold x in second place and gives 2, whereas Call2(x,
// nil) gives 1.
TEST_F(LuaCallTest, TrailingNilArgumentsAreNotPassed) {
  Run(R"(
    function f(...)
      count = select('#', ...)
      first = type((...))
      return true
    end
  )");
  const lua::LuaFunction f = Function("f");
  const lua::Value nil;
  const lua::Value x("x");
  struct Case {
    const char* name;
    std::function<bool()> call;
    int count;
    const char* firstType;
  };
  const std::vector<Case> cases = {
      {"Call1(nil)", [&] { return f.Call1(nil); }, 0, "nil"},
      {"Call1(x)", [&] { return f.Call1(x); }, 1, "string"},
      {"Call2(nil, x)", [&] { return f.Call2(nil, x); }, 2, "nil"},
      {"Call2(x, nil)", [&] { return f.Call2(x, nil); }, 1, "string"},
      {"Call2(nil, nil)", [&] { return f.Call2(nil, nil); }, 0, "nil"},
      {"Call2(x, x)", [&] { return f.Call2(x, x); }, 2, "string"},
  };
  for (const Case& c : cases) {
    // No call can produce -1, so a call that failed to reach f cannot pass on the count of the
    // case before.
    Run("count = -1 first = nil");
    EXPECT_TRUE(c.call()) << c.name;
    EXPECT_EQ(Global("count").AsInteger(), c.count) << c.name;
    EXPECT_EQ(Global("first").AsString(), c.firstType) << c.name;
  }
  // Call passes every element, nil ones included.
  Run("count = -1");
  EXPECT_TRUE(f.Call({nil, x, nil}));
  EXPECT_EQ(Global("count").AsInteger(), 3);
}

TEST_F(LuaCallTest, ScriptErrorsAreReportedOnceAndNeverThrown) {
  Run("function fail(what) error('failed: ' .. tostring(what)) end");
  const lua::LuaFunction fail = Function("fail");
  EXPECT_FALSE(fail.Call({lua::Value("call")}).has_value());
  EXPECT_FALSE(fail.Call1(lua::Value("call1")));
  EXPECT_FALSE(fail.Call2(lua::Value("call2"), lua::Value()));
  ASSERT_EQ(reports_.size(), 3u);
  EXPECT_EQ(reports_[0].message, "test:1: failed: call");
  EXPECT_EQ(reports_[1].message, "test:1: failed: call1");
  EXPECT_EQ(reports_[2].message, "test:1: failed: call2");
  for (const Report& report : reports_) {
    EXPECT_THAT(report.traceback, StartsWith("stack traceback:"));
    EXPECT_THAT(report.traceback, HasSubstr("in function 'fail'"));
  }
  // The throwing form carries the same.
  try {
    fail.Invoke(lua::Value("invoke"));
    FAIL() << "no exception";
  } catch (const lua::LuaException& error) {
    EXPECT_STREQ(error.what(), "test:1: failed: invoke");
    EXPECT_THAT(error.Traceback(), HasSubstr("in function 'fail'"));
  }
  // Still three: Invoke leaves the error to its caller.
  EXPECT_EQ(reports_.size(), 3u);
}

TEST_F(LuaCallTest, AnErrorThirtyFramesDeepArrivesWithItsMessageAndTraceback) {
  Run(R"(
    function descend(depth)
      if depth == 0 then error('bottom reached') end
      local result = descend(depth - 1)
      return result
    end
  )");
  EXPECT_FALSE(Function("descend").Call({lua::Value(30)}));
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].message, "test:3: bottom reached");
  const std::string& traceback = reports_[0].traceback;
  EXPECT_THAT(traceback, StartsWith("stack traceback:"));
  EXPECT_THAT(traceback, HasSubstr("[C]: in function 'error'"));
  EXPECT_THAT(traceback, HasSubstr("test:3: in function 'descend'"));
  EXPECT_THAT(traceback, HasSubstr("test:4: in function 'descend'"));
  EXPECT_THAT(traceback, HasSubstr("\n\t..."));  // the middle frames are skipped
}

TEST_F(LuaCallTest, ErrorObjectsThatAreNotStringsStillGiveAMessage) {
  Run(R"(
    function plain() error({}) end
    function described() error(setmetatable({}, {__tostring = function() return 'custom' end})) end
  )");
  EXPECT_FALSE(Function("plain").Call1());
  EXPECT_FALSE(Function("described").Call1());
  ASSERT_EQ(reports_.size(), 2u);
  // A table without __tostring has no text of its own, so the message names its type; the second
  // table's __tostring result is used as it is.
  EXPECT_EQ(reports_[0].message, "(error object is a table value)");
  EXPECT_EQ(reports_[1].message, "custom");
}

TEST_F(LuaCallTest, ResultsConvertAndAReporterThatThrowsIsContained) {
  Run("function many() return 1, 'b', {} end function fail() error('x') end");
  const auto results = Function("many").Call();
  ASSERT_TRUE(results);
  ASSERT_EQ(results->size(), 3u);
  EXPECT_EQ((*results)[2].GetKind(), lua::Value::Kind::Table);

  // Takes the place of the capturing reporter, so the checks below look in log_. Its exception
  // must not escape from Call1, and the script error it was given must be logged as well.
  lua::SetErrorReporter(
      [](const std::string&, const std::string&) { throw std::runtime_error("reporter broke"); });
  EXPECT_FALSE(Function("fail").Call1());
  EXPECT_EQ(log_.CountContaining("reporter broke"), 1);
  EXPECT_EQ(log_.CountContaining("test:1: x"), 1);
}

TEST_F(LuaCallTest, TheDefaultReporterWritesOneErrorLine) {
  lua::SetErrorReporter(nullptr);
  Run("function fail() error('plain failure') end");
  EXPECT_FALSE(Function("fail").Call1());
  const auto errors = log_.Errors();
  // Message and traceback share one log entry, joined by a line break.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("plain failure\nstack traceback:"));
}

}  // namespace
}  // namespace lua_testing
