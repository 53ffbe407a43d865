#include "platform/engine/app/Debug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/engine/app/Application.h"

namespace engine {

namespace {

constexpr int MaxStackFrames = 64;

struct SinkState {
  std::mutex mutex;
  std::shared_ptr<const Debug::Sink> sink;  // null: standard output
};

SinkState& Sinks() {
  static SinkState state;
  return state;
}

std::atomic<LogType> filterLogType{LogType::Log};

// Set while this thread runs hook listeners; messages they log skip the hooks.
thread_local bool insideHooks = false;

bool StackTextWanted(LogType type) {
  return type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
}

// "module(mangled+0x1f) [0x4011d6]" with the mangled name made readable; other lines unchanged.
std::string ReadableFrame(const char* symbolLine) {
  std::string line = symbolLine;
  const std::size_t open = line.find('(');
  const std::size_t plus = line.find('+', open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
  const std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || !demangled) return line;
  return line.substr(0, open + 1) + demangled.get() + line.substr(plus);
}

// The stack from the frame that returns to firstReturn, skipping skipFrames more frames. The
// start is found by address rather than by counting, because sanitizer interceptors and
// inlining change how many frames lie between here and the caller.
std::string StackTextFrom(void* firstReturn, int skipFrames) {
  void* frames[MaxStackFrames];
  const int count = backtrace(frames, MaxStackFrames);
  int first = 0;
  while (first < count && frames[first] != firstReturn) ++first;
  if (first == count) first = 0;  // not found: better the whole stack than none
  first += skipFrames < 0 ? 0 : skipFrames;
  if (first >= count) return {};
  std::unique_ptr<char*, decltype(&std::free)> symbols(
      backtrace_symbols(frames + first, count - first), &std::free);
  std::string text;
  for (int i = 0; i < count - first; ++i) {
    text += symbols ? ReadableFrame(symbols.get()[i]) : std::string("?");
    text += '\n';
  }
  return text;
}

// callerReturn: where the public log function returns to, the first frame of the stack text.
void Dispatch(LogType type, const std::string& message, void* callerReturn) {
  if (!Debug::IsLogTypeAllowed(type)) return;
  std::shared_ptr<const Debug::Sink> sink;
  {
    SinkState& state = Sinks();
    std::lock_guard lock(state.mutex);
    sink = state.sink;
  }
  if (sink) {
    (*sink)(type, message);
  } else {
    Debug::WriteToStandardOutput(type, message);
  }

  if (insideHooks) return;
  LogHook& threaded = Debug::MessageReceivedThreaded();
  LogHook& mainOnly = Debug::MessageReceived();
  const bool onMain = Application::IsMainThread();
  if (threaded.Count() == 0 && (!onMain || mainOnly.Count() == 0)) return;

  const std::string stackText = StackTextWanted(type) ? StackTextFrom(callerReturn, 0) : "";
  insideHooks = true;
  try {
    threaded.Raise(message, stackText, type);
    if (onMain) mainOnly.Raise(message, stackText, type);
  } catch (...) {
    insideHooks = false;
    throw;
  }
  insideHooks = false;
}

}  // namespace

[[gnu::noinline]] void Debug::Log(const std::string& message) {
  Dispatch(LogType::Log, message, __builtin_return_address(0));
}

[[gnu::noinline]] void Debug::LogWarning(const std::string& message) {
  Dispatch(LogType::Warning, message, __builtin_return_address(0));
}

[[gnu::noinline]] void Debug::LogError(const std::string& message) {
  Dispatch(LogType::Error, message, __builtin_return_address(0));
}

[[gnu::noinline]] void Debug::LogAssertion(const std::string& message) {
  Dispatch(LogType::Assert, message, __builtin_return_address(0));
}

[[gnu::noinline]] void Debug::LogException(const std::string& message) {
  Dispatch(LogType::Exception, message, __builtin_return_address(0));
}

[[gnu::noinline]] void Debug::LogException(const std::exception& exception) {
  Dispatch(LogType::Exception, exception.what(), __builtin_return_address(0));
}

[[gnu::noinline]] void Debug::Write(LogType type, const std::string& message) {
  Dispatch(type, message, __builtin_return_address(0));
}

void Debug::SetSink(Sink sink) {
  SinkState& state = Sinks();
  std::lock_guard lock(state.mutex);
  state.sink = sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr;
}

void Debug::WriteToStandardOutput(LogType type, const std::string& message) {
  // Messages that carry their own line end (the game's log lines do) get no second one.
  const bool ended = !message.empty() && message.back() == '\n';
  const std::string line =
      std::string("[") + LogTypeName(type) + "] " + message + (ended ? "" : "\n");
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fflush(stdout);
}

void Debug::SetFilterLogType(LogType filter) {
  filterLogType.store(filter);
}

LogType Debug::FilterLogType() {
  return filterLogType.load();
}

bool Debug::IsLogTypeAllowed(LogType type) {
  if (type == LogType::Exception) return true;
  const LogType filter = filterLogType.load();
  if (filter == LogType::Exception) return true;
  return static_cast<int>(type) <= static_cast<int>(filter);
}

LogHook& Debug::MessageReceived() {
  static LogHook hook;
  return hook;
}

LogHook& Debug::MessageReceivedThreaded() {
  static LogHook hook;
  return hook;
}

[[gnu::noinline]] std::string Debug::CurrentStackText(int skipFrames) {
  return StackTextFrom(__builtin_return_address(0), skipFrames);
}

}  // namespace engine
