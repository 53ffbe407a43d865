/*
 * Checks the counts kept per action key, their enciphered storage, and the listeners that marks,
 * added amounts and events trigger. The records are reached through static functions but live in a
 * scene object, so the fixture clears both between tests. A test usually adds listeners, triggers
 * a key, steps frames so that waiting listeners can go on, and compares the order they ran in.
 * NewRun stands for a restart of the game, after which counts are read back from the stored
 * preferences. Some tests drive the same functions from Lua.
 */
#include "core/net/KActionRecords.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/entry/EngineConfigs.h"
#include "core/lua/ScriptFixture.h"
#include "core/net/ActionRecordsSettings.h"
#include "platform/engine/app/StoredPreferences.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using orvessa::KActionRecords;
using Records = KActionRecords;

// A real player whose frames drive the records' triggers and saves, with a Lua state for the
// scripts' listeners. Each test starts as a new run of the game with no stored counts.
class ActionRecords : public ScriptFixture {
 protected:
  // The order matters: old state is cleared first, and the config file and the resource folder
  // must be in place before PreloadConfigs reads them.
  ActionRecords() {
    Records::ResetStatics();
    engine::StoredPreferences::Reset();
    std::filesystem::create_directories(Folder() / "resources");
    std::ofstream(Folder() / "resources" / "AppConfigs.txt") << "[Corvane]\nCryptKey = K7q2Zp9W\n";
    engine::Resources::SetFolder((Folder() / "resources").string());
    orvessa::EngineConfigs::PreloadConfigs(true);
  }
  // Runs before the base fixture's destructor, so the scene can still be searched. The preferences
  // are cleared after NewRun, so nothing stored up to then reaches the next test, and the configs
  // are loaded again without this test's folder.
  ~ActionRecords() override {
    NewRun();
    engine::StoredPreferences::Reset();
    engine::Resources::SetFolder("");
    orvessa::EngineConfigs::PreloadConfigs(true);
  }

  // Ends this run's records: the component goes and the next use loads the stored counts.
  void NewRun() {
    // Find gives null when no test step has created the records yet. Nothing is saved explicitly
    // here, so a test that wants its counts to survive calls Save first.
    if (engine::SceneObject* object = engine::SceneObject::Find(Records::ObjectName)) {
      engine::DestroyImmediate(object);
    }
    Records::ResetStatics();
  }

  // A wait listener that appends `name` to the order and calls next at once or keeps it.
  Records::WaitListener Recorder(const std::string& name, bool callsNext = true) {
    // The lambda holds `this`, so the listener must not be called once the fixture is gone. It
    // takes next by value, which lets it be moved into kept_ and called later.
    return std::make_shared<const Records::WaitCallbackDelegate>(
        [this, name, callsNext](const std::string&, const std::string&, int32_t count,
                                std::function<void()> next) {
          order_.push_back(name + ":" + std::to_string(count));
          if (callsNext) {
            next();
          } else {
            kept_ = std::move(next);
          }
        });
  }

  // What the listeners did, in the order they ran; Recorder writes "name:count".
  std::vector<std::string> order_;
  // The next function of the last Recorder that did not call it. Until a test calls it, the
  // trigger of that key stands still.
  std::function<void()> kept_;
};

// Without a player there is no scene to keep the records in: no recorder, and no crash.
TEST(ActionRecordsWithoutPlayer, InstanceIsNone) {
  // A plain TEST, because the fixture brings a player and with it an object store. The assertion
  // makes sure none is left from another test.
  ASSERT_EQ(engine::ObjectStore::Current(), nullptr);
  Records::ResetStatics();
  EXPECT_EQ(Records::Instance(), nullptr);
}

TEST_F(ActionRecords, MarksAndAmountsAddUpPerKey) {
  Records::Mark("Quest", "7");
  Records::Mark("Quest", "7");
  // Two marks give 2, and adding 5 gives 7.
  EXPECT_EQ(Records::GetCount("Quest", "7"), 2);
  Records::AddCount("Quest", "7", 5);
  EXPECT_EQ(Records::GetCount("Quest", "7"), 7);
  Records::AddCount("Login", 3);
  EXPECT_EQ(Records::GetCount("Login"), 3);
  EXPECT_EQ(Records::GetCount("Login", ""), 3) << "an empty sub-type is no sub-type";
  // "Quest" alone is a key of its own, not the sum over its sub-types.
  EXPECT_EQ(Records::GetCount("Quest"), 0);
  EXPECT_EQ(Records::ActionKey("Quest", "7"), "Quest-7");
}

TEST_F(ActionRecords, CountsSurviveANewRunAndAreStoredEnciphered) {
  Records::Mark("Quest", "7");
  Records::AddCount("Login", 12);
  Records::Instance()->Save();
  const std::string stored = engine::StoredPreferences::GetString(Records::PrefsKey);
  ASSERT_FALSE(stored.empty());
  // Neither action name may be readable in the stored text.
  EXPECT_EQ(stored.find("Quest"), std::string::npos);
  EXPECT_EQ(stored.find("Login"), std::string::npos);

  NewRun();
  EXPECT_EQ(Records::GetCount("Quest", "7"), 1);
  EXPECT_EQ(Records::GetCount("Login"), 12);

  // Another deployment's cipher key cannot read them.
  NewRun();
  orvessa::ActionRecordsSettings other;
  other.cipherKey = 0x0123456789ABCDEFULL;
  testing_support::ScopedSettings<orvessa::ActionRecordsSettings> scoped(other);
  // Reset after the other key is in force, so the next use has to load the stored text with that
  // key. Unreadable text must count as 0, not as some odd number.
  Records::ResetStatics();
  EXPECT_EQ(Records::GetCount("Login"), 0);
}

TEST_F(ActionRecords, ChangesAreSavedOnTheNextFiveHundredthFrame) {
  Records::Mark("Quest");
  // Marking only sets the dirty flag; nothing is written until the save frame.
  EXPECT_TRUE(Records::Instance()->IsDirty());
  EXPECT_FALSE(engine::StoredPreferences::HasKey(Records::PrefsKey));
  // Frames left to the next multiple of SaveEveryFrames. With an interval of 500 and the counter
  // at 120 that is 380; on an exact multiple it is a full 500. One more frame is stepped to be
  // past the save.
  const int toNext =
      Records::SaveEveryFrames - engine::Time::FrameCount() % Records::SaveEveryFrames;
  StepFrames(toNext + 1);
  EXPECT_FALSE(Records::Instance()->IsDirty());
  EXPECT_TRUE(engine::StoredPreferences::HasKey(Records::PrefsKey));
}

TEST_F(ActionRecords, ResetRemovesTheStoredAndTheLiveCounts) {
  Records::AddCount("Quest", 4);
  Records::Instance()->Save();
  Records::Reset();
  EXPECT_FALSE(engine::StoredPreferences::HasKey(Records::PrefsKey));
  EXPECT_EQ(Records::GetCount("Quest"), 0);
  // Saving after the reset must not bring back the 4 that was removed, which the new run then
  // confirms.
  Records::Instance()->Save();
  NewRun();
  EXPECT_EQ(Records::GetCount("Quest"), 0);
}

TEST_F(ActionRecords, AKeyThatWouldBreakTheStoredFormIsRefused) {
  // A refused mark leaves the count at 0 and logs a line. It must not spoil the records either: a
  // good sub-type marked afterwards is still stored and read back.
  for (const char* subType : {"a|b", "a:b"}) {
    Records::Mark("Quest", subType);
    EXPECT_EQ(Records::GetCount("Quest", subType), 0) << subType;
  }
  EXPECT_TRUE(log_.Contains("cannot be stored"));
  Records::Mark("Quest", "ok");
  Records::Instance()->Save();
  NewRun();
  EXPECT_EQ(Records::GetCount("Quest", "ok"), 1);
}

TEST_F(ActionRecords, RoutineListenersRunToTheirEndBeforeTheWaitListeners) {
  auto routineListener = std::make_shared<const Records::GenCoroutineDelegate>(
      [this](const std::string&, const std::string&, int32_t count) -> engine::Routine {
        order_.push_back("routine start:" + std::to_string(count));
        engine::Yield next = engine::Yield::NextFrame();
        co_yield std::move(next);
        order_.push_back("routine end");
      });
  Records::AddListener("Quest", routineListener);
  Records::AddListener("Quest", Recorder("wait"));
  EXPECT_EQ(Records::GetDelegateCount("Quest"), 2);
  Records::Mark("Quest");
  // The routine runs up to its first yield inside Mark itself. The wait listener has not started,
  // since it must wait for the routine's end.
  EXPECT_EQ(order_, (std::vector<std::string>{"routine start:1"}));
  StepFrames(2);
  EXPECT_EQ(order_, (std::vector<std::string>{"routine start:1", "routine end", "wait:1"}));

  // Unbinding needs the same shared pointer that was added, and an empty sub-type names the same
  // key as none.
  Records::UnBind("Quest", "", routineListener);
  EXPECT_EQ(Records::GetDelegateCount("Quest"), 1);
}

TEST_F(ActionRecords, AListenerAddedDuringATriggerRunsFromTheNextOne) {
  auto adder = std::make_shared<const Records::WaitCallbackDelegate>(
      [this](const std::string&, const std::string&, int32_t, const std::function<void()>& next) {
        order_.push_back("adder");
        // Added while "Quest" is being triggered, so it must not join the run in progress.
        Records::AddListener("Quest", Recorder("late"));
        next();
      });
  Records::AddListener("Quest", adder);
  Records::Mark("Quest");
  StepFrames(1);
  EXPECT_EQ(order_, (std::vector<std::string>{"adder"}));
  // Taken out so that the second mark does not add another "late". That mark makes the count 2,
  // hence "late:2".
  Records::UnBind("Quest", "", adder);
  Records::Mark("Quest");
  StepFrames(1);
  EXPECT_EQ(order_, (std::vector<std::string>{"adder", "late:2"}));
}

TEST_F(ActionRecords, AWaitListenerThatNeverCallsNextHoldsOnlyItsKey) {
  Records::AddListener("Quest", Recorder("holder", false));
  Records::AddListener("Quest", Recorder("after"));
  Records::AddListener("Login", Recorder("other"));
  Records::Mark("Quest");
  Records::Mark("Login");
  StepFrames(5);
  // "after" waits behind "holder" on the same key, while the listener of "Login" runs at once.
  EXPECT_EQ(order_, (std::vector<std::string>{"holder:1", "other:1"}));
  ASSERT_TRUE(kept_);
  kept_();
  StepFrames(2);
  EXPECT_EQ(order_, (std::vector<std::string>{"holder:1", "other:1", "after:1"}));
}

TEST_F(ActionRecords, EventsTriggerWithoutCounting) {
  Records::AddListener("Shop", "5", Recorder("shop5"));
  Records::AddListener("Shop", Recorder("shop"));
  // The number serves as sub-type and as value: 5 goes to the key "Shop" with "5" and not to plain
  // "Shop". A negative number goes to plain "Shop", and the third form names the sub-type and the
  // value separately.
  Records::Event("Shop", 5);
  Records::Event("Shop", -1);
  Records::Event("Shop", "", 9);
  StepFrames(1);
  EXPECT_EQ(order_, (std::vector<std::string>{"shop5:5", "shop:-1", "shop:9"}));
  EXPECT_EQ(Records::GetCount("Shop"), 0);
  EXPECT_EQ(Records::GetCount("Shop", "5"), 0);
}

TEST_F(ActionRecords, MissingListenersAreRefused) {
  // Typed empty pointers choose the overload; a bare nullptr would fit both.
  Records::AddListener("Quest", Records::WaitListener());
  Records::AddListener("Quest", Records::RoutineListener());
  EXPECT_TRUE(log_.Contains("[AddListener]waitCallback Cannnot null!"));
  EXPECT_TRUE(log_.Contains("[AddListener]emGentor Cannnot null!"));
  EXPECT_EQ(Records::GetDelegateCount("Quest"), 0);
}

TEST_F(ActionRecords, ScriptsCountAndWaitThroughTheirListeners) {
  // The mark calls the script's listener at once, so one entry is seen while its next is still
  // held. Next() lets that trigger finish. The listener is then unbound, and adding 4 to the 1
  // counted gives 5.
  const auto results = Run(R"(
    Seen = {}
    local function listener(kind, sub, count, next)
      Seen[#Seen + 1] = kind .. '/' .. sub .. '/' .. count
      Next = next
    end
    KActionRecords.AddListener('Quest', '3', listener)
    KActionRecords.Mark('Quest', '3')
    local heldCount = #Seen
    Next()
    KActionRecords.UnBind('Quest', '3', listener)
    local handle = KActionRecords.AddCount('Quest', '3', 4)
    return heldCount, KActionRecords.GetCount('Quest', '3'),
           KActionRecords.GetDelegateCount('Quest', '3'), handle ~= 0
  )");
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].AsInteger(), 1);
  EXPECT_EQ(results[1].AsInteger(), 5);
  EXPECT_EQ(results[2].AsInteger(), 0);
  EXPECT_TRUE(results[3].AsBool());
  StepFrames(2);
  EXPECT_EQ(Run("return #Seen")[0].AsInteger(), 1);
  // Lets go of the script's hold on the C++ next function before the Lua state ends.
  Run("Seen = nil; Next = nil");
}

// A key's listeners are a set: the same listener added twice runs once and is counted once.
TEST_F(ActionRecords, AListenerAddedTwiceToAKeyIsKeptOnce) {
  const Records::WaitListener listener = Recorder("once");
  Records::AddListener("Quest", listener);
  // The empty sub-type leads to the same key as the call above, so this adds the listener a second
  // time.
  Records::AddListener("Quest", "", listener);
  EXPECT_EQ(Records::GetDelegateCount("Quest"), 1);
  Records::Mark("Quest");
  StepFrames(2);
  EXPECT_EQ(order_, (std::vector<std::string>{"once:1"}));
  Records::UnBind("Quest", "", listener);
  EXPECT_EQ(Records::GetDelegateCount("Quest"), 0);
}

// One script function bound under two keys, and twice under one: the same listener each time.
TEST_F(ActionRecords, AScriptFunctionIsOneListenerUnderEveryKey) {
  const auto results = Run(R"(
    Seen = {}
    function Listener(kind, sub, count, next)
      Seen[#Seen + 1] = kind .. '/' .. sub
      next()
    end
    local listener = Listener
    KActionRecords.AddListener('Quest', '1', listener)
    KActionRecords.AddListener('Quest', '2', listener)
    KActionRecords.AddListener('Quest', '2', listener)
    local twice = KActionRecords.GetDelegateCount('Quest', '2')
    KActionRecords.UnBind('Quest', '2', listener)
    return twice, KActionRecords.GetDelegateCount('Quest', '2'),
           KActionRecords.GetDelegateCount('Quest', '1')
  )");
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].AsInteger(), 1) << "added twice, kept once";
  EXPECT_EQ(results[1].AsInteger(), 0) << "unbound from the second key";
  EXPECT_EQ(results[2].AsInteger(), 1) << "still bound to the first key";
  // Only the first key still has the listener, so the two marks leave one entry, "Quest/1".
  Run("KActionRecords.Mark('Quest', '1') KActionRecords.Mark('Quest', '2')");
  StepFrames(2);
  EXPECT_EQ(Run("return #Seen, Seen[1]")[0].AsInteger(), 1);
  EXPECT_EQ(Run("return Seen[1]")[0].AsString(), "Quest/1");
  EXPECT_TRUE(Run("return KActionRecords.ResetStatics")[0].IsNil()) << "a test hook";
  // The listener was made a global so that this later chunk can name it; the local of the first
  // chunk is out of reach by now.
  Run("KActionRecords.UnBind('Quest', '1', Listener) Seen = nil Listener = nil");
}

}  // namespace
}  // namespace orvessa_testing
