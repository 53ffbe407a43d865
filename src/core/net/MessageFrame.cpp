#include "core/net/MessageFrame.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <utility>

#include "core/codecs/CodecSettings.h"
#include "core/helper/Helper.h"
#include "core/net/NetworkSettings.h"

namespace orvessa {
namespace {

// Whether the zlib stream inflates to more than `limit` bytes, counted through a small scratch
// buffer so that nothing of the output is kept. Damaged data ends the count (false): the real
// inflation then reports the damage.
bool InflatesBeyond(std::span<const uint8_t> data, uint64_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  std::array<uint8_t, size_t{16} * 1024> scratch;
  stream.next_in = const_cast<Bytef*>(data.data());
  // A received body is at most 65,530 bytes, well within zlib's counter.
  stream.avail_in = static_cast<uInt>(data.size());
  uint64_t total = 0;
  bool beyond = false;
  for (;;) {
    stream.next_out = scratch.data();
    stream.avail_out = static_cast<uInt>(scratch.size());
    const int result = inflate(&stream, Z_NO_FLUSH);
    total += scratch.size() - stream.avail_out;
    if (total > limit) {
      beyond = true;
      break;
    }
    if (result != Z_OK) break;  // the end of the stream, or data that does not go on
  }
  inflateEnd(&stream);
  return beyond;
}

DecodedBody Inflate(Bytes body, uint64_t maxInflatedBytes) {
  DecodedBody decoded;
  // Only a body that could inflate beyond the limit at deflate's best ratio is counted first.
  const bool mightExceed = body.size() > maxInflatedBytes / MessageFrame::MaxInflateRatio;
  if (mightExceed && InflatesBeyond(body, maxInflatedBytes)) {
    decoded.outcome = BodyOutcome::NoResult;
    return decoded;
  }
  try {
    Bytes plain = Helper::ZipDecompress(body, 0, -1);
    if (plain.empty()) {
      decoded.outcome = BodyOutcome::NoResult;
      return decoded;
    }
    decoded.outcome = BodyOutcome::Inflated;
    decoded.body = std::make_shared<const Bytes>(std::move(plain));
  } catch (const std::exception& error) {
    decoded.outcome = BodyOutcome::Failed;
    decoded.error = error.what();
    decoded.raw = std::move(body);
  }
  return decoded;
}

void PutUInt16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value >> 8);
  at[1] = static_cast<uint8_t>(value);
}

void PutUInt32(uint8_t* at, uint32_t value) {
  PutUInt16(at, static_cast<uint16_t>(value >> 16));
  PutUInt16(at + 2, static_cast<uint16_t>(value));
}

// The script-visible body limit is what a send frame leaves after its header.
static_assert(Helper::MaxFrameBodyLength ==
              MessageFrame::MaxSendFrameLength - MessageFrame::SendHeadLength);

}  // namespace

MessageHead MessageFrame::DecodeHead(std::span<const uint8_t> header) {
  MessageHead head;
  head._len = Helper::ReadUInt16(header, 0);
  head._id = Helper::ReadUInt16(header, 2);
  head._zip = Helper::ReadByte(header, 4);
  return head;
}

int MessageFrame::BodyLength(const MessageHead& head) {
  return std::max(head._len - HeadLength, 0);
}

const MessageBody& MessageFrame::EmptyBody() {
  static const MessageBody empty = std::make_shared<const Bytes>();
  return empty;
}

DecodedBody MessageFrame::DecodeBody(const MessageHead& head, Bytes body,
                                     uint64_t maxInflatedBytes) {
  if (body.empty()) return {BodyOutcome::Empty, EmptyBody(), {}, {}};
  if (head._zip == 1) return Inflate(std::move(body), maxInflatedBytes);
  return {BodyOutcome::Plain, std::make_shared<const Bytes>(std::move(body)), {}, {}};
}

uint64_t MessageFrame::InflateLimit(const NetworkSettings& settings) {
  return std::min(settings.maxInflatedBodyBytes, CodecSettings::Current().maxDecodedBytes);
}

Bytes MessageFrame::EncodeSendFrame(uint32_t sequence, uint16_t checkCode, uint16_t messageId,
                                    std::span<const uint8_t> body) {
  Bytes frame(SendHeadLength + body.size());
  PutUInt16(frame.data(), static_cast<uint16_t>(frame.size()));
  PutUInt32(frame.data() + 2, sequence);
  PutUInt16(frame.data() + 6, checkCode);
  PutUInt16(frame.data() + 8, messageId);
  std::copy(body.begin(), body.end(), frame.begin() + SendHeadLength);
  return frame;
}

bool MessageFrame::IsSendableFrame(std::span<const uint8_t> frame) {
  if (frame.size() < static_cast<size_t>(SendHeadLength) || frame.size() > MaxSendFrameLength) {
    return false;
  }
  return Helper::ReadUInt16(frame, 0) == frame.size();
}

}  // namespace orvessa
