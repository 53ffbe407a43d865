#pragma once

// A plain blocking TCP client for the server tests: it plays the game client's side of the
// wire with its own tiny encoder, so the tests do not trust the server's code to check itself.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace devserver_test {

class TestClient {
 public:
  explicit TestClient(uint16_t port);  // connects to 127.0.0.1:port
  ~TestClient();
  TestClient(const TestClient&) = delete;
  TestClient& operator=(const TestClient&) = delete;

  bool Connected() const { return socket_ >= 0; }
  bool Send(std::span<const uint8_t> bytes);
  // Exactly `count` bytes, or empty when the server closed first or nothing came for 5 s.
  std::optional<std::vector<uint8_t>> Receive(size_t count);
  // Whether the server closed the connection (end of stream) within 5 s; bytes before the end
  // are discarded.
  bool WaitForServerClose();
  void Close();

 private:
  int socket_ = -1;
};

// A client->server frame with the given check code: total length, sequence, check, id, body.
std::vector<uint8_t> ClientFrameBytes(uint32_t sequence, uint16_t checkCode, uint16_t messageId,
                                      std::span<const uint8_t> body);
std::vector<uint8_t> Bytes(std::string_view text);

}  // namespace devserver_test
