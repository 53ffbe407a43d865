/*
 * Checks that a failed assertion uses one text three times: in the log-error event, in a single
 * error line of the log and in the exception it throws. The fixture listens to the event during
 * each test, and checks run as callables so that their exceptions can be caught and compared.
 * Passing checks must leave the log and the event list empty.
 */
#include "core/helper/Debuger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::AssertFailedException;
using orvessa::Debuger;

class DebugerFixture : public testing_support::PlayerFixture {
 protected:
  DebugerFixture() {
    listener_ =
        orvessa::LogErrorEvent().Add([this](const std::string& m) { events_.push_back(m); });
  }
  // The listener captures `this`, so it must be removed before the fixture is gone, or a later
  // error would call into a dead object.
  ~DebugerFixture() override { orvessa::LogErrorEvent().Remove(listener_); }

  // Runs a check that must fail; gives the exception's text.
  std::string FailureOf(const std::function<void()>& check) {
    try {
      check();
    } catch (const AssertFailedException& failure) {
      return failure.what();
    }
    // Reached only when nothing was thrown; an exception of another type passes through and fails
    // the test by itself.
    ADD_FAILURE() << "the check passed";
    return {};
  }

  std::vector<std::string> events_;

 private:
  int listener_ = 0;
};

TEST_F(DebugerFixture, FailedChecksLogThenThrowTheSameText) {
  // The casts and braces fix the argument types: a null message, a null pointer, a zero of each
  // integer width, an empty object reference. Without a message the text is still the prefix with
  // its trailing space.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[] { Debuger::Assert(false); }, "Assert Failed! "},
      {[] { Debuger::Assert(false, "count {0} of {1}", 3, "x"); }, "Assert Failed! count 3 of x"},
      {[] { Debuger::Assert(false, ""); }, "Assert Failed! "},
      {[] { Debuger::Assert(false, static_cast<const char*>(nullptr)); }, "Assert Failed! "},
      {[] { Debuger::Assert(static_cast<const int*>(nullptr)); }, "Assert Failed! "},
      {[] { Debuger::Assert(int32_t{0}); }, "Assert Failed! "},
      {[] { Debuger::Assert(int64_t{0}); }, "Assert Failed! "},
      {[] { Debuger::Assert(engine::Ref<engine::SceneObject>()); }, "Assert Failed! "},
  };
  for (const auto& [check, text] : cases) {
    SCOPED_TRACE(text);
    events_.clear();
    log_.Clear();
    EXPECT_EQ(FailureOf(check), text);
    EXPECT_EQ(events_, std::vector<std::string>{text});
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("[ERROR]" + text + "\n\n"), std::string::npos);
  }
}

TEST_F(DebugerFixture, FailedCheckNamesTheCaller) {
  const std::string text = FailureOf([] { Debuger::Assert(false, "here"); });
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_NE(log_.Errors()[0].find(std::string(__FILE__) + ":"), std::string::npos);
  EXPECT_EQ(text, "Assert Failed! here");
}

TEST_F(DebugerFixture, PassingChecksDoNothing) {
  int value = 0;
  engine::SceneObject* object = engine::SceneObject::Create("alive");
  EXPECT_NO_THROW(Debuger::Assert(true));
  // A passing check does not even format: this malformed format would throw.
  EXPECT_NO_THROW(Debuger::Assert(true, "{0", 1));
  EXPECT_NO_THROW(Debuger::Assert(&value));
  // Only zero fails an integer check. -1 passes, and so must 1 << 40, whose low 32 bits are all
  // zero and which would fail if cut to 32 bits.
  EXPECT_NO_THROW(Debuger::Assert(int32_t{-1}));
  EXPECT_NO_THROW(Debuger::Assert(int64_t{1} << 40));
  EXPECT_NO_THROW(Debuger::Assert(engine::Ref<engine::SceneObject>(object)));
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_TRUE(events_.empty());
}

TEST_F(DebugerFixture, DestroyedObjectFailsTheCheck) {
  engine::SceneObject* object = engine::SceneObject::Create("gone");
  const engine::Ref<engine::SceneObject> ref(object);
  // The reference was taken while the object lived, so it is the destruction, not a null pointer,
  // that makes the check fail.
  Player().Objects().DestroyImmediate(object);
  EXPECT_THROW(Debuger::Assert(ref), AssertFailedException);
}

TEST_F(DebugerFixture, MalformedMessageOfAFailedCheckIsAFormatError) {
  // The brace is never closed, so formatting the message throws before the assertion's own
  // exception can be raised.
  EXPECT_THROW(Debuger::Assert(false, "{0"), orvessa::FormatError);
}

}  // namespace
