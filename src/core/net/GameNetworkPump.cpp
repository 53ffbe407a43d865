#include <utility>
#include <vector>

#include "core/net/GameNetwork.h"
#include "platform/engine/time/Time.h"

// The pump: the main thread's once-per-frame hand-over of the connect result, the queued
// messages and a lost connection.

namespace orvessa {

int GameNetwork::UpdateMessage() {
  const double now = engine::Time::RealtimeSinceStartupAsDouble();
  int count = 0;
  if (resultPending_.load()) {
    // A pending result suspends pumping until it is delivered.
    if (now - lastTimer_ > connectWattingTime_) {
      lastTimer_ = now;
      resultPending_.store(false);
      const ConnectResult result = std::exchange(crcallback_, nullptr);
      // The completion has run: its connect thread ends now, if it has not already.
      FinishConnectAttempt();
      if (result) result(IsConnected());
    }
  } else if (now - lastTimer_ > updateDeltaTime_) {
    lastTimer_ = now;
    count = HandOverQueuedMessages();
  }
  ReportLostConnection();
  return count;
}

int GameNetwork::HandOverQueuedMessages() {
  std::vector<GameMessage> batch;
  {
    std::lock_guard lock(queueLock_);
    batch.swap(messages_);
  }
  // Handed over after the lock is released, so a handler may close or reopen the connection.
  // A reopened connection drops the rest of the batch; a closed one keeps it.
  const uint64_t generation = connectGeneration_;
  ScriptProcessor call = onMessageCall_;
  uint64_t callVersion = onMessageCallVersion_;
  for (const GameMessage& message : batch) {
    if (connectGeneration_ != generation) break;
    DealMessage(message);
    if (connectGeneration_ != generation) break;
    if (callVersion != onMessageCallVersion_) {
      call = onMessageCall_;
      callVersion = onMessageCallVersion_;
    }
    if (call) call(message._head._id, message._messageBody);
  }
  return static_cast<int>(batch.size());
}

// Runs in every pump call, after any hand-over. The receive thread queues its last messages
// before it flags the loss, so a flag seen with an empty queue means that every message
// received before the loss has been handed over. A handler that closed or reopened the
// connection has cleared the flag: a proactive close is never reported as a loss. Without a
// lost-connection callback the flag stays set.
void GameNetwork::ReportLostConnection() {
  if (!OnLostConnection || !needReconnect_.load()) return;
  {
    std::lock_guard lock(queueLock_);
    if (!messages_.empty()) return;
  }
  if (!needReconnect_.exchange(false)) return;
  const auto lost = OnLostConnection;
  lost("");
}

}  // namespace orvessa
