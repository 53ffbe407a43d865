/*
 * Tests a key-value store for scripts, in which a key may have its own getter, setter and set
 * listeners. Nearly all the work is done in Lua chunks that append to the global list `calls`
 * through note(), and the C++ side then compares that list and a few globals. Mistakes in using
 * the store surface as script errors read with ErrorOf, while errors inside setters and listeners
 * go to the fixture's reports and do not stop the round.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/Cookie.h"

namespace orvessa_testing {
namespace {

using ::testing::HasSubstr;

// The store is driven the way the scripts drive it: through its binding.
class Cookie : public ScriptFixture {
 protected:
  // The constructor defines the list and note() as globals because each Run is a separate chunk
  // and locals would not carry over.
  Cookie() { Run("calls = {} function note(text) calls[#calls + 1] = text end"); }

  std::string Calls() { return Run("return table.concat(calls, ' ')")[0].AsString(); }
};

TEST_F(Cookie, DefiningAKeyTwiceNamesTheGetterFirst) {
  struct Case {
    const char* first;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Cookie.Define(key, function(v) return v end, nil)", "Duplicated getter of : "},
      {"Cookie.Define(key, nil, function() end)", "Duplicated setter of : "},
      {"Cookie.Define(key, function(v) return v end, function() end)", "Duplicated getter of : "},
  };
  int index = 0;
  for (const Case& c : cases) {
    // A new key for each row, as the definitions made by earlier rows are still in the store. It
    // is also put in the Lua global `key`, which the second chunk reads.
    const std::string key = "key" + std::to_string(++index);
    Run("key = '" + key + "' " + c.first);
    const std::string error =
        ErrorOf("Cookie.Define(key, function(v) return v end, function() end)");
    // The second Define always brings both functions, so the last row clashes on both and shows
    // that the getter is the one named.
    EXPECT_EQ(error, c.message + key) << c.first;
  }
}

TEST_F(Cookie, SetGoesThroughTheSetterOrStoresThenCallsTheListenersInOrder) {
  Run(R"(
    Cookie.Define('level', function(v) note('get:' .. tostring(v)) return (v or 0) * 10 end,
                  function(k, v) note('set:' .. k .. '=' .. tostring(v)) Cookie.DefaultSetter(k, v) end)
    Cookie.AddSetListener('level', function() note('first') end)
    Cookie.AddSetListener('level', function()
      note('second')
      if not added then added = true Cookie.AddSetListener('level', function() note('added') end) end
    end)
    Cookie.Set('level', 3)
    level = Cookie.Get('level')
    Cookie.Set('plain', 'text')
    plain = Cookie.Get('plain')
  )");
  // The setter sees the raw 3 and stores it through DefaultSetter before any listener runs. A
  // listener added during the round is still called in that round. The getter then turns the
  // stored 3 into 30.
  EXPECT_EQ(Calls(), "set:level=3 first second added get:3");
  EXPECT_EQ(Global("level").AsInteger(), 30);
  EXPECT_EQ(Global("plain").AsString(), "text");
}

TEST_F(Cookie, GetWithAFunctionStoresNothing) {
  Run(R"(
    made = Cookie.Get('missing', function() note('made') return 'fresh' end)
    after = Cookie.Get('missing')
    Cookie.Set('kept', 1)
    kept = Cookie.Get('kept', function() note('not called') return 2 end)
    Cookie.Define('shaped', function(v) return v == nil and 'none' or v end, nil)
    shaped = Cookie.Get('shaped', function() return 'fallback' end)
    shapedAfter = Cookie.Get('shaped')
    noFunction = Cookie.Get('missing', nil)
  )");
  // The function's result is handed back but not kept, so the second Get of the same key finds
  // nil.
  EXPECT_EQ(Global("made").AsString(), "fresh");
  EXPECT_TRUE(Global("after").IsNil());
  EXPECT_EQ(Global("kept").AsInteger(), 1);
  // With no value stored, the function's result wins over the getter's 'none'; asked without a
  // function, the getter receives nil and its 'none' is returned.
  EXPECT_EQ(Global("shaped").AsString(), "fallback");
  EXPECT_EQ(Global("shapedAfter").AsString(), "none");
  EXPECT_TRUE(Global("noFunction").IsNil());
  // Only the missing key asked its function; the stored 'kept' did not.
  EXPECT_EQ(Calls(), "made");
}

// Setting nil stores nil: the key holds a value from then on, so a fallback function is no
// longer asked, and the getter sees nil.
TEST_F(Cookie, SettingNilStoresNilUnderTheKey) {
  Run(R"(
    Cookie.Set('k', 5)
    Cookie.Set('k', nil)
    value = Cookie.Get('k', function() note('fallback called') return 'fallback' end)
    Cookie.Define('shaped', function(v) return v == nil and 'none' or v end, nil)
    Cookie.Set('shaped', nil)
    shaped = Cookie.Get('shaped', function() note('fallback called') return 'fallback' end)
  )");
  EXPECT_TRUE(Global("value").IsNil());
  EXPECT_EQ(Global("shaped").AsString(), "none");
  EXPECT_EQ(Calls(), "");
}

TEST_F(Cookie, ListenerMistakesAreErrorsForTheScript) {
  // A global, so that later chunks can pass the very same function; listeners are matched by
  // identity, and a new function with the same empty body is not found.
  Run("function listener() end Cookie.AddSetListener('k', listener)");
  struct Case {
    const char* call;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"Cookie.AddSetListener('k', nil)", "CookieSetListener cannot be null!"},
      {"Cookie.AddSetListener('k', listener)", "Duplicated set listner"},
      {"Cookie.RemoveSetListner('k', function() end)", "Not exist listener"},
      {"Cookie.RemoveSetListner('other', listener)", "Not exist listener"},
      {"Cookie.RemoveSetListner('k', nil)", "Not exist listener"},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.message) << c.call;
  Run("Cookie.RemoveSetListner('k', listener)");
  // Removal leaves no trace: a second removal fails like that of a stranger, and the same function
  // can be added again.
  EXPECT_EQ(ErrorOf("Cookie.RemoveSetListner('k', listener)"), "Not exist listener");
  EXPECT_EQ(ErrorOf("Cookie.AddSetListener('k', listener)"), "");
}

TEST_F(Cookie, AFailingSetterOrListenerIsReportedAndTheRestStillRuns) {
  Run(R"(
    Cookie.Define('k', nil, function() error('setter broke') end)
    Cookie.AddSetListener('k', function() error('listener broke') end)
    Cookie.AddSetListener('k', function() note('still called') end)
    Cookie.Set('k', 1)
  )");
  EXPECT_EQ(Calls(), "still called");
  // One report for the setter and one for the first listener, in the order they ran; the Set call
  // itself raises nothing to the script.
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_THAT(reports_[0].message, HasSubstr("setter broke"));
  EXPECT_THAT(reports_[1].message, HasSubstr("listener broke"));
}

TEST_F(Cookie, ListenersLeavingDuringARoundCostNoOtherListenerItsCall) {
  Run(R"(
    function once() note('once') Cookie.RemoveSetListner('k', once) end
    function dropped() note('dropped') end
    Cookie.AddSetListener('k', once)
    Cookie.AddSetListener('k', function() note('next') Cookie.RemoveSetListner('k', dropped) end)
    Cookie.AddSetListener('k', dropped)
    Cookie.AddSetListener('k', function() note('last') end)
    Cookie.Set('k', 1)
  )");
  // `once` removes itself, and the listener after it still gets its turn. That one removes
  // `dropped` before its turn comes, so `dropped` is never called, and the round goes on to
  // 'last'.
  EXPECT_EQ(Calls(), "once next last");
  Run("Cookie.Set('k', 2)");
  // The second round has only two listeners left. The first notes 'next' before it tries to remove
  // `dropped` again, which is no longer there, and 'last' is called all the same.
  EXPECT_EQ(Calls(), "once next last next last");
}

}  // namespace
}  // namespace orvessa_testing
