#include "devserver/Script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "TestClient.h"
#include "devserver/ScriptSession.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using devserver_test::Bytes;
using devserver_test::ClientFrameBytes;
using devserver_test::TestClient;
using namespace std::chrono_literals;

constexpr auto kPatience = 5s;

TEST(ScriptParseTest, ReadsEveryKindOfStep) {
  std::string error;
  const std::optional<Script> script = ParseScript(
      "# a comment\n"
      "\n"
      "expect 5\n"
      "send 100 hello  world \n"
      "sendzip 101 {\"a\":1}\r\n"
      "  sendhex 00 05 FF\tff 0a\n"
      "send 7\n"
      "split 3\n"
      "wait 250\n"
      "   # indented comment\n"
      "stall\n"
      "close\n"
      "drop",
      "s.txt", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->name, "s.txt");
  const struct {
    StepKind kind;
    int line;
    uint16_t id;
    std::vector<uint8_t> bytes;
    uint32_t number;
  } expected[] = {
      {StepKind::Expect, 3, 5, {}, 0},
      {StepKind::Send, 4, 100, Bytes("hello  world "), 0},  // the text as written
      {StepKind::SendZip, 5, 101, Bytes("{\"a\":1}"), 0},
      {StepKind::SendHex, 6, 0, {0x00, 0x05, 0xFF, 0xFF, 0x0A}, 0},
      {StepKind::Send, 7, 7, {}, 0},
      {StepKind::Split, 8, 0, {}, 3},
      {StepKind::Wait, 9, 0, {}, 250},
      {StepKind::Stall, 11, 0, {}, 0},
      {StepKind::Close, 12, 0, {}, 0},
      {StepKind::Drop, 13, 0, {}, 0},
  };
  ASSERT_EQ(script->steps.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    const ScriptStep& step = script->steps[i];
    EXPECT_EQ(step.kind, expected[i].kind);
    EXPECT_EQ(step.line, expected[i].line);
    EXPECT_EQ(step.messageId, expected[i].id);
    EXPECT_EQ(step.bytes, expected[i].bytes);
    EXPECT_EQ(step.number, expected[i].number);
  }
}

TEST(ScriptParseTest, RefusesMalformedLinesNamingFileAndLine) {
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"expect 1\nfrobnicate 3", "bad.txt:2: unknown step 'frobnicate'"},
      {"expect", "bad.txt:1: expect needs a message id"},
      {"expect 65536", "bad.txt:1: message id '65536' is not 0 to 65535"},
      {"send -1 x", "bad.txt:1: message id '-1' is not 0 to 65535"},
      {"sendzip 1x hi", "bad.txt:1: message id '1x' is not 0 to 65535"},
      {"expect 5 6", "bad.txt:1: unexpected '6' after expect"},
      {"sendhex", "bad.txt:1: sendhex needs at least one byte"},
      {"sendhex 0a b", "bad.txt:1: sendhex needs two hex digits per byte"},
      {"sendhex 0g", "bad.txt:1: 'g' is not a hex digit"},
      {"\n\nsplit", "bad.txt:3: split needs a number"},
      {"wait soon", "bad.txt:1: 'soon' is not a number"},
      {"wait 99999999999", "bad.txt:1: '99999999999' is not a number"},
      {"stall now", "bad.txt:1: unexpected 'now' after stall"},
      {"close\nclose 1", "bad.txt:2: unexpected '1' after close"},
      {"drop now", "bad.txt:1: unexpected 'now' after drop"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(c.text, "bad.txt", error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ScriptParseTest, LoadsAFileOrSaysItCannot) {
  testing_support::TempDir dir;
  const auto file = dir.Path() / "session.txt";
  std::ofstream(file) << "expect 1\nbogus\n";
  std::string error;
  EXPECT_FALSE(LoadScript(file, error));
  EXPECT_EQ(error, file.string() + ":2: unknown step 'bogus'");

  std::ofstream(file) << "expect 1\nclose\n";
  const std::optional<Script> script = LoadScript(file, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->steps.size(), 2u);

  EXPECT_FALSE(LoadScript(dir.Path() / "missing.txt", error));
  EXPECT_EQ(error, (dir.Path() / "missing.txt").string() + ": cannot read the script file");
}

// A client on one side, a script session on a thread on the other.
class ScriptSessionTest : public ::testing::Test {
 protected:
  ScriptSessionTest() : server(ServerSettings{.saltA = "", .saltB = "salt", .channel = 0}) {}

  Script Parse(const std::string& text) {
    std::string error;
    std::optional<Script> script = ParseScript(text, "test", error);
    EXPECT_TRUE(script) << error;
    return script.value_or(Script{});
  }

  // Starts the session for the client that has just connected.
  std::future<SessionReport> Play(const Script& script, SessionOptions options = {}) {
    EXPECT_TRUE(server.WaitForClient(kPatience));
    const int connection = server.CurrentConnection();
    return std::async(std::launch::async, [this, script, connection, options] {
      return RunSession(
          server, script, connection,
          [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            log.push_back(line);
          },
          options);
    });
  }

  static std::vector<uint8_t> Frame(uint32_t sequence, uint16_t id, std::string_view body) {
    return ClientFrameBytes(sequence, ComputeCheckCode(sequence, id, Bytes(body), "salt"), id,
                            Bytes(body));
  }

  std::vector<std::string> Log() {
    std::lock_guard lock(logMutex);
    return log;
  }

  DevServer server;
  std::mutex logMutex;
  std::vector<std::string> log;
};

TEST_F(ScriptSessionTest, ExpectsSendsAndCloses) {
  TestClient client(server.Start());
  auto session =
      Play(Parse("expect 5\n"
                 "send 100 hi\n"
                 "sendzip 101 zipped\n"
                 "split 2\n"
                 "send 102 cut\n"
                 "expect 6\n"
                 "close\n"));
  ASSERT_TRUE(client.Send(Frame(1, 5, "login")));
  EXPECT_EQ(client.Receive(7), EncodeServerFrame(100, Bytes("hi"), false));
  const std::vector<uint8_t> zipped = EncodeServerFrame(101, Bytes("zipped"), true);
  EXPECT_EQ(client.Receive(zipped.size()), zipped);
  EXPECT_EQ(client.Receive(8), EncodeServerFrame(102, Bytes("cut"), false));
  ASSERT_TRUE(client.Send(ClientFrameBytes(2, 0x0000, 6, Bytes("bad code"))));
  EXPECT_TRUE(client.WaitForServerClose());

  ASSERT_EQ(session.wait_for(kPatience), std::future_status::ready);
  const SessionReport report = session.get();
  EXPECT_EQ(report.framesReceived, 2);
  EXPECT_EQ(report.framesSent, 3);
  EXPECT_EQ(report.mismatches, 1);
  EXPECT_TRUE(report.closedByScript);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "session 1: client connected",
                       "<- id=5 seq=1 check=ok len=5 login",
                       "-> id=100 zip=0 len=2 hi",
                       "-> id=101 zip=1 len=6 zipped",
                       "-> id=102 zip=0 len=3 cut",
                       "<- id=6 seq=2 check=BAD len=8 bad code",
                       "line 6: mismatch: bad check code 0x0000 for seq=2 id=6",
                       "line 7: closed the connection",
                       "session 1 ended: 2 frames received, 3 sent, 1 mismatches",
                   }));
}

TEST_F(ScriptSessionTest, MismatchesAreLoggedAndTheSessionGoesOn) {
  TestClient client(server.Start());
  SessionOptions quick;
  quick.expectTimeout = 300ms;  // the second expect gets nothing: no need to wait 10 s
  auto session = Play(Parse("expect 9\nexpect 3\nsendhex 00 05 ff ff 00\n"), quick);
  ASSERT_TRUE(client.Send(Frame(1, 8, "")));
  EXPECT_EQ(client.Receive(5), (std::vector<uint8_t>{0x00, 0x05, 0xFF, 0xFF, 0x00}));
  // The script is over but the session still listens, until the client leaves.
  ASSERT_TRUE(client.Send(Frame(2, 4, "after")));
  client.Close();

  ASSERT_EQ(session.wait_for(kPatience), std::future_status::ready);
  const SessionReport report = session.get();
  EXPECT_EQ(report.mismatches, 2);
  EXPECT_EQ(report.framesReceived, 2);
  EXPECT_FALSE(report.closedByScript);
  const std::vector<std::string> lines = Log();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[1], "<- id=8 seq=1 check=ok len=0");
  EXPECT_EQ(lines[2], "line 1: mismatch: expected id=9, got id=8");
  EXPECT_EQ(lines[3], "line 2: mismatch: expected id=3, no frame within 300 ms");
  EXPECT_EQ(lines[4], "-> raw len=5 0005ffff00");
  EXPECT_EQ(lines[5], "<- id=4 seq=2 check=ok len=5 after");
}

// The client may be gone before the session even starts: what it sent still counts.
TEST_F(ScriptSessionTest, ClientLeavingEndsTheSessionAfterItsLastFrames) {
  TestClient client(server.Start());
  ASSERT_TRUE(client.Send(Frame(1, 1, "bye")));
  client.Close();
  auto session = Play(Parse("expect 1\nexpect 2\nsend 3 never\n"));
  ASSERT_EQ(session.wait_for(kPatience), std::future_status::ready);
  const SessionReport report = session.get();
  EXPECT_EQ(report.framesReceived, 1);
  EXPECT_EQ(report.mismatches, 1);
  EXPECT_EQ(report.framesSent, 0);
  const std::vector<std::string> lines = Log();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "<- id=1 seq=1 check=ok len=3 bye");
  EXPECT_EQ(lines[2], "line 2: mismatch: expected id=2, the connection ended first");
}

// After a drop the same session goes on with the client's next connection: the remaining
// steps reach the new client, never the dropped one.
TEST_F(ScriptSessionTest, DropClosesTheLinkAndTheScriptGoesOnWithTheReconnectedClient) {
  const uint16_t port = server.Start();
  TestClient first(port);
  auto session =
      Play(Parse("expect 1\n"
                 "drop\n"
                 "expect 1\n"
                 "send 2 welcome back\n"
                 "close\n"));
  ASSERT_TRUE(first.Send(Frame(1, 1, "login")));
  EXPECT_TRUE(first.WaitForServerClose());
  TestClient second(port);
  ASSERT_TRUE(second.Send(Frame(1, 1, "again")));
  const std::vector<uint8_t> welcome = EncodeServerFrame(2, Bytes("welcome back"), false);
  EXPECT_EQ(second.Receive(welcome.size()), welcome);
  EXPECT_TRUE(second.WaitForServerClose());

  ASSERT_EQ(session.wait_for(kPatience), std::future_status::ready);
  const SessionReport report = session.get();
  EXPECT_EQ(report.reconnects, 1);
  EXPECT_EQ(report.lastConnection, 2);
  EXPECT_EQ(report.mismatches, 0);
  EXPECT_EQ(report.framesReceived, 2);
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "session 1: client connected",
                       "<- id=1 seq=1 check=ok len=5 login",
                       "line 2: dropped the connection, waiting for the client to come back",
                       "session goes on with connection 2: client reconnected",
                       "<- id=1 seq=1 check=ok len=5 again",
                       "-> id=2 zip=0 len=12 welcome back",
                       "line 5: closed the connection",
                       "session 1 ended: 2 frames received, 1 sent, 0 mismatches",
                   }));
}

TEST_F(ScriptSessionTest, DropEndsTheSessionWhenTheClientDoesNotComeBack) {
  TestClient client(server.Start());
  SessionOptions quick;
  quick.expectTimeout = 300ms;
  auto session = Play(Parse("drop\nsend 2 nobody\n"), quick);
  EXPECT_TRUE(client.WaitForServerClose());
  ASSERT_EQ(session.wait_for(kPatience), std::future_status::ready);
  const SessionReport report = session.get();
  EXPECT_EQ(report.reconnects, 0);
  EXPECT_EQ(report.mismatches, 1);
  EXPECT_EQ(report.framesSent, 0);
  EXPECT_EQ(Log().at(2), "line 1: mismatch: the client did not come back within 300 ms");
}

TEST_F(ScriptSessionTest, StalledSessionEndsWhenTheServerStops) {
  TestClient client(server.Start());
  auto session = Play(Parse("stall\nsend 1 x\n"));
  EXPECT_EQ(client.Receive(6), EncodeServerFrame(1, Bytes("x"), false));
  ASSERT_TRUE(client.Send(Frame(1, 2, "unread")));
  server.Stop();
  ASSERT_EQ(session.wait_for(kPatience), std::future_status::ready);
  EXPECT_EQ(session.get().framesReceived, 0);
  EXPECT_EQ(Log().at(1), "line 1: stalled: the client's frames are no longer read");
}

}  // namespace
}  // namespace devserver
