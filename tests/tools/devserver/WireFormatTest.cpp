#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "TestClient.h"
#include "devserver/ClientFrameReader.h"
#include "devserver/DevServer.h"

namespace devserver {
namespace {

using devserver_test::Bytes;
using devserver_test::ClientFrameBytes;

uint16_t Crc16Of(std::string_view literal) {
  return static_cast<uint16_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(literal.data()), static_cast<uInt>(literal.size())) &
      0xFFFF);
}

// Each vector spells out by hand the text the check code covers: the mapped body, then
// "<sequence>-<salt>-<id>".
struct CheckCodeVector {
  std::string body;
  uint32_t sequence;
  uint16_t messageId;
  std::string salt;
  std::string coveredText;
};

TEST(CheckCodeTest, MatchesCrc32OverTheMappedBodyAndTheTail) {
  const std::vector<CheckCodeVector> vectors = {
      {std::string("AB\x00\x80\xFF", 5), 1, 7, "s", std::string("ABaa\x7F") + "1-s-7"},
      {"", 0, 0, "salt", "0-salt-0"},
      {"\x01\x7F\x81\xC3\xA9", 4294967295u, 65535, "Q9",
       "\x01\x7F\x01\x43\x29"
       "4294967295-Q9-65535"},
      {"{\"k\":1}", 12, 300, "", "{\"k\":1}12--300"},
  };
  for (const CheckCodeVector& v : vectors) {
    SCOPED_TRACE(v.coveredText);
    EXPECT_EQ(ComputeCheckCode(v.sequence, v.messageId, Bytes(v.body), v.salt),
              Crc16Of(v.coveredText));
  }
}

TEST(CheckCodeTest, ChannelsElevenAndThirteenUseSaltA) {
  const std::vector<std::pair<int, std::string>> cases = {{11, "A"}, {13, "A"}, {0, "B"},
                                                          {1, "B"},  {12, "B"}, {-11, "B"}};
  for (const auto& [channel, salt] : cases) {
    const ServerSettings settings{.saltA = "A", .saltB = "B", .channel = channel};
    EXPECT_EQ(SaltForChannel(settings), salt) << "channel " << channel;
  }
}

std::vector<uint8_t> Inflate(std::span<const uint8_t> stream, size_t size) {
  std::vector<uint8_t> out(size);
  uLongf outSize = static_cast<uLongf>(size);
  if (uncompress(out.data(), &outSize, stream.data(), static_cast<uLong>(stream.size())) != Z_OK) {
    return {};
  }
  out.resize(outSize);
  return out;
}

TEST(ServerFrameTest, PlainFrameIsHeaderThenBody) {
  EXPECT_EQ(EncodeServerFrame(0x1234, Bytes("hi"), false),
            (std::vector<uint8_t>{0x00, 0x07, 0x12, 0x34, 0x00, 'h', 'i'}));
  EXPECT_EQ(EncodeServerFrame(60001, {}, false),
            (std::vector<uint8_t>{0x00, 0x05, 0xEA, 0x61, 0x00}));
}

TEST(ServerFrameTest, ZipFrameCarriesAZlibStreamAndItsLength) {
  const std::vector<uint8_t> body = Bytes(std::string(500, 'z') + "end");
  const std::vector<uint8_t> frame = EncodeServerFrame(9, body, true);
  ASSERT_GT(frame.size(), 5u);
  EXPECT_EQ((frame[0] << 8) | frame[1], static_cast<int>(frame.size()));
  EXPECT_EQ(frame[4], 1);
  EXPECT_LT(frame.size(), body.size());  // really compressed
  EXPECT_EQ(Inflate(std::span(frame).subspan(5), body.size()), body);
}

TEST(ServerFrameTest, TotalLengthKeepsItsLow16Bits) {
  const std::vector<uint8_t> body(70000, 'x');
  const std::vector<uint8_t> frame = EncodeServerFrame(1, body, false);
  EXPECT_EQ(frame.size(), 70005u);
  EXPECT_EQ((frame[0] << 8) | frame[1], 70005 & 0xFFFF);
}

class ClientFrameReaderTest : public ::testing::Test {
 protected:
  static constexpr const char* kSalt = "pepper";

  // Three frames: a plain one, an empty body and one whose check code is wrong.
  ClientFrameReaderTest() {
    for (const auto& [sequence, id, body, good] :
         std::vector<std::tuple<uint32_t, uint16_t, std::string, bool>>{
             {1, 5, "first", true}, {2, 6, "", true}, {3, 7, std::string("\x00\xFF", 2), false}}) {
      const uint16_t check = static_cast<uint16_t>(
          ComputeCheckCode(sequence, id, Bytes(body), kSalt) ^ (good ? 0 : 1));
      const std::vector<uint8_t> frame = ClientFrameBytes(sequence, check, id, Bytes(body));
      stream.insert(stream.end(), frame.begin(), frame.end());
    }
  }

  static std::vector<ClientFrame> Drain(ClientFrameReader& reader) {
    std::vector<ClientFrame> frames;
    while (std::optional<ClientFrame> frame = reader.Next()) frames.push_back(*frame);
    return frames;
  }

  static void ExpectTheThreeFrames(const std::vector<ClientFrame>& frames) {
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].sequence, 1u);
    EXPECT_EQ(frames[0].messageId, 5);
    EXPECT_EQ(frames[0].body, Bytes("first"));
    EXPECT_TRUE(frames[0].checkCodeValid);
    EXPECT_TRUE(frames[1].body.empty());
    EXPECT_TRUE(frames[1].checkCodeValid);
    EXPECT_EQ(frames[2].messageId, 7);
    EXPECT_EQ(frames[2].body, Bytes(std::string("\x00\xFF", 2)));
    EXPECT_FALSE(frames[2].checkCodeValid);
  }

  std::vector<uint8_t> stream;
};

TEST_F(ClientFrameReaderTest, SeveralFramesInOneRead) {
  ClientFrameReader reader(kSalt);
  reader.Feed(stream);
  ExpectTheThreeFrames(Drain(reader));
  EXPECT_EQ(reader.PendingBytes(), 0u);
}

TEST_F(ClientFrameReaderTest, StreamCutAtEveryPoint) {
  for (size_t cut = 0; cut <= stream.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    ClientFrameReader reader(kSalt);
    std::vector<ClientFrame> frames;
    reader.Feed(std::span(stream).first(cut));
    for (ClientFrame& frame : Drain(reader)) frames.push_back(std::move(frame));
    reader.Feed(std::span(stream).subspan(cut));
    for (ClientFrame& frame : Drain(reader)) frames.push_back(std::move(frame));
    ExpectTheThreeFrames(frames);
  }
}

TEST_F(ClientFrameReaderTest, OneByteAtATime) {
  ClientFrameReader reader(kSalt);
  std::vector<ClientFrame> frames;
  for (uint8_t byte : stream) {
    reader.Feed(std::span(&byte, 1));
    for (ClientFrame& frame : Drain(reader)) frames.push_back(std::move(frame));
  }
  ExpectTheThreeFrames(frames);
}

TEST_F(ClientFrameReaderTest, LengthShorterThanTheHeaderBreaksTheStream) {
  ClientFrameReader reader(kSalt);
  std::vector<uint8_t> bytes = {0x00, 0x09, 0, 0, 0, 1, 0, 0, 0, 5};
  bytes.insert(bytes.end(), stream.begin(), stream.end());
  reader.Feed(bytes);
  EXPECT_FALSE(reader.Next());
  EXPECT_TRUE(reader.Broken());
  EXPECT_NE(reader.Problem().find("total length 9"), std::string::npos) << reader.Problem();
  reader.Feed(stream);  // nothing after a lost framing is trusted
  EXPECT_FALSE(reader.Next());
}

}  // namespace
}  // namespace devserver
