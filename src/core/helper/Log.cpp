#include "core/helper/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/time/Time.h"

namespace orvessa {
namespace {

constexpr const char* kLineEnd = "\n";

struct EditorHostState {
  std::mutex mutex;
  std::function<bool()> readsNoEditor;
  // -1 not worked out yet, else 0 or 1.
  std::atomic<int> value{-1};
};

EditorHostState& EditorHost() {
  static EditorHostState state;
  return state;
}

void WriteToStandardOutput(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Works the flag out from the editor check and the configuration key. A lookup that throws
// counts as the key not set; the failure goes to standard output (the console road, which
// cannot depend on the flag being worked out here).
bool ComputeEditorHost(const std::function<bool()>& readsNoEditor) {
  if (!engine::Application::IsEditor()) return false;
  if (!readsNoEditor) return true;
  try {
    return !readsNoEditor();
  } catch (const std::exception& failure) {
    WriteToStandardOutput("Log Static Constructor Failed!");
    WriteToStandardOutput(std::string(failure.what()) + " , ");
    return true;
  }
}

}  // namespace

void Log::WriteLine(Level level, const std::string& message) {
  std::string line;
  if (engine::Application::IsPlaying()) {
    line = Format("[{0}|{1:N3}]{2}{3}", engine::Time::FrameCount(),
                  engine::Time::RealtimeSinceStartupAsDouble(), message, kLineEnd);
  } else {
    line = message + kLineEnd;
  }
  if (level == Level::Error) {
    engine::Debug::LogError(line);
  } else {
    engine::Debug::Log(line);
  }
}

void Log::LogErrorWithStack(const std::string& message, std::source_location where) {
  // The caller's position stands in for a stack walk: file, line and function of the call.
  const std::string text = "[ERROR]" + message + "\n\n" + where.file_name() + ":" +
                           std::to_string(where.line()) + "\t" + where.function_name();
  WriteToStandardOutput(text);
  if (Passes(Level::Error)) WriteLine(Level::Error, text);
  LogErrorEvent().Fire(message);
}

void Log::LogException(const std::exception& exception, std::source_location where) {
  std::string text = std::string("Exception: ") + exception.what();
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    text += std::string(" InnerException: ") + inner.what();
  } catch (...) {
    text += " InnerException: unknown exception";
  }
  // C++ exceptions carry no stack trace of their own; the separator stays so that readers of
  // the log see the usual shape.
  text += " , ";
  LogErrorWithStack(text, where);
}

void Log::WriteConsole(const std::string& message) {
  if (IsEditorHost()) {
    WriteLine(Level::Info, message);
  } else {
    WriteToStandardOutput(message);
  }
}

bool Log::IsEditorHost() {
  EditorHostState& state = EditorHost();
  int value = state.value.load();
  if (value < 0) {
    std::function<bool()> lookup;
    {
      std::lock_guard<std::mutex> lock(state.mutex);
      lookup = state.readsNoEditor;
    }
    value = ComputeEditorHost(lookup) ? 1 : 0;
    int unset = -1;
    // A lookup installed meanwhile wins over this first reading.
    if (!state.value.compare_exchange_strong(unset, value)) value = state.value.load();
  }
  return value == 1;
}

void Log::SetNoEditorLookup(const std::function<bool()>& readsNoEditor) {
  EditorHostState& state = EditorHost();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.readsNoEditor = readsNoEditor;
  }
  state.value.store(ComputeEditorHost(readsNoEditor) ? 1 : 0);
}

engine::Signal<const std::string&>& LogErrorEvent() {
  static engine::Signal<const std::string&> event;
  return event;
}

}  // namespace orvessa
