/*
 * Runs the log writer thread and its handshake with the main thread. Kick clears waitFlag and sets
 * runFlag; the thread writes a pass, sets waitFlag and waits on runFlag again, so a set waitFlag
 * means idle. Both sides share State, which lets the thread outlive its Worker.
 */
#include "device/diagnostics/DebuggerWorker.h"

#include <exception>
#include <utility>

#include "core/helper/TextFormat.h"
#include "device/diagnostics/RuntimeLogHandler.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileAppend.h"
#include "platform/engine/thread/ThreadName.h"

namespace orvessa {

Debugger::Worker::Worker(std::shared_ptr<RuntimeLogHandler> logger, std::string dbgLogName)
    : state_(std::make_shared<State>()) {
  state_->logger = std::move(logger);
  state_->dbgLogName = std::move(dbgLogName);
  // Started last, because Run reads the logger and the file name filled in above.
  thread_ = std::thread([state = state_] { Run(state); });
}

Debugger::Worker::~Worker() {
  Stop();
}

bool Debugger::Worker::WaitIdle() {
  // After a timeout, calls only poll, so a stuck writer does not cost the main thread MaxWait for
  // every message.
  if (stalled_) {
    stalled_ = !state_->waitFlag.IsSet();
    return !stalled_;
  }
  if (state_->waitFlag.WaitFor(MaxWait)) return true;
  // Set before the warning, since logging it can lead back here through the capture, and that call
  // must only poll.
  stalled_ = true;
  engine::Debug::LogWarning(
      Format("Debugger: the log writer has been busy for {0} s; entries are queued without "
             "waiting until it is idle again",
             MaxWait.count()));
  return false;
}

void Debugger::Worker::Kick() {
  // In the other order a quick pass could set waitFlag just before it is cleared, and an idle
  // writer would look busy.
  state_->waitFlag.Reset();
  state_->runFlag.Set();
}

void Debugger::Worker::Stop() {
  if (!thread_.joinable()) return;
  // One deadline covers both waits, so together they last about MaxWait, not twice that.
  const auto deadline = engine::ManualResetSignal::Clock::now() + MaxWait;
  state_->waitFlag.WaitUntil(deadline);
  // Set before Kick, so the pass it wakes sees the flag and is the last.
  state_->terminate = true;
  Kick();
  if (state_->finished.WaitUntil(deadline)) {
    thread_.join();
    return;
  }
  engine::Debug::LogWarning(Format(
      "Debugger: the log writer did not finish within {0} s; it ends on its own", MaxWait.count()));
  thread_.detach();
}

void Debugger::Worker::Run(const std::shared_ptr<State>& state) {
  engine::SetCurrentThreadName(ThreadName);
  state->runFlag.Wait();
  // A pass that starts after terminate was set is the last: it writes whatever the main
  // thread queued before it stopped the writer, so stopping loses nothing.
  for (;;) {
    // Read before the pass: a terminate set during the write leads to one more pass, which picks
    // up late entries.
    const bool last = state->terminate.load();
    WritePass(*state);
    if (last) break;
    state->waitFlag.Set();
    state->runFlag.Wait();
  }
  state->waitFlag.Set();
  state->finished.Set();
}

void Debugger::Worker::WritePass(State& state) {
  // An exception leaving the thread's function would end the process.
  try {
    state.logger->TakeTextsInto(state.buffer);
    if (state.buffer.empty()) return;
    const engine::AppendResult result = engine::AppendToFile(state.dbgLogName, state.buffer);
    // A partial write keeps its tail: 300 of 1000 bytes written leaves 700 in the buffer.
    state.buffer.erase(0, result.written);
    if (!result.error.empty()) {
      engine::Debug::LogError(Format("Debugger: cannot append to '{0}': {1}; {2} bytes wait",
                                     state.dbgLogName, result.error, state.buffer.size()));
    }
  } catch (const std::exception& exception) {
    engine::Debug::LogError(Format("Debugger: the log write failed: {0}", exception.what()));
  }
}

}  // namespace orvessa
