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
    // Read before the batch is taken: the receive thread queues its last messages before it
    // flags the loss, so all of them are in this batch and reach the handlers first.
    const bool lostBeforeBatch = needReconnect_.load();
    std::vector<GameMessage> batch;
    {
      std::lock_guard lock(queueLock_);
      batch.swap(messages_);
    }
    count = static_cast<int>(batch.size());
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
    // A handler that closed or reopened the connection has cleared the flag: a proactive close
    // is never reported as a loss. Without a lost-connection callback the flag stays set.
    if (lostBeforeBatch && OnLostConnection && needReconnect_.exchange(false)) {
      const auto lost = OnLostConnection;
      lost("");
    }
  }
  return count;
}

}  // namespace orvessa
