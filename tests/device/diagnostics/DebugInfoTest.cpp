/*
 * Feeds message texts and stacks of each log type to a DebugInfo and compares the context it
 * builds, with the full-logging setting switched per row.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/AppDefine.h"
#include "device/diagnostics/DebugInfo.h"
#include "platform/engine/app/Debug.h"
#include "support/ScopedSettings.h"

namespace {

using engine::LogType;
using orvessa::AppDefine;
using orvessa::DebugInfo;
using testing_support::ScopedValue;

// One row: `full` is the value given to AppDefine::LogToFileFull, `text` and `stack` go into
// UpdateText, and `context` is the exact result. A stack of "ignored" marks rows where it must not
// show up.
struct EntryTextCase {
  const char* label;
  LogType type;
  bool full;
  std::string text;
  std::string stack;
  std::string context;
};

// What an entry's text becomes, for each kind of message and mode: the stack kept for errors
// and in full mode, warnings and logs cut before the first traceback or the engine's own stack
// lines (unless the text begins there) and then stripped of trailing line ends.
TEST(DebugInfoText, EachKindKeepsWhatTheFileShows) {
  // Taken from the engine, so the rows follow the marker if its text changes.
  const std::string marker = engine::Debug::StackLineMarker;
  const EntryTextCase cases[] = {
      {"error keeps its stack", LogType::Error, false, "boom\n", "a()\nb()\n",
       "boom\n\na()\nb()\n"},
      {"assert keeps its stack", LogType::Assert, false, "check", "a()", "check\na()"},
      {"exception keeps its stack", LogType::Exception, false, "thrown", "", "thrown\n"},
      {"log keeps its first line before a traceback", LogType::Log, false,
       "first line\nstack traceback:\n\t[C]: in ?\n", "", "first line"},
      {"warning cut at the traceback", LogType::Warning, false,
       "careful\r\n\nstack traceback:\n\tmain.lua:3", "", "careful"},
      {"a text that begins with the traceback stays whole", LogType::Warning, false,
       "\nstack traceback:\n\tmain.lua:3\n\r\n", "", "\nstack traceback:\n\tmain.lua:3"},
      {"warning cut at the engine's stack lines", LogType::Warning, false,
       "slow frame\n" + marker + "::LogWarning(...)\n", "", "slow frame"},
      {"the traceback wins over an earlier engine line", LogType::Log, false,
       "a " + marker + " b\nstack traceback:\n\tx", "", "a " + marker + " b"},
      {"a text that begins with the engine's lines stays whole", LogType::Log, false,
       marker + "::Log(x)\n", "", marker + "::Log(x)"},
      {"only trailing line ends go", LogType::Log, false, "\n\rline\r\n\r\n", "ignored",
       "\n\rline"},
      {"an empty text", LogType::Log, false, "", "ignored", ""},
      {"full mode keeps a log's stack", LogType::Log, true, "hello\n\nstack traceback:", "st",
       "hello\n\nstack traceback:\nst"},
      {"full mode keeps a warning's stack", LogType::Warning, true, "w", "", "w\n"},
  };
  // A kept stack is joined by one added line feed, even when it is empty: "thrown" becomes
  // "thrown\n", and "boom\n" ends up with two. A cut text is trimmed afterwards:
  // "careful\r\n\nstack traceback:..." is first cut to "careful\r\n", then to "careful".
  for (const EntryTextCase& c : cases) {
    SCOPED_TRACE(c.label);
    ScopedValue<bool> full{AppDefine::LogToFileFull, c.full};
    DebugInfo info;
    // The type has to be set before UpdateText, which chooses by it whether to keep the stack or
    // to cut the text.
    info.type = c.type;
    info.UpdateText(c.text, c.stack);
    EXPECT_EQ(info.context, c.context);
  }
}

}  // namespace
