// The frame decoding unit on bytes alone: header fields, body lengths, the body outcomes
// (plain, empty, inflated, no result, damaged) with the inflation limit, the send header, and
// which byte arrays can be sent as a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/codecs/CodecSettings.h"
#include "core/helper/Helper.h"
#include "core/net/GameNetwork.h"
#include "core/net/MessageFrame.h"
#include "core/net/NetworkSettings.h"

namespace {

using orvessa::BodyOutcome;
using orvessa::Bytes;
using orvessa::MessageFrame;
using orvessa::MessageHead;

// The total counts the five header bytes as well, so a body of n bytes goes with a total of n + 5.
MessageHead Head(int total, int id, uint8_t zip) {
  MessageHead head;
  head._len = total;
  head._id = id;
  head._zip = zip;
  return head;
}

// Two bytes of total length come first, then two of id, then one zip flag, high byte first. For
// example 0xEA, 0x60 gives 0xEA * 256 + 0x60 = 60000.
TEST(MessageFrameTest, DecodesTheBigEndianHeaderFields) {
  struct Case {
    std::vector<uint8_t> bytes;
    int total;
    int id;
    uint8_t zip;
  };
  const Case cases[] = {
      {{0x00, 0x05, 0x00, 0x00, 0x00}, 5, 0, 0},
      {{0x12, 0x34, 0xEA, 0x60, 0x01}, 0x1234, 60000, 1},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x07}, 65535, 65535, 7},
      // The sixth byte belongs to the body, not the header.
      {{0x00, 0x06, 0x00, 0x02, 0x00, 0x99}, 6, 2, 0},
  };
  for (const Case& c : cases) {
    const MessageHead head = MessageFrame::DecodeHead(c.bytes);
    EXPECT_EQ(head._len, c.total);
    EXPECT_EQ(head._id, c.id);
    EXPECT_EQ(head._zip, c.zip);
  }
  // Four bytes are one short of a header, which raises an exception instead of giving a
  // half-filled head.
  EXPECT_THROW(MessageFrame::DecodeHead(std::vector<uint8_t>{0, 5, 0, 1}), std::out_of_range);
}

TEST(MessageFrameTest, BodyLengthIsTotalLessHeaderAndNeverNegative) {
  // Totals of 0 to 4 are smaller than the header itself and would give negative lengths, so they
  // yield 0. The largest total, 65535, leaves 65530 bytes.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {4, 0}, {5, 0}, {6, 1}, {65535, 65530}};
  for (const auto& [total, body] : cases) {
    EXPECT_EQ(MessageFrame::BodyLength(Head(total, 1, 0)), body) << "total " << total;
  }
}

// The two-byte id field can hold values up to 65535, so an id can decode without error and still
// be invalid.
TEST(MessageFrameTest, IdsUpTo60000AreValid) {
  EXPECT_TRUE(MessageFrame::IsValidId(0));
  EXPECT_TRUE(MessageFrame::IsValidId(60000));
  EXPECT_FALSE(MessageFrame::IsValidId(60001));
  EXPECT_FALSE(MessageFrame::IsValidId(65535));
}

TEST(MessageFrameTest, EmptyBodiesShareOneArrayWhateverTheZipFlag) {
  for (const uint8_t zip : {0, 1}) {
    const auto decoded = MessageFrame::DecodeBody(Head(5, 3, zip), {}, 1024);
    EXPECT_EQ(decoded.outcome, BodyOutcome::Empty);
    // This compares pointers, not contents: the decoded body must be the very array that
    // EmptyStream hands out. With zip 1 the outcome must still be Empty, not a failed inflation of
    // zero bytes.
    EXPECT_EQ(decoded.body, orvessa::GameNetwork::EmptyStream()) << "zip " << int(zip);
    EXPECT_TRUE(decoded.body->empty());
  }
}

TEST(MessageFrameTest, PlainBodyIsTheReceivedBytesForAnyFlagButOne) {
  const Bytes body = {1, 2, 3, 0x78, 0x9C};
  // Flags 2 and 255 are here because a check for "not zero" would try to inflate them; only the
  // value 1 selects inflation.
  for (const uint8_t zip : {0, 2, 255}) {
    const auto decoded = MessageFrame::DecodeBody(Head(10, 3, zip), body, 1024);
    EXPECT_EQ(decoded.outcome, BodyOutcome::Plain);
    ASSERT_TRUE(decoded.body);
    EXPECT_EQ(*decoded.body, body);
  }
}

TEST(MessageFrameTest, CompressedBodyOutcomes) {
  const Bytes text(3000, 'x');
  const Bytes zipped = orvessa::Helper::ZipCompress(text, 0);
  const Bytes zippedEmpty = orvessa::Helper::ZipCompress(Bytes{}, 0);
  Bytes damaged = zipped;
  // The exclusive or with 0xFF flips every bit of the byte, so the damaged copy is certain to
  // differ from the good one.
  damaged[damaged.size() / 2] ^= 0xFF;
  const Bytes truncated(zipped.begin(),
                        zipped.begin() + static_cast<std::ptrdiff_t>(zipped.size() / 2));
  struct Case {
    const char* name;
    Bytes body;
    uint64_t limit;
    BodyOutcome outcome;
  };
  // NoResult and Failed are kept apart. Data that inflates to nothing or past the limit has no
  // result, while data that cannot be inflated has failed and also carries an error text and the
  // raw bytes. The limit is inclusive: 3000 bytes pass at 3000 and are turned down at 2999.
  const Case cases[] = {
      {"inflates", zipped, 1 << 20, BodyOutcome::Inflated},
      {"exactly at the limit", zipped, 3000, BodyOutcome::Inflated},
      {"one byte beyond the limit", zipped, 2999, BodyOutcome::NoResult},
      {"inflates to nothing", zippedEmpty, 1 << 20, BodyOutcome::NoResult},
      {"damaged", damaged, 1 << 20, BodyOutcome::Failed},
      {"truncated", truncated, 1 << 20, BodyOutcome::Failed},
      {"not zlib at all", Bytes{'h', 'e', 'l', 'l', 'o'}, 1 << 20, BodyOutcome::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decoded =
        MessageFrame::DecodeBody(Head(5 + int(c.body.size()), 9, 1), c.body, c.limit);
    EXPECT_EQ(decoded.outcome, c.outcome);
    if (c.outcome == BodyOutcome::Inflated) {
      ASSERT_TRUE(decoded.body);
      EXPECT_EQ(*decoded.body, text);
    } else {
      // Callers can't rely on a body being there: both NoResult and Failed leave the pointer null.
      EXPECT_FALSE(decoded.body);
    }
    if (c.outcome == BodyOutcome::Failed) {
      EXPECT_FALSE(decoded.error.empty());
      EXPECT_EQ(decoded.raw, c.body) << "the received bytes come back for the dump";
    }
  }
}

// Zeros compress at deflate's best ratio: the body that inflates to one byte more than the
// default limit must be caught, although it is small enough to fit one frame.
TEST(MessageFrameTest, DefaultLimitCatchesTheDensestBodyThatFitsAFrame) {
  const uint64_t limit = orvessa::NetworkSettings::DefaultMaxInflatedBodyBytes;
  const Bytes zipped = orvessa::Helper::ZipCompress(Bytes(limit + 1, 0), 0);
  // 65530 is the longest body a received frame can carry, 65535 less the five header bytes. This
  // has to hold for the test to mean anything, since a larger body could never arrive.
  ASSERT_LE(zipped.size(), 65530u);
  // A total of 5 declares no body at all, so the outcome here depends on the bytes passed in and
  // not on the length in the head.
  EXPECT_EQ(MessageFrame::DecodeBody(Head(5, 1, 1), zipped, limit).outcome, BodyOutcome::NoResult);
  const Bytes atLimit = orvessa::Helper::ZipCompress(Bytes(limit, 0), 0);
  const auto decoded = MessageFrame::DecodeBody(Head(5, 1, 1), atLimit, limit);
  EXPECT_EQ(decoded.outcome, BodyOutcome::Inflated);
  ASSERT_TRUE(decoded.body);
  EXPECT_EQ(decoded.body->size(), limit);
}

TEST(MessageFrameTest, InflateLimitNeverExceedsTheCodecLimit) {
  // The codec settings are shared by the whole process, so they are saved here and put back at the
  // end. The checks in between are EXPECTs, which carry on after a failure, so a failed check does
  // not skip the restore.
  const orvessa::CodecSettings saved = orvessa::CodecSettings::Current();
  orvessa::NetworkSettings network;
  network.maxInflatedBodyBytes = 5000;
  EXPECT_EQ(MessageFrame::InflateLimit(network), 5000u);
  orvessa::CodecSettings codecs = saved;
  // With 5000 from the network settings and 1000 from the codecs the smaller one wins; before this
  // change the network value was the smaller.
  codecs.maxDecodedBytes = 1000;
  orvessa::CodecSettings::Apply(codecs);
  EXPECT_EQ(MessageFrame::InflateLimit(network), 1000u);
  orvessa::CodecSettings::Apply(saved);
}

TEST(MessageFrameTest, SendFrameIsTheBigEndianHeaderThenTheBody) {
  const uint8_t body[] = {'h', 'i'};
  // The total is 10 header bytes plus 2 of body, 0x000C. After it come 0x01020304 in four bytes,
  // 0xBEEF in two and the id 2001 as 0x07D1, then the body as it is.
  EXPECT_EQ(MessageFrame::EncodeSendFrame(0x01020304u, 0xBEEF, 2001, body),
            (Bytes{0x00, 0x0C, 0x01, 0x02, 0x03, 0x04, 0xBE, 0xEF, 0x07, 0xD1, 'h', 'i'}));
  EXPECT_EQ(MessageFrame::EncodeSendFrame(0xFFFFFFFFu, 0, 0xFFFF, {}),
            (Bytes{0x00, 0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}));
}

TEST(MessageFrameTest, TheLongestBodyMakesASendableFrame) {
  // The body and frame limits are separate constants, and this ties them together: changing one
  // without the other breaks the size check or makes the longest body unsendable.
  const Bytes body(orvessa::Helper::MaxFrameBodyLength, 0x5A);
  const Bytes frame = MessageFrame::EncodeSendFrame(1, 2, 3, body);
  EXPECT_EQ(frame.size(), MessageFrame::MaxSendFrameLength);
  EXPECT_TRUE(MessageFrame::IsSendableFrame(frame));
  EXPECT_TRUE(std::equal(body.begin(), body.end(), frame.begin() + MessageFrame::SendHeadLength));
}

TEST(MessageFrameTest, OnlyWholeFramesWithTheirOwnLengthCanBeSent) {
  // Size and length field are set independently so that they can disagree. An array of fewer than
  // two bytes has no room for the field and is left as it is.
  auto frame = [](size_t size, uint16_t lengthField) {
    Bytes bytes(size, 0);
    if (size >= 2) {
      bytes[0] = static_cast<uint8_t>(lengthField >> 8);
      bytes[1] = static_cast<uint8_t>(lengthField);
    }
    return bytes;
  };
  struct Case {
    size_t size;
    uint16_t lengthField;
    bool sendable;
  };
  // The comparison has to use the full size. Cut to 16 bits, 65546 becomes 65546 - 65536 = 10,
  // which would match its length field and let the oversized array through.
  const Case cases[] = {
      {10, 10, true},                          // header only
      {65535, 65535, true},                    // the longest
      {9, 9, false},                           // shorter than a header
      {0, 0, false},        {100, 99, false},  // the length field disagrees
      {65536, 0, false},                       // the 16-bit length would wrap
      {65546, 10, false},  // and wrapped, it would look like a header-only frame
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageFrame::IsSendableFrame(frame(c.size, c.lengthField)), c.sendable)
        << c.size << " bytes, length field " << c.lengthField;
  }
}

}  // namespace
