/*
 * Runs a loopback TCP server for one client at a time, with two threads of its own. The accept
 * thread puts the newest socket in client_ and starts a reader for it; the reader turns bytes into
 * frames and queues them in frames_, where the Wait calls of other threads pick them up. Sending
 * happens on the caller's thread. mutex_ guards this shared state, and changes that a waiter may
 * be waiting for are followed by a notify of changed_. Start works once, and after Stop the object
 * stays stopped.
 */
#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "devserver/ClientFrameReader.h"
#include "devserver/FrameLog.h"

namespace devserver {

namespace {

constexpr auto kSegmentPause = std::chrono::milliseconds(2);

std::string ErrnoText(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

// One accepted socket. Several threads may hold it (the reader, a sender); the descriptor is
// closed only when the last of them lets go, so no thread ever uses a number the system has
// already handed to another socket. Ending a connection is shutdown(), which wakes them all.
struct DevServer::Connection {
  Connection(int socketIn, int numberIn) : socket(socketIn), number(numberIn) {}
  ~Connection() { ::close(socket); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const int socket;
  const int number;
  bool peerClosed = false;  // guarded by DevServer::mutex_
};

DevServer::DevServer(ServerSettings settings) : settings_(std::move(settings)) {}

DevServer::~DevServer() {
  Stop();
}

void DevServer::SetLog(std::function<void(const std::string&)> log) {
  log_ = std::move(log);
}

// Called from the accept thread, the reader and the threads that send, with no lock around log_,
// so the function given has to cope with calls from several threads at once.
void DevServer::Log(const std::string& line) const {
  if (log_) log_(line);
}

uint16_t DevServer::Start() {
  std::lock_guard stopLock(stopMutex_);
  // A second call opens nothing: it asks the system for the port again, and gives 0 when the first
  // attempt failed or Stop has closed the socket.
  if (started_) {
    sockaddr_in bound{};
    socklen_t size = sizeof(bound);
    if (listenSocket_ < 0 ||
        ::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
      return 0;
    }
    return ntohs(bound.sin_port);
  }
  started_ = true;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return 0;  // stopped before it ever started
  }

  listenSocket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenSocket_ < 0) {
    Log(ErrnoText("devserver: cannot create the listening socket"));
    return 0;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // never reachable from other machines
  address.sin_port = 0;
  socklen_t size = sizeof(address);
  if (::bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listenSocket_, 8) != 0 ||
      ::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    Log(ErrnoText("devserver: cannot listen on 127.0.0.1"));
    ::close(listenSocket_);
    listenSocket_ = -1;
    return 0;
  }
  acceptThread_ = std::thread(&DevServer::AcceptLoop, this);
  return ntohs(address.sin_port);
}

void DevServer::Stop() {
  std::lock_guard stopLock(stopMutex_);
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  changed_.notify_all();
  if (listenSocket_ >= 0) ::shutdown(listenSocket_, SHUT_RDWR);  // wakes the blocked accept()
  // The accept thread uses listenSocket_, so it must be gone before the number is closed and
  // reset.
  if (acceptThread_.joinable()) acceptThread_.join();
  if (listenSocket_ >= 0) ::close(listenSocket_);
  listenSocket_ = -1;

  // With the accept thread joined no new client can appear, so the one taken here is the last. Its
  // reader may be in poll(), which the shutdown wakes, or waiting on changed_, which the notify
  // wakes; the join could hang without both.
  if (std::shared_ptr<Connection> client = TakeClient()) ::shutdown(client->socket, SHUT_RDWR);
  changed_.notify_all();
  if (readerThread_.joinable()) readerThread_.join();
}

void DevServer::AcceptLoop() {
  while (true) {
    const int socket = ::accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socket < 0) {
      {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
      }
      if (errno == EINTR || errno == ECONNABORTED) continue;
      Log(ErrnoText("devserver: accept failed, no more connections are taken"));
      return;
    }
    const int noDelay = 1;  // segments of SendRaw must leave one by one
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));

    std::shared_ptr<Connection> previous;
    std::shared_ptr<Connection> current;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        ::close(socket);
        return;
      }
      current = std::make_shared<Connection>(socket, ++accepted_);
      // client_ must change before the old reader is joined below: a reader whose reading is
      // switched off sits in changed_.wait and, short of a stop, leaves only when client_ is no
      // longer its own.
      previous = std::exchange(client_, current);
    }
    if (previous) ::shutdown(previous->socket, SHUT_RDWR);
    changed_.notify_all();
    // The previous reader sees that it is no longer current and ends at once.
    if (readerThread_.joinable()) readerThread_.join();
    readerThread_ = std::thread(&DevServer::ReadLoop, this, std::move(current));
  }
}

void DevServer::ReadLoop(std::shared_ptr<Connection> connection) {
  // Belongs to this connection alone, so half a frame left by one client never mixes with the next
  // client's bytes.
  ClientFrameReader reader(SaltForChannel(settings_));
  std::array<uint8_t, 16384> buffer;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || client_ != connection || reading_; });
      if (stopping_ || client_ != connection) return;
    }
    pollfd ready{connection->socket, POLLIN, 0};
    // Waits without mutex_, so senders and waiters go on. There is no time-out: incoming data, the
    // client's closing or a shutdown() from another thread ends the wait.
    if (::poll(&ready, 1, -1) < 0) {
      if (errno == EINTR) continue;
      Log(ErrnoText("devserver: waiting for the client failed"));
      return;
    }

    std::string problem;
    bool ended = false;
    {
      // The read happens under the lock, and never blocks, so that once SetReading(false)
      // returns not one more byte is taken from the client.
      std::lock_guard lock(mutex_);
      if (stopping_ || client_ != connection) return;
      if (!reading_) continue;
      const ssize_t count = ::recv(connection->socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (count > 0) {
        reader.Feed(std::span(buffer.data(), static_cast<size_t>(count)));
        // One read may complete several frames or none. What Next yields is queued before Broken
        // is asked, so frames already decoded still reach the waiters when the connection is then
        // closed.
        while (std::optional<ClientFrame> frame = reader.Next()) {
          frame->connection = connection->number;
          frames_.push_back(std::move(*frame));
        }
        if (reader.Broken()) {
          problem = "devserver: " + reader.Problem() + "; closing the connection";
          ::shutdown(connection->socket, SHUT_RDWR);
          client_.reset();
          ended = true;
        }
      } else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
        // A reset counts as closed as well: either way the client is gone.
        connection->peerClosed = true;
        ended = true;
      }
    }
    changed_.notify_all();
    // Logged after the lock is released, since a log function that asks the server something would
    // otherwise lock mutex_ twice.
    if (!problem.empty()) Log(problem);
    if (ended) return;
  }
}

std::shared_ptr<DevServer::Connection> DevServer::TakeClient(int onlyConnection) {
  std::lock_guard lock(mutex_);
  // Test and removal share one lock, so a client that has just replaced the wanted one is left
  // alone. 0 can mean whichever client is current because numbers begin at 1.
  if (onlyConnection != 0 && (!client_ || client_->number != onlyConnection)) return nullptr;
  return std::exchange(client_, nullptr);
}

bool DevServer::WaitForClient(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The difference of the two counters is what is still to be reported: with accepted_ at 2 and
  // acceptedSeen_ at 0, two calls return true at once and the third waits. A connection accepted
  // before a stop is still reported.
  if (!changed_.wait_for(lock, timeout, [&] { return stopping_ || accepted_ > acceptedSeen_; }) ||
      accepted_ == acceptedSeen_) {
    return false;
  }
  ++acceptedSeen_;
  return true;
}

int DevServer::AcceptedCount() const {
  std::lock_guard lock(mutex_);
  return accepted_;
}

std::optional<ClientFrame> DevServer::WaitForFrame(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_for(lock, timeout, [&] { return stopping_ || !frames_.empty(); }) ||
      frames_.empty()) {
    return std::nullopt;
  }
  ClientFrame frame = std::move(frames_.front());
  frames_.pop_front();
  return frame;
}

bool DevServer::WaitForClientClosed(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return client_ && client_->peerClosed; });
}

void DevServer::SendFrame(uint16_t messageId, std::span<const uint8_t> body, bool zip) {
  SendRaw(EncodeServerFrame(messageId, body, zip));
}

void DevServer::SendRaw(std::span<const uint8_t> bytes, size_t segmentSize) {
  std::shared_ptr<Connection> client;
  {
    std::lock_guard lock(mutex_);
    // The copy keeps the socket open during the send even if the client is replaced, and mutex_ is
    // free while send() blocks.
    client = client_;
  }
  SendTo(client, bytes, segmentSize);
}

void DevServer::SendRawOn(int connection, std::span<const uint8_t> bytes, size_t segmentSize) {
  std::shared_ptr<Connection> client;
  {
    std::lock_guard lock(mutex_);
    if (client_ && client_->number == connection) client = client_;
  }
  SendTo(client, bytes, segmentSize);
}

void DevServer::SendTo(const std::shared_ptr<Connection>& client, std::span<const uint8_t> bytes,
                       size_t segmentSize) {
  if (!client) {
    Log("devserver: no client connected, " + std::to_string(bytes.size()) + " bytes not sent");
    return;
  }
  std::lock_guard sendLock(sendMutex_);
  const size_t segment = segmentSize == 0 ? std::max<size_t>(bytes.size(), 1) : segmentSize;
  // With 10 bytes and segments of 4 the loop sends 4, 4 and 2 with two pauses. When send() takes
  // only part of a segment, the inner loop sends the rest without a pause.
  for (size_t offset = 0; offset < bytes.size();) {
    if (offset > 0) std::this_thread::sleep_for(kSegmentPause);
    const size_t end = std::min(bytes.size(), offset + segment);
    while (offset < end) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
      // SIGPIPE, which by default ends the process.
      const ssize_t sent =
          ::send(client->socket, bytes.data() + offset, end - offset, MSG_NOSIGNAL);
      if (sent < 0) {
        if (errno == EINTR) continue;
        Log(ErrnoText("devserver: sending to the client failed"));
        return;
      }
      offset += static_cast<size_t>(sent);
    }
  }
}

void DevServer::CloseClient() {
  if (std::shared_ptr<Connection> client = TakeClient()) ::shutdown(client->socket, SHUT_RDWR);
  changed_.notify_all();
}

void DevServer::CloseConnection(int connection) {
  if (std::shared_ptr<Connection> client = TakeClient(connection)) {
    ::shutdown(client->socket, SHUT_RDWR);
  }
  changed_.notify_all();
}

void DevServer::SetReading(bool on) {
  {
    std::lock_guard lock(mutex_);
    reading_ = on;
  }
  changed_.notify_all();
}

int DevServer::CurrentConnection() const {
  std::lock_guard lock(mutex_);
  return client_ ? client_->number : 0;
}

bool DevServer::EndedLocked(int connection) const {
  // Call with mutex_ held. A newer client has another number, so a replaced connection counts as
  // ended.
  return stopping_ || !client_ || client_->number != connection || client_->peerClosed;
}

bool DevServer::ConnectionEnded(int connection) const {
  std::lock_guard lock(mutex_);
  return EndedLocked(connection);
}

std::optional<ClientFrame> DevServer::WaitForFrameOn(int connection,
                                                     std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  std::optional<ClientFrame> found;
  // The predicate also does the taking, so finding a frame and removing it happen under one lock.
  // Readers run one after another, so the numbers in frames_ never fall: with 1, 1, 2 queued, a
  // wait for 2 drops two frames and takes the third. The queue is looked at before EndedLocked, so
  // frames that came before the end are still delivered.
  changed_.wait_for(lock, timeout, [&] {
    while (!frames_.empty() && frames_.front().connection < connection) frames_.pop_front();
    if (!frames_.empty() && frames_.front().connection == connection) {
      found = std::move(frames_.front());
      frames_.pop_front();
      return true;
    }
    return EndedLocked(connection);
  });
  return found;
}

bool DevServer::WaitForConnectionEnd(int connection, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] { return EndedLocked(connection); });
}

}  // namespace devserver
