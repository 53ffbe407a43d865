#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/Internal.h"
#include "device/diagnostics/Debugger.h"
#include "platform/engine/thread/ResetSignal.h"

namespace orvessa {

// The log file's writer: the thread "Log Write Thread", which appends the queue's entries to
// the file (UTF-8 as they are, without a byte-order mark) one pass per Kick. runFlag (auto
// reset) starts a pass; waitFlag (manual reset) is set while the thread is idle. A failed or
// partial append keeps exactly the bytes that did not reach the file, in front of the next
// pass's entries. The main thread never waits for it longer than MaxWait at a time: a thread
// stuck in a write is left to finish on its own. Made, kicked and stopped on the main thread.
class ORVESSA_INTERNAL Debugger::Worker {
 public:
  static constexpr const char* ThreadName = "Log Write Thread";
  static constexpr std::chrono::seconds MaxWait{2};

  // Starts the thread at once, waiting for its first pass.
  Worker(std::shared_ptr<RuntimeLogHandler> logger, std::string dbgLogName);
  // Stops the writer when Stop has not.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  // Waits until the writer is idle, at most MaxWait; false when it still is not. Once a wait
  // ran out, later calls do not wait again until the writer has been seen idle.
  bool WaitIdle();
  // Starts a pass: waitFlag reset (busy), then runFlag set.
  void Kick();
  // Waits for the idle writer, lets it write what is still queued and end, all within
  // MaxWait.
  void Stop();

 private:
  // What the thread uses; shared with it, so a thread left to finish outlives the worker.
  struct State {
    engine::AutoResetSignal runFlag{false};
    engine::ManualResetSignal waitFlag{true};
    engine::ManualResetSignal finished{false};
    std::atomic<bool> terminate{false};
    std::shared_ptr<RuntimeLogHandler> logger;
    std::string dbgLogName;
    // The text of a pass; what an append could not write stays here for the next.
    std::string buffer;
  };

  static void Run(const std::shared_ptr<State>& state);
  static void WritePass(State& state);

  std::shared_ptr<State> state_;
  std::thread thread_;
  bool stalled_ = false;
};

}  // namespace orvessa
