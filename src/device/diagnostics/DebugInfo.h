#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/app/LogType.h"

namespace orvessa {

// One captured log message as the log file gets it. Entries are pooled by their queue and
// reused for later messages, so one held past its queue's trim may come to hold another
// message. Main thread, or the writer under the queue's lock.
class DebugInfo {
 public:
  engine::LogType type = engine::LogType::Log;
  // The queue's count when the entry was added.
  int32_t index = 0;
  // The text written to the file.
  std::string context;

  // Computes `context` for an entry of `type`. Errors, asserts and exceptions, and every entry
  // in full mode (AppDefine::LogToFileFull), keep the text, a line feed and the stack text.
  // Warnings and logs otherwise keep the text up to a script traceback ("\nstack traceback:")
  // or, without one, up to where the engine's own stack lines begin
  // (engine::Debug::StackLineMarker), unless the text begins with it; then their trailing line
  // ends go. Reuses the storage of `context`.
  void UpdateText(std::string_view txt, std::string_view stacktrace);
};

}  // namespace orvessa
