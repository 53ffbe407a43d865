#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"
#include "core/net/GameMessage.h"

namespace orvessa {

struct NetworkSettings;

// What became of a received message body.
enum class ORVESSA_INTERNAL BodyOutcome {
  Empty,     // no body bytes: the shared empty body
  Plain,     // not compressed: the bytes as received
  Inflated,  // compressed and inflated
  NoResult,  // compressed, but inflates to nothing or beyond the size limit: no body
  Failed,    // compressed, but the data does not inflate: no body; `error` says why
};

struct ORVESSA_INTERNAL DecodedBody {
  BodyOutcome outcome = BodyOutcome::Empty;
  MessageBody body;   // null for NoResult and Failed
  std::string error;  // Failed: the inflater's message
  Bytes raw;          // Failed: the received bytes, for the caller's diagnostics
};

// The wire layout of the game-server frames, on bytes alone (no socket), so that the receive
// thread, tests, the fuzz target and the benchmark share one decoder.
//
// Received: a 5-byte header (big-endian u16 total length = header + body, u16 message id,
// u8 zip flag; 1 = the body is a zlib stream) and the body. Sent: a 10-byte header (u16 total
// length, u32 sequence, u16 check code, u16 message id) and the body. Safe on any thread.
class ORVESSA_INTERNAL MessageFrame {
 public:
  MessageFrame() = delete;

  static constexpr int HeadLength = 5;
  static constexpr int SendHeadLength = 10;
  // Ids above this mean the stream is out of step: what follows is not a header.
  static constexpr int MaxMessageId = 60000;
  // The 16-bit length field of a sent frame cannot state more.
  static constexpr size_t MaxSendFrameLength = 65535;
  // Deflate cannot inflate one input byte to more than this many bytes.
  static constexpr uint64_t MaxInflateRatio = 1032;

  // The header in its first HeadLength bytes (std::out_of_range when there are fewer).
  static MessageHead DecodeHead(std::span<const uint8_t> header);
  static bool IsValidId(int id) { return id >= 0 && id <= MaxMessageId; }
  // The body length the header announces; 0 when the total length is HeadLength or less.
  static int BodyLength(const MessageHead& head);

  // The one shared empty body.
  static const MessageBody& EmptyBody();

  // The message body from the received body bytes, by the header's zip flag. A compressed body
  // is inflated with Helper::ZipDecompress, unless it would inflate to more than
  // `maxInflatedBytes` (then NoResult, decided without holding the output).
  static DecodedBody DecodeBody(const MessageHead& head, Bytes body, uint64_t maxInflatedBytes);
  // The inflation limit a connection uses: the network setting, and never more than the codecs
  // allow (so that their own limit never turns an oversized body into damaged data).
  static uint64_t InflateLimit(const NetworkSettings& settings);

  // The frame that sends `body` as message `messageId`: the send header, then the body. The
  // caller keeps the body within MaxSendFrameLength - SendHeadLength bytes, since the length
  // field cannot state more.
  static Bytes EncodeSendFrame(uint32_t sequence, uint16_t checkCode, uint16_t messageId,
                               std::span<const uint8_t> body);
  // Whether the bytes can go out as one frame: a whole header, at most MaxSendFrameLength bytes,
  // and a length field that states their size. Anything else would put the server out of step.
  static bool IsSendableFrame(std::span<const uint8_t> frame);
};

}  // namespace orvessa
