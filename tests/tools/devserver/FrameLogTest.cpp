#include "devserver/FrameLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestClient.h"

namespace devserver {
namespace {

using devserver_test::Bytes;

TEST(FrameLogTest, BodyIsTextWhenPrintableElseHexAndCutTo80Characters) {
  const std::string e = "\xC3\xA9";  // one two-byte character
  std::string eighty;
  for (int i = 0; i < 80; ++i) eighty += e;
  const struct {
    std::string body;
    std::string shown;
  } cases[] = {
      {"hello world", "hello world"},
      {"caf" + e, "caf" + e},
      {std::string(100, 'x'), std::string(80, 'x')},
      {eighty + e + e, eighty},           // counted in characters, not bytes
      {std::string("a\x01", 2), "6101"},  // a control character
      {"tab\there", "7461620968657265"},
      {"\xC3", "c3"},              // a cut-off sequence
      {"\xC0\xAF", "c0af"},        // an overlong form
      {"\xED\xA0\x80", "eda080"},  // a surrogate half
      {"\xC2\x85", "c285"},        // a C1 control
      {std::string(50, '\x00'), std::string(80, '0')},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DescribeBody(Bytes(c.body)), c.shown) << c.body;
  }
}

TEST(FrameLogTest, FrameLines) {
  ClientFrame frame{.sequence = 3,
                    .checkCode = 0,
                    .messageId = 42,
                    .body = Bytes("ping"),
                    .checkCodeValid = false};
  EXPECT_EQ(DescribeClientFrame(frame), "<- id=42 seq=3 check=BAD len=4 ping");
  frame.checkCodeValid = true;
  frame.body.clear();
  EXPECT_EQ(DescribeClientFrame(frame), "<- id=42 seq=3 check=ok len=0");
  EXPECT_EQ(DescribeSentFrame(7, Bytes("pong"), true), "-> id=7 zip=1 len=4 pong");
  EXPECT_EQ(DescribeSentRaw(std::vector<uint8_t>{0x00, 0xAB}), "-> raw len=2 00ab");
}

}  // namespace
}  // namespace devserver
