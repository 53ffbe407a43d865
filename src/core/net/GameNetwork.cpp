#include "core/net/GameNetwork.h"

#include <exception>
#include <utility>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/net/MessageFrame.h"
#include "core/net/NetworkSettings.h"
#include "platform/engine/app/Debug.h"

// The connection's life cycle: connect and its completion, send, close, drop and destroy. The
// receive thread is in GameNetworkRecv.cpp, the pump in GameNetworkPump.cpp.

namespace orvessa {
namespace {

constexpr int kReceiveTimeoutMilliseconds = 100000;
constexpr int kSendTimeoutMilliseconds = 3000;

}  // namespace

const MessageBody& GameNetwork::EmptyStream() {
  return MessageFrame::EmptyBody();
}

GameNetwork::GameNetwork() = default;

GameNetwork::~GameNetwork() {
  if (!destroyed_) Destroy();
}

void GameNetwork::Connect(const std::string& address, int port, const ConnectResult& callback,
                          AddressFamily family) {
  CloseConnect();
  {
    std::lock_guard lock(queueLock_);
    messages_.clear();
  }
  ++connectGeneration_;
  inflateLimit_ = MessageFrame::InflateLimit(NetworkSettings::Current());
  maxQueuedMessages_ = NetworkSettings::Current().maxQueuedMessages;

  std::string error;
  std::shared_ptr<TcpSocket> socket = TcpSocket::Open(family, error);
  if (!socket) {
    engine::Debug::LogWarning(Format("Connect failed, {0}\n", error));
    if (callback) callback(false);
    return;
  }
  socketConfiged_ = false;
  crcallback_ = callback;
  const ConnectState before = connectState_.exchange(ConnectState::Connecting);
  socket_.Store(socket);
  attempt_ = std::make_shared<ConnectAttempt>();
  connectingSocket_ = socket;

  // The completion may run before BeginConnect returns (a connect that finishes at once) or on
  // the connect thread; either way the result waits for the pump.
  std::shared_ptr<ConnectAttempt> attempt = attempt_;
  const bool started = socket->BeginConnect(
      address, port,
      [this, attempt](int connectError) { OnConnectCompleted(*attempt, connectError); }, error);
  if (!started) {
    crcallback_ = nullptr;
    attempt_.reset();
    connectingSocket_.reset();
    socket_.Store(nullptr);
    connectState_.store(before);
    engine::Debug::LogWarning(Format("Connect failed, {0}\n", error));
    if (callback) callback(false);
  }
}

// Any thread: the connect thread, or the main thread for a connect that finished at once.
void GameNetwork::OnConnectCompleted(ConnectAttempt& attempt, int error) {
  std::lock_guard lock(attempt.lock);
  if (attempt.abandoned) return;
  attempt.completed = true;
  connectState_.store(ConnectState::Connected);
  resultPending_.store(true);
  if (error != 0) connectState_.store(ConnectState::None);
  StartRecv();
}

// A completion still to come is cancelled and has no effect; the attempt's socket is closed.
// Its connect thread has ended when this returns.
void GameNetwork::AbandonConnectAttempt() {
  if (!attempt_) return;
  bool pending = false;
  {
    std::lock_guard lock(attempt_->lock);
    pending = !attempt_->completed;
    attempt_->abandoned = true;
  }
  if (pending) {
    connectingSocket_->Close();
    socket_.ReplaceIf(connectingSocket_, nullptr);
    // Nothing is connecting any more.
    connectState_.store(ConnectState::None);
  }
  FinishConnectAttempt();
}

void GameNetwork::FinishConnectAttempt() {
  if (connectingSocket_) connectingSocket_->JoinConnect();
  connectingSocket_.reset();
  attempt_.reset();
}

bool GameNetwork::IsConnected() const {
  const std::shared_ptr<TcpSocket> socket = socket_.Load();
  return socket && socket->IsConnected();
}

void GameNetwork::Send(std::span<const uint8_t> frame) {
  if (!MessageFrame::IsSendableFrame(frame)) {
    // A wrong length field would put every later frame out of step with the server.
    engine::Debug::LogWarning(
        Format("socket send refused, {0} bytes are not one frame\n", frame.size()));
    return;
  }
  const std::shared_ptr<TcpSocket> socket = socket_.Load();
  if (!socket) {
    engine::Debug::LogWarning("socket send failed no connection");
    return;
  }
  try {
    if (!socketConfiged_) {
      socket->SetTimeouts(kReceiveTimeoutMilliseconds, kSendTimeoutMilliseconds);
      socketConfiged_ = true;
    }
    socket->SendAll(frame);
  } catch (const SocketError& error) {
    engine::Debug::LogWarning(Format("socket send failed {0}", error.what()));
    // The receive thread then meets its own failure and reports the loss.
    CloseOwnSocket(socket);
  }
}

void GameNetwork::SetOnMessageCall(ScriptProcessor call) {
  onMessageCall_ = std::move(call);
  ++onMessageCallVersion_;
}

void GameNetwork::CloseConnect() {
  forceStop_.store(true);
  AbandonConnectAttempt();
  resultPending_.store(false);
  crcallback_ = nullptr;

  bool closedConnected = false;
  if (const std::shared_ptr<TcpSocket> socket = socket_.Load(); socket && socket->IsConnected()) {
    try {
      KEGUITools::LuaLog("CloseConnect #1 socket disconn.\n");
    } catch (const std::exception& error) {
      // The scripts' log is a diagnostic: its failure must not keep the socket open.
      engine::Debug::LogWarning(
          Format("CloseConnect: the scripts' log failed, {0}\n", error.what()));
    }
    socket->Close();
    socket_.Store(nullptr);
    closedConnected = true;
  }

  if (runing_.load()) {
    runing_.store(false);
    std::thread thread;
    {
      std::lock_guard lock(threadLock_);
      stopRequested_.store(true);
      // Wakes the thread if it waits in a receive; the close above may have been of another
      // socket or of none.
      if (recvSocket_) recvSocket_->Close();
      recvSocket_.reset();
      thread = std::move(recvThread_);
    }
    Log::Info("CloseConnect #2 killthread start.\n");
    // The receive thread takes neither lock while it ends, so this wait cannot block it.
    if (thread.joinable()) thread.join();
    // Only now: a thread that was just reporting a failure of its own when the close came may
    // have flagged it until it ended. A proactive close is never reported as a loss.
    needReconnect_.store(false);
    Log::Info("CloseConnect #3 killthread end.\n");
  }

  socket_.Store(nullptr);
  forceStop_.store(false);
  if (closedConnected) EventEmit("EVT.Connection.ClosedProactive");
}

void GameNetwork::DropConnect() {
  if (connectState_.load() != ConnectState::Connecting) return;
  // The waiting connect then completes with an error and the pump reports false.
  if (const std::shared_ptr<TcpSocket> socket = socket_.Exchange(nullptr)) socket->Close();
}

void GameNetwork::Destroy() {
  destroyed_ = true;
  onMessageCall_ = nullptr;
  ++onMessageCallVersion_;
  CloseConnect();
  LogToConsole();
}

void GameNetwork::StartRecv() {
  const std::shared_ptr<TcpSocket> socket = socket_.Load();
  if (!socket || !socket->IsConnected()) return;
  std::lock_guard lock(threadLock_);
  if (recvThread_.joinable()) return;  // one receive thread per connection
  runing_.store(true);
  stopRequested_.store(false);
  recvSocket_ = socket;
  recvThread_ = std::thread([this, socket] { RecvThread(socket); });
}

void GameNetwork::LoseConnection(const std::shared_ptr<TcpSocket>& socket) {
  needReconnect_.store(true);
  CloseOwnSocket(socket);
}

void GameNetwork::CloseOwnSocket(const std::shared_ptr<TcpSocket>& socket) {
  socket->Close();
  socket_.ReplaceIf(socket, nullptr);
}

}  // namespace orvessa
