#pragma once

// Cuts the client's byte stream into frames. TCP delivers bytes, not frames: a read may end in
// the middle of a header or hold several frames, so bytes are kept until a frame is complete.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devserver/DevServer.h"

namespace devserver {

class ClientFrameReader {
 public:
  explicit ClientFrameReader(std::string salt) : salt_(std::move(salt)) {}

  void Feed(std::span<const uint8_t> bytes);
  // The next complete frame, its check code verified; empty when more bytes are needed or the
  // stream is broken.
  std::optional<ClientFrame> Next();

  // A header whose length cannot hold the header itself: the stream has lost its framing and
  // nothing after it can be trusted.
  bool Broken() const { return !problem_.empty(); }
  const std::string& Problem() const { return problem_; }
  size_t PendingBytes() const { return pending_.size() - start_; }

 private:
  std::string salt_;
  std::vector<uint8_t> pending_;
  size_t start_ = 0;  // first byte of pending_ not yet taken
  std::string problem_;
};

}  // namespace devserver
