// What the receive thread makes of the server's byte stream, and how the pump hands it over:
// framing cases against the real development server, arrival order, and handlers that close
// or reopen the connection in the middle of a batch.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ConnectionFixture.h"
#include "core/helper/Helper.h"
#include "platform/engine/app/Application.h"
#include "support/ScopedSettings.h"

namespace connection_testing {
namespace {

using Bytes = std::vector<uint8_t>;

// One message the handler should have received. Expected messages are compared with received_ by
// position. A body of "" means a body that is present and zero bytes long, which is not the same
// as nullopt.
struct Expected {
  int id;
  std::optional<std::string> body;  // nullopt: the message has no body
};

// Continues demands that one more frame still gets through after the case's stream. Lost demands a
// closed socket and exactly one loss report.
enum class Ending { Continues, Lost };

// One row of the framing table, written as a chain. The setters are &&-qualified, so they work on
// the temporary and move it on by value; no reference to a dead temporary is left, and a named
// object would need std::move to use them.
struct FramingCase {
  const char* name;
  Bytes stream;             // what the server writes
  size_t segment = 0;       // write size (0: one write)
  bool closeAfter = false;  // the server closes the connection after writing
  std::vector<Expected> messages;
  Ending ending = Ending::Continues;
  std::vector<std::string> logLines;  // each appears in the engine log
  std::vector<std::string> events;    // the events sent to the scripts, in order
  uint64_t inflateLimit = 0;          // 0: the default

  // Without any setter a case means one write, a server that stays connected, no messages, no
  // events and a stream that goes on.
  FramingCase(const char* caseName, Bytes bytes) : name(caseName), stream(std::move(bytes)) {}
  FramingCase In(size_t size) && {
    segment = size;
    return std::move(*this);
  }
  FramingCase ThenClose() && {
    closeAfter = true;
    return std::move(*this);
  }
  FramingCase Gives(std::vector<Expected> list) && {
    messages = std::move(list);
    return std::move(*this);
  }
  // Sets only the expectation. ThenClose sets what the server does, so a case can be Lost without
  // it, and then the client has to be the one that closes.
  FramingCase Lost() && {
    ending = Ending::Lost;
    return std::move(*this);
  }
  FramingCase Logs(std::vector<std::string> lines) && {
    logLines = std::move(lines);
    return std::move(*this);
  }
  FramingCase Emits(std::vector<std::string> names) && {
    events = std::move(names);
    return std::move(*this);
  }
  FramingCase Limit(uint64_t bytes) && {
    inflateLimit = bytes;
    return std::move(*this);
  }
};

// A well-formed frame. RawFrame is used instead where the length or the zip flag in the header
// must contradict the body.
Bytes Frame(uint16_t id, const std::string& body, bool zip = false) {
  return devserver::EncodeServerFrame(id, Text(body), zip);
}

// Joins frames into one stream, so that several can reach the client in a single write.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<FramingCase> FramingCases() {
  const std::string longBody(3000, 'q');
  std::vector<FramingCase> cases;
  cases.push_back(FramingCase("HeaderAndBodyOneBytePerSegment", Frame(7, "hello world"))
                      .In(1)
                      .Gives({{7, "hello world"}}));
  cases.push_back(
      FramingCase("LongBodyInPieces", Frame(8, longBody)).In(700).Gives({{8, longBody}}));
  // The total counts the five header bytes, so 5 is an empty body and 0 to 4 are less than the
  // header itself. All six must give an empty body, with the next frame starting right after the
  // header. Frames 23 and 25 also set the zip flag, which must not turn an empty body into a
  // missing one.
  cases.push_back(
      FramingCase("TotalLengthsZeroToFiveShareTheEmptyBody",
                  Concat({RawFrame(0, 20, 0, {}), RawFrame(1, 21, 0, {}), RawFrame(2, 22, 0, {}),
                          RawFrame(3, 23, 1, {}), RawFrame(4, 24, 0, {}), RawFrame(5, 25, 1, {})}))
          .Gives({{20, ""}, {21, ""}, {22, ""}, {23, ""}, {24, ""}, {25, ""}}));
  // 60000 is the highest id accepted; the next case takes the one above it.
  cases.push_back(FramingCase("Id60000IsAccepted", Frame(60000, "top")).Gives({{60000, "top"}}));
  // The message before the bad id is delivered, while the bad one and the good frame behind it are
  // not. No Emits is given, so this loss must send the scripts no event, unlike a close by the
  // server.
  cases.push_back(
      FramingCase("Id60001EndsTheStream",
                  Concat({Frame(5, "before"), Frame(60001, "garbage"), Frame(6, "never")}))
          .Gives({{5, "before"}})
          .Lost()
          .Logs({"Socket stream might be wrong"}));
  // Three bytes are fewer than a header, so there is no id or length to report and no message.
  cases.push_back(FramingCase("PeerClosesMidHeader", Bytes{0x00, 0x09, 0x00})
                      .ThenClose()
                      .Lost()
                      .Logs({"Other exception Remote Closed the connection"})
                      .Emits({"EVT.Connection.Closed"}));
  // A total of 105 announces 100 body bytes after the header, but only 10 arrive before the close.
  // The incomplete message 30 must not be delivered.
  cases.push_back(FramingCase("PeerClosesMidBody", RawFrame(105, 30, 0, Text("ten bytes.")))
                      .ThenClose()
                      .Lost()
                      .Logs({"Remote closed the connection id:30, len:105",
                             "Other exception Remote Closed the connection"})
                      .Emits({"EVT.Connection.Closed"}));
  cases.push_back(FramingCase("PeerClosesBetweenFrames", Frame(9, "last words"))
                      .ThenClose()
                      .Gives({{9, "last words"}})
                      .Lost()
                      .Emits({"EVT.Connection.Closed"}));
  cases.push_back(
      FramingCase("CompressedBodyInflates", Frame(42, longBody, true)).Gives({{42, longBody}}));
  // A total of 10 leaves 5 body bytes, "hello", which do not inflate. The message still arrives,
  // without a body, and the connection goes on, because the bytes of the frame were read in full
  // before inflating failed.
  cases.push_back(
      FramingCase("DamagedCompressedBodyArrivesWithoutBody", RawFrame(10, 40, 1, Text("hello")))
          .Gives({{40, std::nullopt}})
          .Logs({"  _zip=1 id=40 bufLen:5 readLen:5"}));
  // The limit concerns the inflated size: 5,000 bytes against 1,000. The compressed body itself is
  // far smaller than the limit.
  cases.push_back(FramingCase("BodyInflatingBeyondTheLimitArrivesWithoutBody",
                              Frame(41, std::string(5000, 'z'), true))
                      .Gives({{41, std::nullopt}})
                      .Logs({"Zip decompress failed,MSG:41"})
                      .Limit(1000));
  return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FramingCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FramingCase& c, std::ostream* out) {
  *out << c.name;
}

class GameNetworkFraming : public ConnectionFixture,
                           public testing::WithParamInterface<FramingCase> {};

TEST_P(GameNetworkFraming, StreamBecomesTheseMessages) {
  const FramingCase& c = GetParam();
  // Applied before connecting, so that the limit is in force before the first frame is read.
  if (c.inflateLimit > 0) {
    orvessa::NetworkSettings settings;
    settings.maxInflatedBodyBytes = c.inflateLimit;
    orvessa::NetworkSettings::Apply(settings);
  }
  ConnectToServer();
  server_.SendRaw(c.stream, c.segment);
  if (c.closeAfter) server_.CloseClient();

  // A copy, because the parameter is const and the tail frame may be added below.
  std::vector<Expected> expected = c.messages;
  if (c.ending == Ending::Continues) {
    // The stream is still in step: a further frame arrives whole.
    server_.SendFrame(1, Text("tail"));
    expected.push_back({1, "tail"});
    // The wait uses >= so that a surplus message ends it; the exact count is asserted further
    // down.
    ASSERT_TRUE(PumpUntil([&] { return received_.size() >= expected.size(); }));
    EXPECT_TRUE(network_.IsConnected());
    EXPECT_TRUE(losts_.empty());
  } else {
    // The loss is handed over after the messages queued before it, so once it is here received_ is
    // complete too.
    ASSERT_TRUE(PumpUntil([&] { return !losts_.empty(); })) << "the loss was not reported";
    EXPECT_EQ(losts_, std::vector<std::string>{""});
    EXPECT_FALSE(network_.IsConnected());
    // Where the server closed first there is nothing to wait for. Otherwise, as with id 60001, the
    // client must have closed its own end.
    if (!c.closeAfter) {
      EXPECT_TRUE(server_.WaitForClientClosed(std::chrono::seconds(5)))
          << "the client left the socket open";
    }
  }
  // Gives a surplus message or a second loss report the chance to show up before the counts are
  // checked.
  for (int i = 0; i < 5; ++i) Pump();

  ASSERT_EQ(received_.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(received_[i].id, expected[i].id);
    if (!expected[i].body) {
      EXPECT_FALSE(received_[i].body);
    } else {
      EXPECT_EQ(TextOf(received_[i].body), *expected[i].body);
      // Equal text would not be enough here: an empty body has to compare equal to what
      // EmptyStream() returns.
      if (expected[i].body->empty()) {
        EXPECT_EQ(received_[i].body, orvessa::GameNetwork::EmptyStream());
      }
    }
  }
  for (const std::string& line : c.logLines) EXPECT_TRUE(log_.Contains(line)) << line;
  // The whole list is compared, so a case without Emits fails if any event was sent.
  EXPECT_EQ(Events(), c.events);
  EXPECT_EQ(losts_.size(), c.ending == Ending::Lost ? 1u : 0u) << "one loss report at most";
}

INSTANTIATE_TEST_SUITE_P(Frames, GameNetworkFraming, testing::ValuesIn(FramingCases()),
                         [](const testing::TestParamInfo<FramingCase>& test) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them to be unique, which binds the names in the
                           // table.
                           return std::string(test.param.name);
                         });

class GameNetworkReceive : public ConnectionFixture {
 protected:
  // The server writes the frames and closes; once the client has seen the close (its socket
  // is gone), every frame is in the queue and the next pump takes them as one batch.
  void QueueFramesThenLoseServer(int count) {
    // Message i has the id i and the body "m" plus i, so a count of 3 gives m1, m2 and m3.
    Bytes stream;
    for (int i = 1; i <= count; ++i) {
      const Bytes frame = devserver::EncodeServerFrame(i, Text("m" + std::to_string(i)), false);
      stream.insert(stream.end(), frame.begin(), frame.end());
    }
    server_.SendRaw(stream);
    server_.CloseClient();
    // Must not pump, or the frames would be handed over before the test is ready. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(WaitUntil([&] { return !network_.IsConnected(); }));
  }
};

TEST_F(GameNetworkReceive, DamagedBodyIsDumpedAsHexText) {
  ConnectToServer();
  const Bytes damaged = {0x78, 0x9C, 0x01, 0xAB, 0xFF};
  server_.SendRaw(RawFrame(10, 40, 1, damaged));
  ASSERT_TRUE(PumpUntil([&] { return received_.size() == 1; }));
  const std::filesystem::path dump =
      std::filesystem::path(engine::Application::PersistentDataPath()) / "ZipRawContent.txt";
  // Opened as binary so that the line end is compared exactly as it was written.
  std::ifstream file(dump, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), orvessa::Helper::ToHexString(damaged, 0, 16));
  // The literal fixes the format itself; the comparison above would still pass if the helper and
  // the dump changed together.
  EXPECT_EQ(text.str(), "{ 0x78 ,0x9C ,0x01 ,0xAB ,0xFF }\n");
  // The inflater's own message is the second error line.
  EXPECT_EQ(log_.Errors().size(), 2u);
}

TEST_F(GameNetworkReceive, TheDumpGoesToTheApplicationDataFolderOnceItIsSet) {
  // A sibling of the persistent folder, so the last check can tell that the dump went to one place
  // and not to the other.
  const std::filesystem::path folder =
      std::filesystem::path(engine::Application::PersistentDataPath()).parent_path() / "appdata";
  std::filesystem::create_directories(folder);
  testing_support::ScopedValue<std::string> appData(orvessa::Helper::AppDataPath, folder.string());
  ConnectToServer();
  const Bytes damaged = {0x78, 0x9C, 0x01, 0xAB, 0xFF};
  server_.SendRaw(RawFrame(10, 40, 1, damaged));
  ASSERT_TRUE(PumpUntil([&] { return received_.size() == 1; }));
  std::ifstream file(folder / "ZipRawContent.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "{ 0x78 ,0x9C ,0x01 ,0xAB ,0xFF }\n");
  EXPECT_FALSE(std::filesystem::exists(
      std::filesystem::path(engine::Application::PersistentDataPath()) / "ZipRawContent.txt"));
}

TEST_F(GameNetworkReceive, MessagesArriveInOrderAndReachProcessorsFirst) {
  std::vector<std::string> order;
  // Only id 3 has a processor. It runs before the general handler, which still gets the same
  // message, so 200 frames give 201 entries.
  network_.SetProcessor(3, [&](const orvessa::MessageBody& body, const std::any& param) {
    order.push_back("processor " + TextOf(body));
    EXPECT_FALSE(param.has_value());
  });
  network_.SetOnMessageCall([&](int id, const orvessa::MessageBody& body) {
    order.push_back(std::to_string(id) + " " + TextOf(body));
  });
  ConnectToServer();
  Bytes stream;
  std::vector<std::string> expected;
  for (int i = 1; i <= 200; ++i) {
    // Every third frame is compressed, so inflated and plain bodies must keep their order among
    // each other.
    const Bytes frame = devserver::EncodeServerFrame(i, Text("m" + std::to_string(i)), i % 3 == 0);
    stream.insert(stream.end(), frame.begin(), frame.end());
    if (i == 3) expected.push_back("processor m3");
    expected.push_back(std::to_string(i) + " m" + std::to_string(i));
  }
  server_.SendRaw(stream, 333);  // segments that cut frames anywhere
  ASSERT_TRUE(PumpUntil([&] { return order.size() >= expected.size(); }));
  EXPECT_EQ(order, expected);
}

TEST_F(GameNetworkReceive, CloseInsideTheHandlerKeepsTheRestOfTheBatch) {
  ConnectToServer();
  // Replaces the fixture's handler, so it has to record the messages itself.
  network_.SetOnMessageCall([&](int id, const orvessa::MessageBody& body) {
    received_.push_back({id, body});
    if (id == 1) network_.CloseConnect();
  });
  QueueFramesThenLoseServer(3);
  // The close at message 1 does not cut the batch short: m2 and m3 still reach the handler. It
  // does cancel the loss that was already waiting.
  EXPECT_EQ(Pump(), 3);
  ASSERT_EQ(received_.size(), 3u);
  EXPECT_EQ(TextOf(received_[2].body), "m3");
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_TRUE(losts_.empty()) << "a close made by the handler is no loss";
}

TEST_F(GameNetworkReceive, ReconnectInsideTheHandlerDropsTheRestOfTheBatch) {
  ConnectToServer();
  network_.SetOnMessageCall([&](int id, const orvessa::MessageBody& body) {
    received_.push_back({id, body});
    if (id == 1) network_.Connect("127.0.0.1", port_, RecordResult());
  });
  QueueFramesThenLoseServer(3);
  // The pump returns the size of the batch it took, not the number delivered: 3 here, although m2
  // and m3 are dropped after the reconnect.
  EXPECT_EQ(Pump(), 3);
  ASSERT_EQ(received_.size(), 1u);
  // The first result came from ConnectToServer, the second comes from the Connect inside the
  // handler.
  ASSERT_TRUE(PumpUntil([&] { return results_.size() == 2; }));
  EXPECT_TRUE(results_.back());
  EXPECT_TRUE(server_.WaitForClient(std::chrono::seconds(5)));
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(received_.size(), 1u);
  EXPECT_TRUE(losts_.empty()) << "the old connection's loss belongs to the dropped batch";
}

TEST_F(GameNetworkReceive, LossIsReportedOnlyAfterTheMessagesBeforeIt) {
  ConnectToServer();
  network_.OnLostConnection = [&](const std::string& text) {
    losts_.push_back(text);
    EXPECT_EQ(received_.size(), 3u) << "every message queued before the loss comes first";
  };
  QueueFramesThenLoseServer(3);
  // Too soon for a pump: neither the messages nor the loss are handed over.
  EXPECT_EQ(Pump(1.0 / 128), 0);
  EXPECT_TRUE(received_.empty());
  EXPECT_TRUE(losts_.empty());
  // Two steps of 1/128 s make about 0.0156 s, past the 0.01 s between batches. This one call hands
  // over the three messages and then the loss.
  EXPECT_EQ(Pump(1.0 / 128), 3);
  EXPECT_EQ(losts_, std::vector<std::string>{""});
}

// With nothing left to hand over, a loss is reported by the next call of the pump, even one
// that comes too soon to take a batch.
TEST_F(GameNetworkReceive, LossIsCheckedInEveryPumpCall) {
  ConnectToServer();
  Pump();  // takes a batch: a call within the next 0.01 s takes none
  server_.CloseClient();
  ASSERT_TRUE(WaitUntil([&] { return !network_.IsConnected(); }));
  // About 0.001 s after the last batch, so no messages are taken, yet the loss is reported.
  EXPECT_EQ(Pump(1.0 / 1024), 0);
  EXPECT_EQ(losts_, std::vector<std::string>{""});
}

// The server drops the connection while the client closes it: whichever way the receive
// thread's failure and the close interleave, the close wins and no loss is reported.
TEST_F(GameNetworkReceive, NoLossIsReportedAfterACloseThatMetALoss) {
  // The close is delayed by 0 yields in the first round and by 1,950 in the last, to meet the
  // failure at different points.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    ConnectToServer();
    server_.CloseClient();
    // Lets the receive thread get under way with its failure before the close.
    for (int spin = 0; spin < round * 50; ++spin) std::this_thread::yield();
    network_.CloseConnect();
    for (int i = 0; i < 3; ++i) Pump();
    ASSERT_TRUE(losts_.empty());
  }
}

// Nobody pumps: the queue stops at its cap, which closes the connection with one line; the
// messages queued until then are handed over first, then the loss is reported.
TEST_F(GameNetworkReceive, AFullQueueClosesTheConnectionAsLost) {
  orvessa::NetworkSettings settings;
  // With a cap of 5 and 8 frames sent, m1 to m5 are kept and the connection closes on what
  // follows.
  settings.maxQueuedMessages = 5;
  orvessa::NetworkSettings::Apply(settings);
  ConnectToServer();
  Bytes stream;
  for (int i = 1; i <= 8; ++i) {
    const Bytes frame = devserver::EncodeServerFrame(i, Text("m" + std::to_string(i)), false);
    stream.insert(stream.end(), frame.begin(), frame.end());
  }
  server_.SendRaw(stream);
  // WaitUntil rather than PumpUntil: pumping would empty the queue, and the cap might not be
  // reached.
  ASSERT_TRUE(WaitUntil([&] { return !network_.IsConnected(); }));
  EXPECT_TRUE(server_.WaitForClientClosed(std::chrono::seconds(5)));
  EXPECT_EQ(Pump(), 5);
  ASSERT_EQ(received_.size(), 5u);
  EXPECT_EQ(TextOf(received_[4].body), "m5");
  EXPECT_EQ(losts_, std::vector<std::string>{""});
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(received_.size(), 5u);
  EXPECT_EQ(log_.CountContaining("received messages wait for the pump"), 1);
}

TEST_F(GameNetworkReceive, LossWaitsForALostConnectionCallback) {
  // With no callback set, the pump must keep the loss instead of using it up. The first pump after
  // one is set reports it, and the next does not repeat it.
  network_.OnLostConnection = nullptr;
  ConnectToServer();
  QueueFramesThenLoseServer(1);
  for (int i = 0; i < 5; ++i) Pump();
  network_.OnLostConnection = [&](const std::string& text) { losts_.push_back(text); };
  Pump();
  EXPECT_EQ(losts_, std::vector<std::string>{""});
  Pump();
  EXPECT_EQ(losts_.size(), 1u);
}

}  // namespace
}  // namespace connection_testing
