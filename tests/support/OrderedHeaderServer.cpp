#include "support/OrderedHeaderServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace testing_support {

namespace {

constexpr int kReadTimeoutMs = 5000;

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Reads more bytes into `into`; false at the end of the stream, an error or a time-out.
bool ReadMore(int connection, std::string& into) {
  pollfd wait{connection, POLLIN, 0};
  if (::poll(&wait, 1, kReadTimeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
  if (got <= 0) return false;
  into.append(buffer, static_cast<size_t>(got));
  return true;
}

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

}  // namespace

std::string OrderedHeaderServer::Received::Header(const std::string& name) const {
  for (const auto& [key, value] : headers) {
    if (SameName(key, name)) return value;
  }
  return {};
}

std::vector<std::string> OrderedHeaderServer::Received::HeaderNames() const {
  std::vector<std::string> names;
  names.reserve(headers.size());
  for (const auto& header : headers) names.push_back(header.first);
  return names;
}

OrderedHeaderServer::OrderedHeaderServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = 0;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  if (listener_ < 0 ||
      ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (listener_ >= 0) ::close(listener_);
    throw std::runtime_error("the recording server could not listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

OrderedHeaderServer::~OrderedHeaderServer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  released_.notify_all();
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

std::string OrderedHeaderServer::Url(const std::string& pathAndQuery) const {
  return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<OrderedHeaderServer::Received> OrderedHeaderServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

size_t OrderedHeaderServer::RequestCount() const {
  const std::lock_guard lock(mutex_);
  return requests_.size();
}

void OrderedHeaderServer::AnswerNext(int status, int count) {
  const std::lock_guard lock(mutex_);
  for (int i = 0; i < count; ++i) statuses_.push_back(status);
}

void OrderedHeaderServer::Hold() {
  const std::lock_guard lock(mutex_);
  holding_ = true;
}

void OrderedHeaderServer::Release() {
  {
    const std::lock_guard lock(mutex_);
    holding_ = false;
  }
  released_.notify_all();
}

int OrderedHeaderServer::NextStatus() {
  const std::lock_guard lock(mutex_);
  if (statuses_.empty()) return 200;
  const int status = statuses_.front();
  statuses_.pop_front();
  return status;
}

void OrderedHeaderServer::Serve() {
  while (true) {
    pollfd wait{listener_, POLLIN, 0};
    const int ready = ::poll(&wait, 1, 100);
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    if (ready <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Handle(connection);
    ::close(connection);
  }
}

void OrderedHeaderServer::Handle(int connection) {
  std::string bytes;
  size_t headEnd = std::string::npos;
  while ((headEnd = bytes.find("\r\n\r\n")) == std::string::npos) {
    if (!ReadMore(connection, bytes)) return;
  }
  Received received;
  size_t lineStart = 0;
  size_t contentLength = 0;
  bool first = true;
  while (lineStart < headEnd) {
    const size_t lineEnd = bytes.find("\r\n", lineStart);
    const std::string line = bytes.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + 2;
    if (first) {
      first = false;
      const size_t blank = line.find(' ');
      received.method = line.substr(0, blank);
      received.target = line.substr(blank + 1, line.rfind(' ') - blank - 1);
      continue;
    }
    const size_t colon = line.find(':');
    std::pair<std::string, std::string> header{line.substr(0, colon),
                                               Trimmed(line.substr(colon + 1))};
    if (SameName(header.first, "Content-Length")) contentLength = std::stoul(header.second);
    received.headers.push_back(std::move(header));
  }
  const size_t bodyStart = headEnd + 4;
  while (bytes.size() < bodyStart + contentLength) {
    if (!ReadMore(connection, bytes)) return;
  }
  received.body = bytes.substr(bodyStart, contentLength);
  {
    std::unique_lock lock(mutex_);
    requests_.push_back(std::move(received));
    released_.wait(lock, [this] { return !holding_ || stopping_; });
  }
  const int status = NextStatus();
  const std::string body = status == 200 ? "ok" : "failed";
  const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) +
                             "\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nConnection: close\r\n\r\n" + body;
  size_t sent = 0;
  while (sent < answer.size()) {
    const ssize_t wrote =
        ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) return;
    sent += static_cast<size_t>(wrote);
  }
}

}  // namespace testing_support
