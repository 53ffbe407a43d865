#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/Internal.h"
#include "core/net/GameMessage.h"
#include "core/net/MessageDisp.h"
#include "core/net/SharedSlot.h"
#include "core/net/TcpSocket.h"

namespace orvessa {

enum class ConnectState { None = 0, Connecting = 1, Connected = 2 };

// The connection to the game server. Connect starts a non-blocking connect; its completion
// (on the connect thread) starts the receive thread "clientTcpThread", which reads framed
// messages (MessageFrame) into a queue. The main thread drives everything else through
// UpdateMessage once per frame: it delivers the connect result, hands queued messages over in
// arrival order, and reports a lost connection. Events and log lines of the other threads wait
// on MessageDisp's stacks until HandleEvents / LogToConsole.
//
// Every public member is for the main thread. Failures never raise to the caller: a connect
// attempt reports exactly one result, a loss calls OnLostConnection with the empty text, and
// everything else is a log line.
class GameNetwork : public MessageDisp {
 public:
  using ConnectResult = std::function<void(bool success)>;
  using ScriptProcessor = std::function<void(int messageId, const MessageBody& body)>;

  static constexpr int PAK_RECV_HEADLEN = 5;
  // The one shared empty body of every message that has no body bytes.
  ORVESSA_PROPERTY static const MessageBody& EmptyStream();
  // Cleared by a developer command; nothing in the connection depends on it.
  static inline std::atomic<bool> CostProfiler{true};

  GameNetwork();
  ~GameNetwork() override;  // Destroy() when not yet done

  // Closes any previous connection, empties the queue and starts connecting to a numeric
  // address (host names are resolved by the caller). `callback` receives the result once,
  // through UpdateMessage; when the attempt cannot even start it receives false at once.
  void Connect(const std::string& address, int port, const ConnectResult& callback,
               AddressFamily family = AddressFamily::IPv4);
  bool IsConnected() const;
  ConnectState GetConnectState() const { return connectState_.load(); }
  // Sends one complete frame (blocking, for at most the send time-out of 3 s in all: a frame
  // not gone by then fails as any send failure does). A frame that cannot be one (see
  // MessageFrame::IsSendableFrame) is refused with a warning line and nothing is sent.
  void Send(std::span<const uint8_t> frame);
  // The per-frame pump; returns how many messages it took out of the queue (0 when it did not
  // pump).
  int UpdateMessage();
  void SetOnMessageCall(ScriptProcessor call);
  // Proactive close: no lost-connection report; "EVT.Connection.ClosedProactive" when a
  // connected socket was closed. Also abandons a connect attempt that has not completed: its
  // result is never delivered.
  void CloseConnect();
  // Gives up a connect attempt that is still connecting: it then reports false.
  void DropConnect();
  void Destroy();
  // Starts the receive thread when the socket is connected and none runs yet.
  void StartRecv();

  std::function<void(const std::string&)> OnLostConnection;  // main thread only

 private:
  // One connect attempt, shared with its completion: a close marks it abandoned so that a
  // completion still to come has no effect.
  struct ConnectAttempt {
    std::mutex lock;
    bool abandoned = false;
    bool completed = false;
  };

  void OnConnectCompleted(ConnectAttempt& attempt, int error);
  void AbandonConnectAttempt();
  void FinishConnectAttempt();
  void RecvThread(std::shared_ptr<TcpSocket> socket);
  void ReceiveExactly(TcpSocket& socket, std::span<uint8_t> buffer, const MessageHead* head);
  // False when the queue has reached maxQueuedMessages_ with this message.
  bool QueueMessage(const MessageHead& head, Bytes body);
  // The receive thread gives the connection up: flagged lost, socket closed.
  void LoseConnection(const std::shared_ptr<TcpSocket>& socket);
  void CloseOwnSocket(const std::shared_ptr<TcpSocket>& socket);
  // The pump's two steps: hand the queued messages over, then report a loss.
  int HandOverQueuedMessages();
  void ReportLostConnection();
  void ThrowIfStopRequested() const;

  std::atomic<ConnectState> connectState_{ConnectState::None};
  std::atomic<bool> runing_{false};
  // Real time since start (s) of the last pump or connect-result delivery.
  double lastTimer_ = 0;
  const double updateDeltaTime_ = 0.01;
  const double connectWattingTime_ = 0.3;
  ScriptProcessor onMessageCall_;
  // Counts changes of onMessageCall_, so that a pump notices one made by a handler.
  uint64_t onMessageCallVersion_ = 0;
  // The result callback of the current attempt. It stays on the main thread (it may hold script
  // references): the completion only flags the result as pending.
  ConnectResult crcallback_;
  std::atomic<bool> resultPending_{false};
  std::atomic<bool> needReconnect_{false};
  std::atomic<bool> forceStop_{false};

  // The queue lock guards messages_; held only to append one message or take the batch.
  std::mutex queueLock_;
  std::vector<GameMessage> messages_;

  SharedSlot<TcpSocket> socket_;
  bool socketConfiged_ = false;
  // The attempt in progress and its socket, kept until its connect thread has been joined.
  std::shared_ptr<ConnectAttempt> attempt_;
  std::shared_ptr<TcpSocket> connectingSocket_;
  // Counts Connect calls, so that a pump notices a reconnect made by a handler.
  uint64_t connectGeneration_ = 0;

  // Guards the receive thread's handle and socket: the connect thread may start it.
  std::mutex threadLock_;
  std::thread recvThread_;
  std::shared_ptr<TcpSocket> recvSocket_;
  std::atomic<bool> stopRequested_{false};
  // Copied from the settings at Connect; read by the receive thread it starts.
  uint64_t inflateLimit_ = 0;
  uint64_t maxQueuedMessages_ = 0;
  bool destroyed_ = false;
};

}  // namespace orvessa
