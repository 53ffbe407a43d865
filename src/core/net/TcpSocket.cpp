/*
 * Wraps one TCP socket from connect to close. A connect that cannot finish at once is watched by
 * its own thread, which polls the socket together with a wake-up pipe; after it succeeds the
 * descriptor is blocking again and SendAll and Receive work on it. Their failures, and those of
 * SetTimeouts, go through Fail, which clears connected_ and throws a SocketError. The closed_ flag
 * ties the parts together: Close sets it before waking anyone, so a woken thread can tell a local
 * close from a failure of the peer.
 */
#include "core/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orvessa {
namespace {

std::string ErrnoName(int code) {
  // strerrorname_np gives null for a number it does not know, so such a code still gets a readable
  // name from the line below.
  if (const char* name = strerrorname_np(code)) return name;
  return "errno " + std::to_string(code);
}

std::string KindName(SocketErrorKind kind, int code) {
  switch (kind) {
    case SocketErrorKind::OperationAborted:
      return "OperationAborted";
    case SocketErrorKind::ConnectionAborted:
      return "ConnectionAborted";
    case SocketErrorKind::ConnectionReset:
      return "ConnectionReset";
    case SocketErrorKind::TimedOut:
      return "TimedOut";
    case SocketErrorKind::Other:
      break;
  }
  // Only Other reaches this point; the named kinds have returned, whatever errno they carry.
  return ErrnoName(code);
}

bool SetNonBlocking(int descriptor, bool on) {
  // The current flags are read first so that only O_NONBLOCK changes.
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags < 0) return false;
  return fcntl(descriptor, F_SETFL, on ? flags | O_NONBLOCK : flags & ~O_NONBLOCK) == 0;
}

timeval ToTimeval(int milliseconds) {
  timeval value{};
  value.tv_sec = milliseconds / 1000;
  // The remainder becomes microseconds: 1500 ms gives 1 s and 500000 us. 0 ms gives an all-zero
  // timeval, which the socket option takes as no time-out.
  value.tv_usec = static_cast<suseconds_t>(milliseconds % 1000) * 1000;
  return value;
}

}  // namespace

// The kind is passed in rather than derived from the code, because Fail overrides it after a
// close: EPIPE can then carry the name OperationAborted while Code() and the message text still
// tell of EPIPE.
SocketError::SocketError(int code, SocketErrorKind kind)
    : std::runtime_error(KindName(kind, code) + ": " + std::strerror(code)),
      code_(code),
      kind_(kind),
      name_(KindName(kind, code)) {}

bool SocketError::IsDisconnect() const {
  return kind_ == SocketErrorKind::OperationAborted ||
         kind_ == SocketErrorKind::ConnectionAborted || kind_ == SocketErrorKind::ConnectionReset;
}

SocketErrorKind SocketError::KindOf(int code) {
  switch (code) {
    case ECANCELED:
      return SocketErrorKind::OperationAborted;
    case ECONNABORTED:
    case EPIPE:
      return SocketErrorKind::ConnectionAborted;
    case ECONNRESET:
      return SocketErrorKind::ConnectionReset;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    // Compiled only where the two values differ; equal case labels would not build.
    case EWOULDBLOCK:
#endif
    case ETIMEDOUT:
      return SocketErrorKind::TimedOut;
    default:
      return SocketErrorKind::Other;
  }
}

std::shared_ptr<TcpSocket> TcpSocket::Open(AddressFamily family, std::string& error) {
  const int domain = family == AddressFamily::IPv6 ? AF_INET6 : AF_INET;
  const int descriptor = socket(domain, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (descriptor < 0) {
    error = std::string("cannot make a socket: ") + std::strerror(errno);
    return nullptr;
  }
  return std::shared_ptr<TcpSocket>(new TcpSocket(descriptor, domain));
}

TcpSocket::~TcpSocket() {
  // Close comes first so that a connect thread still in poll wakes up; joining without it could
  // wait for as long as the connect takes.
  Close();
  if (connectThread_.joinable()) {
    // The last holder let go on the connect thread itself: it ends on its own right after.
    if (connectThread_.get_id() == std::this_thread::get_id()) {
      connectThread_.detach();
    } else {
      connectThread_.join();
    }
  }
  // The pipe and the socket are closed only after the connect thread has been joined, or is past
  // its poll, so it never polls a released descriptor.
  if (wakeRead_ >= 0) ::close(wakeRead_);
  if (wakeWrite_ >= 0) ::close(wakeWrite_);
  ::close(descriptor_);
}

bool TcpSocket::BeginConnect(const std::string& address, int port, Completion completion,
                             std::string& error) {
  if (connectStarted_) {
    error = "the socket has already connected once";
    return false;
  }
  if (port < 0 || port > 65535) {
    error = "port " + std::to_string(port) + " is outside 0..65535";
    return false;
  }
  sockaddr_storage target{};
  socklen_t targetLength = 0;
  if (family_ == AF_INET6) {
    auto* ip6 = reinterpret_cast<sockaddr_in6*>(&target);
    ip6->sin6_family = AF_INET6;
    ip6->sin6_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET6, address.c_str(), &ip6->sin6_addr) != 1) {
      error = "'" + address + "' is not a numeric IPv6 address";
      return false;
    }
    targetLength = sizeof(sockaddr_in6);
  } else {
    auto* ip4 = reinterpret_cast<sockaddr_in*>(&target);
    ip4->sin_family = AF_INET;
    ip4->sin_port = htons(static_cast<uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &ip4->sin_addr) != 1) {
      error = "'" + address + "' is not a numeric IPv4 address";
      return false;
    }
    targetLength = sizeof(sockaddr_in);
  }
  if (!SetNonBlocking(descriptor_, true)) {
    error = std::string("cannot make the socket non-blocking: ") + std::strerror(errno);
    return false;
  }
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot make the connect's wake-up pipe: ") + std::strerror(errno);
    return false;
  }
  wakeRead_ = wake[0];
  wakeWrite_ = wake[1];
  // Set only once the checks and the pipe have succeeded, so a call turned down for a bad address
  // or port may be repeated. A connect that was refused still counts as the one attempt.
  connectStarted_ = true;

  int result = ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&target), targetLength);
  const int code = result == 0 ? 0 : errno;
  // An interrupted connect goes on in the background just like EINPROGRESS. Calling connect again
  // would not restart it, so both cases wait for the result on the thread.
  if (code == EINPROGRESS || code == EINTR) {
    // Stored before the thread starts, because the thread moves it out.
    completion_ = std::move(completion);
    connectThread_ = std::thread([this] { WaitForConnect(); });
    return true;
  }
  // Finished at once: connected, or refused before any wait.
  if (code == 0) {
    // Receive relies on a blocking recv, so the mode is restored before connected_ tells other
    // threads that the socket is ready.
    SetNonBlocking(descriptor_, false);
    connected_.store(true);
  }
  completion(code);
  return true;
}

void TcpSocket::WaitForConnect() {
  pthread_setname_np(pthread_self(), "clientTcpConn");
  // Stays in place when the loop ends through a cancel; the other exits overwrite it.
  int code = ECANCELED;
  pollfd waits[2] = {{descriptor_, POLLOUT, 0}, {wakeRead_, POLLIN, 0}};
  for (;;) {
    const int ready = poll(waits, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      code = errno;
      break;
    }
    if (closed_.load() || (waits[1].revents & POLLIN)) break;  // cancelled by Close
    // An error or hang-up counts as well as POLLOUT: a finished connect, good or bad, shows up
    // here, and SO_ERROR then tells which it was, 0 for success or for example ECONNREFUSED.
    if (waits[0].revents != 0) {
      int socketError = 0;
      socklen_t length = sizeof(socketError);
      code = getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &socketError, &length) == 0 ? socketError
                                                                                       : errno;
      break;
    }
  }
  // Close may have run after the check in the loop; a connect that succeeded meanwhile is then
  // reported as cancelled.
  if (code == 0 && !closed_.load()) {
    SetNonBlocking(descriptor_, false);
    connected_.store(true);
  } else if (code == 0) {
    code = ECANCELED;
  }
  // Moved into a local because running or destroying the completion may let go of the last holder
  // and so destroy this object. Nothing here touches a member after the move.
  Completion completion = std::move(completion_);
  completion(code);
}

void TcpSocket::JoinConnect() {
  // On the connect thread itself this returns at once, as a thread cannot join itself. After an
  // earlier join, or with no thread started, there is nothing to wait for.
  if (connectThread_.joinable() && connectThread_.get_id() != std::this_thread::get_id()) {
    connectThread_.join();
  }
}

void TcpSocket::Fail(int code) {
  // Cleared before the throw, so IsConnected is already false when the caller catches the error.
  connected_.store(false);
  // After a close on this side every failure is the close's doing.
  if (closed_.load()) throw SocketError(code, SocketErrorKind::OperationAborted);
  throw SocketError(code, SocketError::KindOf(code));
}

void TcpSocket::SetTimeouts(int receiveMilliseconds, int sendMilliseconds) {
  const timeval receive = ToTimeval(receiveMilliseconds);
  if (setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &receive, sizeof(receive)) != 0) {
    Fail(errno);
  }
  // Kept here instead of set on the socket; SendAll reads it once at its start, so a change
  // applies from the next call.
  sendTimeoutMilliseconds_.store(sendMilliseconds);
}

void TcpSocket::SendAll(std::span<const uint8_t> bytes) {
  // One deadline for the whole call. A socket-level send time-out would restart with every
  // send that moved a few bytes, so a slow peer could hold the caller many times over.
  const int timeout = sendTimeoutMilliseconds_.load();
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout);
  while (!bytes.empty()) {
    // MSG_NOSIGNAL: a peer that has gone is a failure to report, not a signal that ends the
    // process. MSG_DONTWAIT: the wait for room happens below, bounded by the deadline.
    const ssize_t sent =
        ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) {
      // A send may take only part: with 4 of 10 bytes taken, the loop goes on with the remaining
      // 6.
      bytes = bytes.subspan(static_cast<size_t>(sent));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) Fail(errno);
    WaitUntilWritable(timeout > 0 ? std::optional(deadline) : std::nullopt);
  }
}

void TcpSocket::WaitUntilWritable(std::optional<Clock::time_point> deadline) {
  for (;;) {
    int wait = -1;
    if (deadline) {
      // Rounded up, so 0.4 ms left waits 1 ms; rounding down would give poll a 0 and spin until
      // the deadline.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
      if (left.count() <= 0) Fail(ETIMEDOUT);
      wait = static_cast<int>(left.count());
    }
    pollfd writable{descriptor_, POLLOUT, 0};
    const int ready = ::poll(&writable, 1, wait);
    // Room, an error or a hang-up: the next send finds out which.
    if (ready > 0) return;
    // A poll that timed out or was interrupted loops back, where the time left is worked out
    // afresh.
    if (ready < 0 && errno != EINTR) Fail(errno);
  }
}

// Returns what one recv delivers, which may be less than the buffer holds. The buffer must not be
// empty, since a request for 0 bytes can also return 0 and would look like the peer's close.
size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
  for (;;) {
    const ssize_t received = ::recv(descriptor_, buffer.data(), buffer.size(), 0);
    if (received > 0) return static_cast<size_t>(received);
    if (received == 0) {
      // The end of the stream that our own shutdown produced is not the peer's doing.
      if (closed_.load()) Fail(ECANCELED);
      return 0;
    }
    if (errno == EINTR) continue;
    // When the receive time-out runs out recv fails with EAGAIN, which KindOf turns into TimedOut.
    Fail(errno);
  }
}

void TcpSocket::Close() {
  // The exchange lets only the first caller through. The flag is set before the shutdown, so a
  // receive woken by it finds closed_ true.
  if (closed_.exchange(true)) return;
  ::shutdown(descriptor_, SHUT_RDWR);
  if (wakeWrite_ >= 0) {
    const uint8_t wake = 1;
    // The byte is never read back, so the pipe stays readable and a connect thread that reaches
    // poll only later still wakes.
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite_, &wake, 1);
  }
}

}  // namespace orvessa
