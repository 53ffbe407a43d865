#include "TestClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace devserver_test {

namespace {

constexpr int kPatienceMs = 5000;  // generous: only reached when something is broken

}  // namespace

TestClient::TestClient(uint16_t port) {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) Close();
}

TestClient::~TestClient() {
  Close();
}

void TestClient::Close() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

bool TestClient::Send(std::span<const uint8_t> bytes) {
  for (size_t offset = 0; offset < bytes.size();) {
    const ssize_t sent =
        ::send(socket_, bytes.data() + offset, bytes.size() - offset, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    offset += static_cast<size_t>(sent);
  }
  return true;
}

std::optional<std::vector<uint8_t>> TestClient::Receive(size_t count) {
  std::vector<uint8_t> bytes(count);
  for (size_t offset = 0; offset < count;) {
    pollfd ready{socket_, POLLIN, 0};
    if (::poll(&ready, 1, kPatienceMs) <= 0) return std::nullopt;
    const ssize_t got = ::recv(socket_, bytes.data() + offset, count - offset, 0);
    if (got <= 0) return std::nullopt;
    offset += static_cast<size_t>(got);
  }
  return bytes;
}

bool TestClient::WaitForServerClose() {
  uint8_t buffer[4096];
  while (true) {
    pollfd ready{socket_, POLLIN, 0};
    if (::poll(&ready, 1, kPatienceMs) <= 0) return false;
    const ssize_t got = ::recv(socket_, buffer, sizeof(buffer), 0);
    if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
    if (got < 0) return false;
  }
}

std::vector<uint8_t> ClientFrameBytes(uint32_t sequence, uint16_t checkCode, uint16_t messageId,
                                      std::span<const uint8_t> body) {
  std::vector<uint8_t> frame;
  frame.reserve(10 + body.size());
  const auto put = [&frame](uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
      frame.push_back(static_cast<uint8_t>(value >> shift));
    }
  };
  put(static_cast<uint32_t>(body.size() + 10), 2);
  put(sequence, 4);
  put(checkCode, 2);
  put(messageId, 2);
  for (uint8_t byte : body) frame.push_back(byte);
  return frame;
}

std::vector<uint8_t> Bytes(std::string_view text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace devserver_test
