#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "core/net/NetRecorderSignals.h"
#include "core/settings/ComponentSingleton.h"

namespace engine {
class Transform;
}

namespace orvessa {

// Writes one line per game-server message sent or received to "output_net_1.txt" in the
// persistent data folder, to follow the message flow on a device:
//   <player id>\t<message id>\t> <server time ms>\n   for a received message
//   <player id>\t<message id>\t< <server time ms>\n   for a sent one
// The file is UTF-8 without a byte-order mark, appended to and never truncated; a run that
// finds it already there first appends the title line LogTitle.
//
// The network component reports on the main thread; the file is written by the thread
// "Log Net Thread", which the late tick wakes for one write pass a frame. A report waits for
// a running pass to end, so records are never added while the file is being written.
// A pass that fails to write keeps what it could not write (up to MaxKeptBytes) and tries
// again with the next pass; a run of failing passes logs one line, at its first failure. What
// is still pending when the component is destroyed is written by one last pass before the
// thread ends.
class NetRecorder : public ComponentSingleton<NetRecorder> {
  ENGINE_COMPONENT(NetRecorder)

 public:
  // The writer: one background thread that runs a write pass each time it is woken.
  class Worker {
   public:
    // Starts the thread at once; throws std::system_error when no thread can be started.
    explicit Worker(NetRecorder* owner);
    // Terminate, when that has not run yet.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Opens one write pass: marks the writer busy and wakes it.
    void Execute();
    // Waits until the writer has finished its current pass (returns at once when idle).
    void WaitOne();
    // Waits for the current pass, asks the thread to end and wakes it; the thread runs one
    // last pass for whatever is still pending, then ends. Returns once it has ended.
    void Terminate();
    bool IsTerminating() const { return terminate.load(); }

   private:
    void Run();

    AutoResetSignal runFlag{false};
    ManualResetSignal waitFlag{true};
    std::atomic<bool> terminate{false};
    NetRecorder* recoder;
    std::thread thread_;
  };

  // Message ids that are never recorded.
  static constexpr std::array<int, 4> _ignoreMsg{6010, 1010, 202, 203};
  static constexpr std::string_view LogTitle = "PID    \tMSGID    \tTIME    \r\n";
  static constexpr std::string_view PidEmpty = "unkown_pid    ";
  static constexpr std::string_view RecordFileName = "output_net_1.txt";
  // The most record text kept while the file cannot be written. What is kept is written, in
  // order, once the file can be written again; records that would go beyond it are dropped,
  // so a file that stays unwritable costs a bounded amount of memory. A session that can
  // write never comes near it: every frame's pass empties the buffer.
  static constexpr size_t MaxKeptBytes = size_t{1} << 20;

  // The creation rule of the recording switch: when `gameRoot` has no child named
  // "NetRecorder", creates one under it carrying this component and returns the component.
  // Returns nullptr and creates nothing when there is no root or such a child already exists
  // (whatever it carries). The configuration key that switches recording on, and calls this,
  // comes with the game configuration keys.
  static NetRecorder* EnsureUnder(engine::Transform* gameRoot);

  NetRecorder() = default;
  ~NetRecorder() override;

  // Main thread. Ids of _ignoreMsg are skipped; any other is queued with the server time.
  void OnRecv(int id);
  void OnSend(int id);
  // The player id that starts every line written from now on.
  void SetPid(const std::string& pid);

  // The writer, created on the first tick; nullptr before that, after destruction, or when
  // no thread could be started. The engine side's view of its thread, not a script member.
  friend Worker* RecorderWorkerOf(const NetRecorder& recorder) { return recorder.worker_.get(); }

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnLateTick() override;
  void OnDestroy() override;

 private:
  void Report(int id, std::string_view direction);
  // One pass of the writer; takes the queue lock for the whole pass. Writes when records are
  // queued, and on a final pass also when text of a failed write is left over. Returns the
  // line to log: the description of a failure that starts a failure streak, else empty.
  std::string WritePass(bool finalPass);
  // Caller holds the queue lock. Writes text kept from failed passes first, then takes the
  // queued records into sb_ and appends them to the file; what was written leaves sb_, the
  // rest stays for the next pass. Returns the description of a failure, empty when none.
  std::string SaveLogOutputFile();
  // Caller holds the queue lock. Moves every queued pair into sb_ as a record line, dropping
  // those that would take sb_ beyond MaxKeptBytes.
  void TakeQueuedRecords();
  // Caller holds the queue lock. Appends sb_ to the file and removes what was written.
  std::string WriteKeptText();

  // Text is kept and written as UTF-8 bytes, so no encoding object is needed here.
  std::string dbgLogName_;  // full path of the record file; guarded by msgQueueLock_
  std::string sb_;          // record lines not yet in the file; guarded by msgQueueLock_
  std::deque<std::pair<int, std::string>> msgQueue_;  // (id, "> time" or "< time")
  std::mutex msgQueueLock_;
  std::string pid_{PidEmpty};   // guarded by msgQueueLock_
  int64_t refcnt = 0;           // write passes run; guarded by msgQueueLock_
  bool writesFailing_ = false;  // the last pass that wrote failed; guarded by msgQueueLock_
  // Last: it goes first, while the fields its thread uses still exist.
  std::unique_ptr<Worker> worker_;
};

}  // namespace orvessa
