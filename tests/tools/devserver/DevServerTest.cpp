#include "devserver/DevServer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "TestClient.h"

namespace devserver {
namespace {

using devserver_test::Bytes;
using devserver_test::ClientFrameBytes;
using devserver_test::TestClient;
using namespace std::chrono_literals;

// Generous: reached only when the behaviour under test is broken.
constexpr auto kPatience = 5s;
// Long enough for a frame that was sent to have arrived; used only to show that one did not.
constexpr auto kQuiet = 200ms;

class DevServerTest : public ::testing::Test {
 protected:
  DevServerTest() : server(ServerSettings{.saltA = "saltA", .saltB = "saltB", .channel = 1}) {
    server.SetLog([this](const std::string& line) {
      std::lock_guard lock(logMutex);
      log.push_back(line);
    });
    port = server.Start();
  }

  std::unique_ptr<TestClient> Connect() {
    auto client = std::make_unique<TestClient>(port);
    EXPECT_TRUE(client->Connected());
    EXPECT_TRUE(server.WaitForClient(kPatience));
    return client;
  }

  static std::vector<uint8_t> GoodFrame(uint32_t sequence, uint16_t id, std::string_view body,
                                        const std::string& salt = "saltB") {
    return ClientFrameBytes(sequence, ComputeCheckCode(sequence, id, Bytes(body), salt), id,
                            Bytes(body));
  }

  std::vector<std::string> Log() {
    std::lock_guard lock(logMutex);
    return log;
  }

  DevServer server;
  uint16_t port = 0;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(DevServerTest, ListensOnAnEphemeralLoopbackPort) {
  EXPECT_NE(port, 0);
  EXPECT_EQ(server.Start(), port);  // a second Start is harmless
  EXPECT_FALSE(server.WaitForClient(kQuiet));
  EXPECT_EQ(server.AcceptedCount(), 0);
}

TEST_F(DevServerTest, TakesFramesInOrderAndChecksTheirCodes) {
  auto client = Connect();
  std::vector<uint8_t> bytes = GoodFrame(1, 10, "one");
  const std::vector<uint8_t> bad = ClientFrameBytes(2, 0xBEEF, 11, Bytes("two"));
  bytes.insert(bytes.end(), bad.begin(), bad.end());
  ASSERT_TRUE(client->Send(bytes));

  const std::optional<ClientFrame> first = server.WaitForFrame(kPatience);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->sequence, 1u);
  EXPECT_EQ(first->messageId, 10);
  EXPECT_EQ(first->body, Bytes("one"));
  EXPECT_TRUE(first->checkCodeValid);
  EXPECT_EQ(first->connection, 1);
  const std::optional<ClientFrame> second = server.WaitForFrame(kPatience);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->messageId, 11);
  EXPECT_EQ(second->checkCode, 0xBEEF);
  EXPECT_FALSE(second->checkCodeValid);
  EXPECT_FALSE(server.WaitForFrame(kQuiet));
}

TEST_F(DevServerTest, FrameSentInPiecesArrivesWhole) {
  auto client = Connect();
  const std::vector<uint8_t> frame = GoodFrame(1, 3, "pieces");
  for (size_t at = 0; at < frame.size(); at += 3) {
    ASSERT_TRUE(client->Send(std::span(frame).subspan(at, std::min<size_t>(3, frame.size() - at))));
  }
  const std::optional<ClientFrame> got = server.WaitForFrame(kPatience);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, Bytes("pieces"));
  EXPECT_TRUE(got->checkCodeValid);
}

TEST(DevServerSaltTest, ChecksWithTheChannelsSalt) {
  for (const auto& [channel, goodSalt] :
       std::vector<std::pair<int, std::string>>{{11, "A-salt"}, {13, "A-salt"}, {2, "B-salt"}}) {
    SCOPED_TRACE("channel " + std::to_string(channel));
    DevServer server(ServerSettings{.saltA = "A-salt", .saltB = "B-salt", .channel = channel});
    TestClient client(server.Start());
    ASSERT_TRUE(client.Connected());
    for (const std::string salt : {"A-salt", "B-salt"}) {
      const std::vector<uint8_t> body = Bytes("x");
      ASSERT_TRUE(client.Send(ClientFrameBytes(1, ComputeCheckCode(1, 2, body, salt), 2, body)));
      const std::optional<ClientFrame> frame = server.WaitForFrame(kPatience);
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->checkCodeValid, salt == goodSalt) << salt;
    }
  }
}

TEST_F(DevServerTest, SendsPlainAndZipFrames) {
  auto client = Connect();
  server.SendFrame(0x0102, Bytes("hello"));
  EXPECT_EQ(client->Receive(10),
            (std::vector<uint8_t>{0x00, 0x0A, 0x01, 0x02, 0x00, 'h', 'e', 'l', 'l', 'o'}));

  const std::vector<uint8_t> body = Bytes(std::string(300, 'q'));
  server.SendFrame(77, body, true);
  const std::optional<std::vector<uint8_t>> header = client->Receive(5);
  ASSERT_TRUE(header);
  const size_t total = ((*header)[0] << 8) | (*header)[1];
  EXPECT_EQ((*header)[2], 0);
  EXPECT_EQ((*header)[3], 77);
  EXPECT_EQ((*header)[4], 1);
  ASSERT_GT(total, 5u);
  const std::optional<std::vector<uint8_t>> stream = client->Receive(total - 5);
  ASSERT_TRUE(stream);
  std::vector<uint8_t> inflated(body.size());
  uLongf size = static_cast<uLongf>(inflated.size());
  ASSERT_EQ(uncompress(inflated.data(), &size, stream->data(), static_cast<uLong>(stream->size())),
            Z_OK);
  EXPECT_EQ(inflated, body);
}

TEST_F(DevServerTest, RawBytesArriveIntactInAnySegmentSize) {
  auto client = Connect();
  std::vector<uint8_t> bytes;
  bytes.reserve(40);
  for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));
  for (const size_t segment : {size_t{0}, size_t{1}, size_t{3}, size_t{40}, size_t{100}}) {
    server.SendRaw(bytes, segment);
    EXPECT_EQ(client->Receive(bytes.size()), bytes) << "segment " << segment;
  }
}

TEST_F(DevServerTest, NoticesTheClientClosing) {
  auto client = Connect();
  ASSERT_TRUE(client->Send(GoodFrame(1, 1, "last words")));
  EXPECT_FALSE(server.WaitForClientClosed(kQuiet));
  client->Close();
  EXPECT_TRUE(server.WaitForClientClosed(kPatience));
  const std::optional<ClientFrame> frame = server.WaitForFrame(kPatience);  // still delivered
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->body, Bytes("last words"));
  EXPECT_TRUE(server.ConnectionEnded(1));
}

TEST_F(DevServerTest, CloseClientEndsTheClientsStream) {
  auto client = Connect();
  server.CloseClient();
  EXPECT_TRUE(client->WaitForServerClose());
  EXPECT_EQ(server.CurrentConnection(), 0);
  EXPECT_FALSE(server.WaitForClientClosed(kQuiet));  // we closed it, the client did not
  server.SendFrame(1, Bytes("nobody"));              // no client: a log line, nothing else
  EXPECT_FALSE(Log().empty());
}

TEST_F(DevServerTest, NewConnectionReplacesThePreviousOne) {
  auto first = Connect();
  auto second = Connect();
  EXPECT_TRUE(first->WaitForServerClose());
  EXPECT_EQ(server.AcceptedCount(), 2);
  EXPECT_EQ(server.CurrentConnection(), 2);
  EXPECT_TRUE(server.ConnectionEnded(1));

  server.SendFrame(5, Bytes("to two"));
  EXPECT_EQ(second->Receive(11), EncodeServerFrame(5, Bytes("to two"), false));
  ASSERT_TRUE(second->Send(GoodFrame(1, 4, "from two")));
  const std::optional<ClientFrame> frame = server.WaitForFrameOn(2, kPatience);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->connection, 2);

  // Only the current connection is touched by the per-connection calls.
  server.CloseConnection(1);
  server.SendRawOn(1, Bytes("stale"));
  EXPECT_EQ(server.CurrentConnection(), 2);
  server.CloseConnection(2);
  EXPECT_TRUE(second->WaitForServerClose());
}

TEST_F(DevServerTest, StalledServerReadsNothingUntilResumed) {
  auto client = Connect();
  server.SetReading(false);
  ASSERT_TRUE(client->Send(GoodFrame(1, 8, "held")));
  EXPECT_FALSE(server.WaitForFrame(kQuiet));
  server.SetReading(true);
  const std::optional<ClientFrame> frame = server.WaitForFrame(kPatience);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->body, Bytes("held"));
}

TEST_F(DevServerTest, BrokenFramingClosesTheConnectionWithALogLine) {
  auto client = Connect();
  ASSERT_TRUE(client->Send(std::vector<uint8_t>{0x00, 0x04, 0, 0, 0, 1, 0, 0, 0, 1}));
  EXPECT_TRUE(client->WaitForServerClose());
  EXPECT_FALSE(server.WaitForFrame(kQuiet));
  const std::vector<std::string> lines = Log();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("total length 4"), std::string::npos) << lines[0];
}

// Stop must return however the client's side is blocked: reading, stalled, or waited on.
TEST_F(DevServerTest, StopWithAClientConnected) {
  for (const bool stalled : {false, true}) {
    SCOPED_TRACE(stalled ? "stalled" : "reading");
    DevServer local(ServerSettings{});
    TestClient client(local.Start());
    ASSERT_TRUE(local.WaitForClient(kPatience));
    local.SetReading(!stalled);
    auto waiter = std::async(std::launch::async, [&] { return local.WaitForFrame(60s); });
    local.Stop();
    EXPECT_EQ(waiter.wait_for(kPatience), std::future_status::ready);
    EXPECT_FALSE(waiter.get());
    EXPECT_TRUE(client.WaitForServerClose());
    local.Stop();                 // a second Stop is harmless
    EXPECT_EQ(local.Start(), 0);  // and a stopped server stays stopped
  }
}

}  // namespace
}  // namespace devserver
