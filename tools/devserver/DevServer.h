#pragma once

// The development game server: a small TCP server on 127.0.0.1 that speaks the game's binary
// framing, so the client's network code can be driven and checked without a real server.
// It keeps its own framing and check-code computation (zlib crc32) on purpose: it checks the
// client instead of sharing the client's possible mistakes.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace devserver {

struct ServerSettings {
  std::string saltA;
  std::string saltB;
  int channel = 0;  // channels 11 and 13 use salt A, every other channel salt B
};

struct ClientFrame {  // one frame the client sent
  uint32_t sequence = 0;
  uint16_t checkCode = 0;
  uint16_t messageId = 0;
  std::vector<uint8_t> body;
  bool checkCodeValid = false;  // recomputed with the configured salt
  int connection = 0;           // which accepted connection sent it (1, 2, ...)
};

// Encodes one server->client frame; `zip` deflates the body with zlib first. The total length
// (header + body) is written as the low 16 bits of the real length.
std::vector<uint8_t> EncodeServerFrame(uint16_t messageId, std::span<const uint8_t> body, bool zip);

// Low 16 bits of crc32 over the body mapped to 7-bit non-NUL characters followed by
// "<sequence>-<salt>-<messageId>".
uint16_t ComputeCheckCode(uint32_t sequence, uint16_t messageId, std::span<const uint8_t> body,
                          const std::string& salt);

// The salt a channel's check codes use.
const std::string& SaltForChannel(const ServerSettings& settings);

class DevServer {
 public:
  explicit DevServer(ServerSettings settings);
  ~DevServer();  // Stop()
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  uint16_t Start();  // listens on 127.0.0.1, ephemeral port; returns it (0 on failure)
  void Stop();       // closes everything, joins its threads

  // One client at a time: a newly accepted connection replaces the previous one (closed).
  // Each accepted connection is reported by exactly one WaitForClient call.
  bool WaitForClient(std::chrono::milliseconds timeout);  // a (new) connection accepted
  int AcceptedCount() const;
  // The client's frames in arrival order; WaitForFrame returns the next not yet taken one.
  std::optional<ClientFrame> WaitForFrame(std::chrono::milliseconds timeout);
  // Whether the client closed its side (read 0 bytes) since it connected.
  bool WaitForClientClosed(std::chrono::milliseconds timeout);

  // To the current client. SendRaw writes the bytes in segments of `segmentSize` bytes (0: one
  // write) with TCP_NODELAY and a short pause (about 2 ms) between segments, so each segment
  // arrives on its own.
  void SendFrame(uint16_t messageId, std::span<const uint8_t> body, bool zip = false);
  void SendRaw(std::span<const uint8_t> bytes, size_t segmentSize = 0);
  void CloseClient();        // shutdown + close the current client's socket
  void SetReading(bool on);  // off: stop reading the client's frames (a stalled server)

  // Where the server writes its own diagnostics (a malformed frame, a failed send). Set it
  // before Start(); without one the server is silent.
  void SetLog(std::function<void(const std::string&)> log);

  // Per-connection waits for the scripted mode. Connections are numbered 1, 2, ... in accept
  // order; a connection ends when its client closes it, when we close it, when a newer one
  // replaces it, or when the server stops.
  int CurrentConnection() const;  // 0 when there is no client
  bool ConnectionEnded(int connection) const;
  // The next frame of `connection` (frames of older connections are dropped); empty on time-out
  // or as soon as the connection has ended and none of its frames are left.
  std::optional<ClientFrame> WaitForFrameOn(int connection, std::chrono::milliseconds timeout);
  // True when the connection ended within the time-out.
  bool WaitForConnectionEnd(int connection, std::chrono::milliseconds timeout);
  // SendRaw and CloseClient for one connection only: nothing happens once it has ended, so a
  // session never writes to, or closes, the client that replaced its own.
  void SendRawOn(int connection, std::span<const uint8_t> bytes, size_t segmentSize = 0);
  void CloseConnection(int connection);

 private:
  struct Connection;

  void AcceptLoop();
  void ReadLoop(std::shared_ptr<Connection> connection);
  std::shared_ptr<Connection> TakeClient(int onlyConnection = 0);  // 0: whichever is current
  void SendTo(const std::shared_ptr<Connection>& client, std::span<const uint8_t> bytes,
              size_t segmentSize);
  bool EndedLocked(int connection) const;
  void Log(const std::string& line) const;

  ServerSettings settings_;
  std::function<void(const std::string&)> log_;
  std::mutex stopMutex_;  // Start and Stop may race with a signal-driven Stop
  bool started_ = false;
  int listenSocket_ = -1;
  std::thread acceptThread_;
  std::thread readerThread_;  // only the accept thread and Stop (after joining it) touch it

  mutable std::mutex mutex_;  // guards everything below
  std::condition_variable changed_;
  bool stopping_ = false;
  std::shared_ptr<Connection> client_;
  int accepted_ = 0;      // connections accepted so far
  int acceptedSeen_ = 0;  // connections WaitForClient already reported
  bool reading_ = true;
  std::deque<ClientFrame> frames_;

  std::mutex sendMutex_;  // one writer at a time so segments never interleave
};

// The scripted mode used by the program (and one end-to-end test): see Script.h.
}  // namespace devserver
