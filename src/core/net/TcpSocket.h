#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/Internal.h"

namespace orvessa {

enum class ORVESSA_INTERNAL AddressFamily { IPv4, IPv6 };

// The classes of socket failure the connection tells apart, with the platform error codes
// (errno) each one comes from:
//  - OperationAborted (995, operation aborted): the socket was closed on this side while a call
//    waited on it (a receive that then meets the end of the stream, or any failure after the
//    close), and ECANCELED (a connect cancelled by that close).
//  - ConnectionAborted (10053, connection aborted): ECONNABORTED and EPIPE (the connection was
//    given up on this host's side).
//  - ConnectionReset (10054, connection reset): ECONNRESET.
//  - Interrupted (10004) has no value: EINTR is retried inside this wrapper, because a signal
//    that interrupts a call is no failure of the connection.
//  - TimedOut: EAGAIN / EWOULDBLOCK from a blocking call with a time-out, and ETIMEDOUT.
//  - Other: every other errno, named after it ("ECONNREFUSED").
enum class ORVESSA_INTERNAL SocketErrorKind {
  OperationAborted,
  ConnectionAborted,
  ConnectionReset,
  TimedOut,
  Other
};

class ORVESSA_INTERNAL SocketError : public std::runtime_error {
 public:
  // `code`: the errno the failure came from.
  SocketError(int code, SocketErrorKind kind);

  int Code() const { return code_; }
  SocketErrorKind Kind() const { return kind_; }
  // "OperationAborted", "ConnectionAborted", "ConnectionReset", "TimedOut", or for Other the
  // errno's symbolic name.
  const std::string& Name() const { return name_; }
  // The first three classes: the connection was taken away under a call, not broken by data.
  bool IsDisconnect() const;

  static SocketErrorKind KindOf(int code);

 private:
  int code_;
  SocketErrorKind kind_;
  std::string name_;
};

// A thin wrapper over one POSIX TCP socket: a non-blocking connect whose completion runs on a
// thread of its own, then blocking sends and receives with optional time-outs.
//
// Close shuts the connection down in both directions, which wakes a receive blocked on another
// thread, and cancels a connect still waiting. The descriptor itself is released only with the
// object, so a call still running on another thread never meets a descriptor number that has
// been reused meanwhile. Holders share the object through std::shared_ptr.
class ORVESSA_INTERNAL TcpSocket {
 public:
  // 0: connected; otherwise the errno of the failure (ECANCELED: cancelled by Close).
  using Completion = std::function<void(int error)>;

  // A TCP stream socket of the family; null, with `error` describing why, when none is made.
  static std::shared_ptr<TcpSocket> Open(AddressFamily family, std::string& error);
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Starts connecting to a numeric address of the socket's family. False, with `error`, when
  // the attempt cannot be started (an address that is not one, a port outside 0..65535, a
  // second attempt): nothing runs then. Otherwise `completion` runs exactly once: before this
  // call returns when the connect finishes at once (connected or refused), else on the connect
  // thread "clientTcpConn" once the connect succeeds, fails or is cancelled.
  bool BeginConnect(const std::string& address, int port, Completion completion,
                    std::string& error);
  // Waits until the connect thread has ended. Not from inside the completion.
  void JoinConnect();

  // Connected, not closed on this side, and no send or receive has failed since: a failed call
  // leaves the connection unusable even while the descriptor stays open.
  bool IsConnected() const { return connected_.load() && !closed_.load(); }
  bool IsClosed() const { return closed_.load(); }

  // 0 leaves a direction without time-out. The receive time-out bounds each receive; the
  // send time-out bounds each SendAll as a whole. Raises SocketError.
  void SetTimeouts(int receiveMilliseconds, int sendMilliseconds);
  // Sends every byte (blocking). Raises SocketError; TimedOut when the bytes have not all gone
  // out within the send time-out of the call's start, however many went out before.
  void SendAll(std::span<const uint8_t> bytes);
  // Receives up to buffer.size() bytes (blocking): their count, or 0 when the peer closed its
  // side. Raises SocketError; OperationAborted when the socket was closed on this side.
  size_t Receive(std::span<uint8_t> buffer);

  // Shuts the connection down and cancels a waiting connect. Any thread; idempotent.
  void Close();

 private:
  using Clock = std::chrono::steady_clock;

  TcpSocket(int descriptor, int family) : descriptor_(descriptor), family_(family) {}
  void WaitForConnect();
  // Returns once a send may make progress; fails with TimedOut at the deadline (none: waits
  // as long as it takes).
  void WaitUntilWritable(std::optional<Clock::time_point> deadline);
  [[noreturn]] void Fail(int code);

  const int descriptor_;
  const int family_;
  std::atomic<bool> connected_{false};
  std::atomic<bool> closed_{false};
  std::atomic<int> sendTimeoutMilliseconds_{0};  // 0: sends wait as long as it takes
  bool connectStarted_ = false;
  // Written by Close to wake the connect thread.
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  Completion completion_;
  std::thread connectThread_;
};

}  // namespace orvessa
