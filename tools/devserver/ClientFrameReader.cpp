/*
 * Collects received bytes in a buffer and cuts complete frames from its front. Feed appends, and
 * Next takes at most one frame per call by moving start_ forward, so a caller repeats Next until
 * it returns nothing.
 */
#include "devserver/ClientFrameReader.h"

namespace devserver {

namespace {

constexpr size_t kClientHeaderLength = 10;

// The bytes 01 02 give 1 * 256 + 2 = 258. A count above 4 would push the first bytes out of the
// result.
uint32_t ReadBigEndian(const uint8_t* bytes, int count) {
  uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

void ClientFrameReader::Feed(std::span<const uint8_t> bytes) {
  if (Broken()) return;
  // Drop what earlier frames used before growing, so a long session does not keep every byte.
  if (start_ > 0 && start_ == pending_.size()) {
    pending_.clear();
    start_ = 0;
  } else if (start_ > 65536) {
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<ClientFrame> ClientFrameReader::Next() {
  if (Broken() || PendingBytes() < kClientHeaderLength) return std::nullopt;
  const uint8_t* header = pending_.data() + start_;
  const size_t total = ReadBigEndian(header, 2);
  // The total counts the header too, so 10 means an empty body.
  if (total < kClientHeaderLength) {
    problem_ = "client frame header gives total length " + std::to_string(total) +
               ", less than the 10-byte header; the stream is out of step";
    return std::nullopt;
  }
  // Nothing has been taken yet; the next call reads the same header again.
  if (PendingBytes() < total) return std::nullopt;

  ClientFrame frame;
  frame.sequence = ReadBigEndian(header + 2, 4);
  frame.checkCode = static_cast<uint16_t>(ReadBigEndian(header + 6, 2));
  frame.messageId = static_cast<uint16_t>(ReadBigEndian(header + 8, 2));
  frame.body.assign(header + kClientHeaderLength, header + total);
  // A wrong check code does not hold the frame back, so the caller must look at checkCodeValid.
  frame.checkCodeValid =
      ComputeCheckCode(frame.sequence, frame.messageId, frame.body, salt_) == frame.checkCode;
  start_ += total;
  return frame;
}

}  // namespace devserver
