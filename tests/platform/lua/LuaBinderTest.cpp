/*
 * Drives lua::ClassBinder from both sides: C++ lambdas are bound under a dotted class name, Lua
 * chunks call them, and the tests check the results, the error texts and the captured C++
 * variables. The fixture constructor binds Events anew for each test, and tests that need other
 * classes bind them on the same state_. Many failures are read through ErrorOf, which catches the
 * error inside Lua, so it comes back as text and not as a C++ exception. Lambdas that capture test
 * locals by reference rely on scripts calling them only while the test body runs.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "LuaFixture.h"

namespace lua_testing {
namespace {

using ::testing::HasSubstr;

// Counts live instances, to see that a binding's locals are destroyed when it fails.
struct Guard {
  // Static, so both counters outlast a single test; the LuaBinderTest constructor sets them back
  // to zero.
  static inline int alive = 0;
  // Needed beside alive, because alive == 0 would also hold if the binding's body had not run at
  // all.
  static inline int made = 0;
  Guard() {
    ++alive;
    ++made;
  }
  ~Guard() { --alive; }
  // A copy would skip the counting constructor but still run the destructor, and alive would drop
  // below zero.
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

class LuaBinderTest : public LuaFixture {
 protected:
  // Pair ignores its int, which exists so that a call can fail at argument 2 after the table in
  // argument 1 was read. EmitEvent joins its arguments with a colon, so an empty emitted_ means
  // that its body has not run.
  LuaBinderTest() {
    Guard::alive = 0;
    Guard::made = 0;
    lua::ClassBinder<>(state_, "Events")
        .Static("EmitEvent", [this](const std::string& name,
                                    const std::string& arg) { emitted_ = name + ":" + arg; })
        .Static("Repeat",
                [](const std::string& text, int times) {
                  std::string out;
                  // A times of zero or less skips the loop and gives an empty string.
                  for (int i = 0; i < times; ++i) out += text;
                  return out;
                })
        .Static("Pair", [](const lua::LuaTable& t, int) { return t.Length(); });
  }

  // Returns the error message of body, or an empty string if body succeeds, which then fails a
  // HasSubstr check for real text. The "ok and '' or message" form works because an empty string
  // counts as true in Lua. The closing "end)" follows on the same line, so body must not finish
  // with a Lua line comment.
  std::string ErrorOf(const std::string& body) {
    return Run("local ok, message = pcall(function() " + body +
               " end)\n"
               "return ok and '' or message")[0]
        .AsString();
  }

  std::string emitted_;
};

TEST_F(LuaBinderTest, StaticFunctionsLiveInNestedClassTables) {
  // Game exists before the binder walks the path, so the binder has to extend it; Existing must
  // still read 1 afterwards.
  Run("Game = {Existing = 1}");
  lua::ClassBinder<>(state_, "Game.Tools.Math").Static("Add", [](double a, double b) {
    return a + b;
  });
  const auto results = Run("return Game.Tools.Math.Add(1, 2.5), Game.Existing");
  EXPECT_EQ(results[0].AsNumber(), 3.5);
  EXPECT_EQ(results[1].AsInteger(), 1);
  // Blocked is a number and cannot hold an Inner table, so the constructor itself must throw,
  // before any member is added.
  Run("Blocked = 5");
  EXPECT_THROW(lua::ClassBinder<>(state_, "Blocked.Inner"), lua::LuaException);
}

TEST_F(LuaBinderTest, ArgumentErrorsUseLuasOwnWording) {
  struct Case {
    const char* call;
    const char* message;
  };
  // The name comes from the call site where Lua knows one: called through the local, the function
  // is reported as 'emit'. The colon call passes Events itself as argument 1, so the message
  // speaks of a bad self and gives no argument number. Strings and numbers are not converted into
  // each other: 1 is refused as a string and '2' as a number.
  const std::vector<Case> cases = {
      {"Events.EmitEvent('a', nil)", "bad argument #2 to 'EmitEvent' (string expected, got nil)"},
      {"Events.EmitEvent('a')", "bad argument #2 to 'EmitEvent' (string expected, got no value)"},
      {"Events.EmitEvent(1, 'b')", "bad argument #1 to 'EmitEvent' (string expected, got number)"},
      {"Events.EmitEvent({}, 'b')", "bad argument #1 to 'EmitEvent' (string expected, got table)"},
      {"local emit = Events.EmitEvent; emit('a', true)",
       "bad argument #2 to 'emit' (string expected, got boolean)"},
      {"Events:EmitEvent('a')", "calling 'EmitEvent' on bad self (string expected, got table)"},
      {"Events.Repeat('x', 1.5)",
       "bad argument #2 to 'Repeat' (number has no integer representation)"},
      {"Events.Repeat('x', '2')", "bad argument #2 to 'Repeat' (number expected, got string)"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(ErrorOf(c.call), HasSubstr(c.message)) << c.call;
  }
  // Called from C, where Lua knows no name, the registered name is used.
  const auto results = Run("return pcall(Events.EmitEvent, 'a')");
  EXPECT_THAT(results[1].AsString(), HasSubstr("bad argument #2 to 'EmitEvent'"));
  // Each EmitEvent call so far had a bad argument, so the body must not have run, even where the
  // first argument was good.
  EXPECT_TRUE(emitted_.empty());
  Run("Events.EmitEvent('Refresh', 'now')");
  EXPECT_EQ(emitted_, "Refresh:now");
}

TEST_F(LuaBinderTest, ACppExceptionBecomesALuaErrorAfterTheBindingsLocalsAreGone) {
  lua::ClassBinder<>(state_, "Tools")
      .Static("Explode",
              [](const std::string& what) {
                Guard guard;
                throw std::runtime_error("exploded: " + what);
              })
      .Static("CallBack", [](const lua::LuaFunction& callback) {
        Guard guard;
        callback.Invoke();  // a script error comes back as LuaException
        return true;
      });
  // pcall turns the Lua error into results: false, then the message. The what() text arrives
  // unchanged, with no chunk position in front.
  auto results = Run("return pcall(Tools.Explode, 'now')");
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_EQ(results[1].AsString(), "exploded: now");
  EXPECT_EQ(Guard::made, 1);
  EXPECT_EQ(Guard::alive, 0);

  results = Run("return pcall(Tools.CallBack, function() error('inner failure') end)");
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_THAT(results[1].AsString(), HasSubstr("inner failure"));
  // The count runs on through the test: one Guard from Explode and one from CallBack.
  EXPECT_EQ(Guard::made, 2);
  EXPECT_EQ(Guard::alive, 0);

  // Uncaught in Lua, it reaches C++ as one report through the door.
  Run("function outer() Tools.Explode('later') end");
  EXPECT_FALSE(Function("outer").Call1());
  // The two errors caught by pcall above were handled in Lua and add no report, so this is the
  // first. The ASSERT also protects the indexing below.
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].message, "exploded: later");
  EXPECT_THAT(reports_[0].traceback, HasSubstr("in function 'outer'"));
}

TEST_F(LuaBinderTest, ArgumentsAlreadyReadAreReleasedWhenALaterOneIsBad) {
  Run("t = {1, 2}");
  // The same call with a good int works and gives the length of t, so the next failure is due to
  // 1.5 alone.
  EXPECT_EQ(Run("return Events.Pair(t, 1)")[0].AsInteger(), 2);
  EXPECT_THAT(ErrorOf("Events.Pair(t, 1.5)"), HasSubstr("no integer representation"));
  // The global t keeps its table alive through the collection, but a global is not a handle, so
  // the expected count is still 0.
  state_.FullGC();
  EXPECT_EQ(state_.LiveReferenceCount(), 0u);  // the table's handle was unwound
}

TEST_F(LuaBinderTest, StaticFieldsReadAndWriteThroughGetterAndSetter) {
  bool downloading = false;
  std::string host = "127.0.0.1";
  lua::ClassBinder<>(state_, "DownLoadHelper")
      .StaticField(
          "IsDownloading", [&] { return downloading; }, [&](bool value) { downloading = value; })
      .StaticField("Version", [] { return 3; });
  lua::ClassBinder<>(state_, "NetworkHttp")
      .StaticField(
          "HttpHost", [&] { return host; }, [&](const std::string& value) { host = value; });

  Run("DownLoadHelper.IsDownloading = true NetworkHttp.HttpHost = 'example.test'");
  EXPECT_TRUE(downloading);
  EXPECT_EQ(host, "example.test");
  // Changed from C++ after the script wrote true: reading false below shows that each read asks
  // the getter and that the assignment stored no copy.
  downloading = false;
  const auto results =
      Run("return DownLoadHelper.IsDownloading, DownLoadHelper.Version, "
          "rawget(DownLoadHelper, 'IsDownloading')");
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_EQ(results[1].AsInteger(), 3);
  // rawget bypasses metamethods, so nil here means that the class table holds no entry for the
  // field itself.
  EXPECT_TRUE(results[2].IsNil());

  // Version was bound with a getter alone, which makes it read-only. In the next check the
  // setter's single value is reported as argument #1.
  EXPECT_THAT(ErrorOf("DownLoadHelper.Version = 4"),
              HasSubstr("field 'Version' of DownLoadHelper is read-only"));
  EXPECT_THAT(ErrorOf("DownLoadHelper.IsDownloading = 'yes'"),
              HasSubstr("bad argument #1 to 'IsDownloading' (boolean expected, got string)"));
  Run("DownLoadHelper.Extra = 9");  // other fields are plain fields
  EXPECT_EQ(Run("return rawget(DownLoadHelper, 'Extra')")[0].AsInteger(), 9);
}

// The surface check's lookups tell a function in the class table from a value: a plain value
// (a number, a nested table) or a static field, read through its getter (which the lookup must
// not run) and written only with a setter. A key in the table shadows a static field.
TEST_F(LuaBinderTest, FindStaticMemberTellsFunctionsFromValuesOnTheClassTable) {
  // Must still be 0 at the end, even after the path "Game.Tools.Version", which tries to step
  // through the field and finds nothing.
  int getterRuns = 0;
  lua::ClassBinder<>(state_, "Game.Tools")
      .StaticField("Version", [&] { return ++getterRuns; })
      .StaticField(
          "Mode", [] { return 1; }, [](int) {})
      .Static("Reset", [] {})
      .StaticField(
          "Shadowed", [] { return 1; }, [](int) {});
  // Limit is a plain value, Leaf a number that a path cannot enter, and Helper a script function
  // that must be classed just like a bound one.
  Run("Game.Tools.Limit = 5 Game.Leaf = 1 Game.Tools.Helper = function() end");
  // rawset skips the metatable, so the value lands in the class table; a plain assignment would go
  // to the setter of Shadowed.
  Run("rawset(Game.Tools, 'Shadowed', 2)");
  using lua::MemberForm;
  struct Case {
    const char* path;
    const char* name;
    MemberForm form;
    // True just for Mode, the static field with a setter in effect. Limit is reported as not
    // writable although a script can assign it.
    bool writable;
  } const cases[] = {
      {"Events", "EmitEvent", MemberForm::Function, false},
      {"Game.Tools", "Reset", MemberForm::Function, false},
      {"Game.Tools", "Helper", MemberForm::Function, false},
      {"Game.Tools", "Version", MemberForm::Value, false},
      {"Game.Tools", "Mode", MemberForm::Value, true},
      {"Game.Tools", "Limit", MemberForm::Value, false},
      {"Game.Tools", "Shadowed", MemberForm::Value, false},
      {"Game", "Tools", MemberForm::Value, false},
      {"Game.Tools", "Missing", MemberForm::Absent, false},
      {"Game.Missing", "Version", MemberForm::Absent, false},
      {"Game.Leaf", "Version", MemberForm::Absent, false},
      {"Game.Tools.Version", "x", MemberForm::Absent, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + "." + c.name);
    const lua::MemberReach reach = lua::FindStaticMember(state_, c.path, c.name);
    EXPECT_EQ(reach.form, c.form);
    EXPECT_EQ(reach.writable, c.writable);
  }
  EXPECT_EQ(getterRuns, 0);
  // Looking up "Game.Missing" must not create that table on the way.
  EXPECT_TRUE(Run("return rawget(Game, 'Missing') == nil")[0].AsBool());
}

// Several registrations fill one class table, each with its own members; a name is defined
// once, and a registration installed again only adds to what it defined itself.
TEST_F(LuaBinderTest, RegistrantsExtendOneClassTableAndDefineEachNameOnce) {
  lua::ClassBinder<>(state_, "Kit").Static("Core", [] { return 1; });
  lua::ClassBinder<>(state_, "Kit", lua::Registrant{"texts"})
      .Static("SetText", [](const std::string& text) { return text; })
      .StaticField("Gray", [] { return 2; });
  // The same registrant may bind SetText again, which adds an overload: 'a' still takes the string
  // version, while 4 takes this one and gives 40.
  lua::ClassBinder<>(state_, "Kit", lua::Registrant{"texts"}).Static("SetText", [](int number) {
    return number * 10;
  });
  EXPECT_EQ(Run("return Kit.Core(), Kit.SetText('a'), Kit.SetText(4), Kit.Gray"),
            (std::vector<lua::Value>{1, "a", 40, 2}));

  struct Case {
    const char* registrant;
    const char* name;
    bool field;
  };
  const Case clashes[] = {
      {"camera", "Core", false},    // a function of the class's own registration
      {"", "SetText", false},       // a family's function, redefined by the class itself
      {"camera", "SetText", true},  // a function redefined as a field
      {"camera", "Gray", false},    // a field redefined as a function
      {"camera", "Gray", true},
  };
  for (const Case& c : clashes) {
    SCOPED_TRACE(std::string(c.registrant) + " " + c.name);
    // Opening Kit as another registrant is allowed, so it stays outside the try; only defining a
    // taken name has to throw.
    lua::ClassBinder<> binder(state_, "Kit", lua::Registrant{c.registrant});
    try {
      if (c.field) {
        binder.StaticField(c.name, [] { return 0; });
      } else {
        binder.Static(c.name, [] { return 0; });
      }
      ADD_FAILURE() << "a second definition was accepted";
    } catch (const lua::LuaException& error) {
      EXPECT_THAT(error.what(), HasSubstr(std::string("'Kit.") + c.name + "': it is already"));
    }
  }
  // The refused lambdas all return 0, so a definition that had replaced a member in spite of its
  // exception would show up here.
  EXPECT_EQ(Run("return Kit.Core(), Kit.SetText('b'), Kit.Gray"),
            (std::vector<lua::Value>{1, "b", 2}));
}

TEST_F(LuaBinderTest, OverloadsAreChosenByArgumentKindInOrder) {
  // Order matters for ShortNum: 5.0 has an exact integer value and is taken by the int64_t version
  // first, while 5.5 falls through to double. For GetMD5, ('abcd', 1) fits the first version and
  // gives "bcd" from offset 1; 'abcd' alone lacks the offset and goes to the path version.
  lua::ClassBinder<>(state_, "Tools")
      .Static(
          "GetMD5",
          [](std::string_view bytes, int offset) {
            return "bytes " + std::string(bytes.substr(static_cast<size_t>(offset)));
          },
          [](const std::string& path) { return "path " + path; })
      .Static(
          "ShortNum", [](int64_t) { return "integer"; }, [](double) { return "float"; });
  // A second binder adds to the existing overloads. '5' reaches this one because the numeric
  // versions do not accept a string, even one that reads as a number.
  lua::ClassBinder<>(state_, "Tools").Static("ShortNum", [](const std::string&) { return "text"; });
  struct Case {
    const char* call;
    const char* result;
  };
  const std::vector<Case> cases = {
      {"Tools.GetMD5('abcd', 1)", "bytes bcd"}, {"Tools.GetMD5('abcd')", "path abcd"},
      {"Tools.ShortNum(5)", "integer"},         {"Tools.ShortNum(5.0)", "integer"},
      {"Tools.ShortNum(5.5)", "float"},         {"Tools.ShortNum('5')", "text"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(std::string("return ") + c.call)[0].AsString(), c.result) << c.call;
  }
  EXPECT_THAT(ErrorOf("Tools.GetMD5(true)"),
              HasSubstr("bad argument to 'GetMD5' (no overload takes (boolean))"));
  // A surplus argument rules an overload out and is not dropped to make the call fit.
  EXPECT_THAT(ErrorOf("Tools.GetMD5('a', 1, 2)"),
              HasSubstr("no overload takes (string, number, number)"));
}

TEST_F(LuaBinderTest, TrailingArgumentsArriveAsOneList) {
  std::vector<lua::Value> rest;
  lua::ClassBinder<>(state_, "Log")
      .Static("Format", [&](const std::string& format, std::vector<lua::Value> values) {
        rest = std::move(values);
        return format;
      });
  Run("Log.Format('f', 1, nil, 'x', nil)");
  // Nils count, the final one too: the list holds everything that follows the format string.
  ASSERT_EQ(rest.size(), 4u);
  EXPECT_EQ(rest[0].AsInteger(), 1);
  EXPECT_TRUE(rest[1].IsNil());
  EXPECT_EQ(rest[2].AsString(), "x");
  EXPECT_TRUE(rest[3].IsNil());
  // Without further arguments the list arrives empty and replaces the four values kept from the
  // call before.
  Run("Log.Format('f')");
  EXPECT_TRUE(rest.empty());
}

TEST_F(LuaBinderTest, ResultsOfEveryShape) {
  // The tuple spreads into two Lua results, while the vector of values becomes one table. The zero
  // inside Bytes must not cut the data short, so its length is 3.
  lua::ClassBinder<>(state_, "Shapes")
      .Static("Pair", [] { return std::make_tuple(1, std::string("two")); })
      .Static("List",
              [] {
                return std::vector<lua::Value>{lua::Value(1), lua::Value("b")};
              })
      .Static("Maybe", [](bool some) { return some ? std::optional<int>(5) : std::nullopt; })
      .Static("Bytes",
              [] {
                return std::vector<uint8_t>{'a', 0, 'b'};
              })
      .Static("Nothing", [] {});
  const auto results = Run(R"(
    local a, b = Shapes.Pair()
    local list = Shapes.List()
    return a, b, #list, list[2], Shapes.Maybe(true), Shapes.Maybe(false) == nil,
           #Shapes.Bytes(), select('#', Shapes.Nothing())
  )");
  // select('#', ...) makes "no result" visible as 0; a binding that returned nil would give 1.
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsString(), "two");
  EXPECT_EQ(results[2].AsInteger(), 2);
  EXPECT_EQ(results[3].AsString(), "b");
  EXPECT_EQ(results[4].AsInteger(), 5);
  EXPECT_TRUE(results[5].AsBool());
  EXPECT_EQ(results[6].AsInteger(), 3);
  EXPECT_EQ(results[7].AsInteger(), 0);
}

}  // namespace
}  // namespace lua_testing
