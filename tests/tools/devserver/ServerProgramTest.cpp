#include "devserver/ServerProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "TestClient.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using devserver_test::TestClient;
using namespace std::chrono_literals;

constexpr auto kPatience = 5s;

std::optional<ProgramOptions> Parse(std::vector<std::string> arguments,
                                    std::map<std::string, std::string> environment,
                                    std::string& error) {
  return ParseProgramOptions(
      arguments,
      [environment =
           std::move(environment)](const std::string& name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end()) return std::nullopt;
        return found->second;
      },
      error);
}

TEST(ProgramOptionsTest, ReadsEveryOption) {
  std::string error;
  const std::optional<ProgramOptions> options =
      Parse({"--script", "s.txt", "--salt-a", "aa", "--salt-b", "bb", "--channel", "13",
             "--sessions", "2", "--port-file", "p", "--http-root", "updates"},
            {}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->scriptFile, "s.txt");
  EXPECT_EQ(options->settings.saltA, "aa");
  EXPECT_EQ(options->settings.saltB, "bb");
  EXPECT_EQ(options->settings.channel, 13);
  EXPECT_EQ(options->sessions, 2);
  EXPECT_EQ(options->portFile, "p");
  EXPECT_EQ(options->httpRoot, "updates");

  // The HTTP mode alone needs no script.
  const std::optional<ProgramOptions> httpOnly = Parse({"--http-root", "updates"}, {}, error);
  ASSERT_TRUE(httpOnly) << error;
  EXPECT_EQ(httpOnly->scriptFile, "");
  EXPECT_EQ(httpOnly->httpRoot, "updates");
}

TEST(ProgramOptionsTest, SaltsFromTheEnvironmentUnlessTheCommandLineGivesThem) {
  const std::map<std::string, std::string> environment = {{"ORVESSA_SALT_A", "envA"},
                                                          {"ORVESSA_SALT_B", "envB"}};
  std::string error;
  std::optional<ProgramOptions> options = Parse({"--script", "s"}, environment, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->settings.saltA, "envA");
  EXPECT_EQ(options->settings.saltB, "envB");
  EXPECT_EQ(options->sessions, 0);  // until a signal

  options = Parse({"--salt-b", "lineB", "--script", "s"}, environment, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->settings.saltA, "envA");
  EXPECT_EQ(options->settings.saltB, "lineB");

  options = Parse({"--script", "s"}, {}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->settings.saltA, "");
}

TEST(ProgramOptionsTest, RefusesABadCommandLine) {
  const struct {
    std::vector<std::string> arguments;
    std::string error;
  } cases[] = {
      {{}, "--script FILE or --http-root DIR is required"},
      {{"--sessions", "1"}, "--script FILE or --http-root DIR is required"},
      {{"--http-root"}, "--http-root needs a value"},
      {{"--script"}, "--script needs a value"},
      {{"--script", "s", "--verbose"}, "unknown option --verbose"},
      {{"s.txt"}, "unexpected argument 's.txt'"},
      {{"--script", "s", "--sessions", "0"}, "--sessions needs a count of 1 or more, got '0'"},
      {{"--script", "s", "--channel", "eleven"}, "--channel needs a whole number, got 'eleven'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.arguments, {}, error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(PortFileTest, WritesThePortAndLeavesNoTemporaryFile) {
  testing_support::TempDir dir;
  const std::string file = (dir.Path() / "port").string();
  std::string error;
  ASSERT_TRUE(WritePortFile(file, 40123, error)) << error;
  ASSERT_TRUE(WritePortFile(file, 5, error)) << error;  // replaces an older file
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "5\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_FALSE(WritePortFile((dir.Path() / "no" / "such" / "port").string(), 1, error));
  EXPECT_FALSE(error.empty());
}

TEST(ServerProgramTest, ServesTheRequestedSessionsThenReturns) {
  testing_support::TempDir dir;
  ProgramOptions options;
  options.settings = ServerSettings{.saltA = "", .saltB = "top-secret-salt", .channel = 0};
  options.sessions = 2;
  options.portFile = (dir.Path() / "port").string();
  std::string error;
  std::optional<Script> script = ParseScript("send 1 welcome\nclose\n", "s", error);
  ASSERT_TRUE(script) << error;

  std::mutex outputMutex;
  std::vector<std::string> output;
  ServerProgram program(options, *script, [&](const std::string& line) {
    std::lock_guard lock(outputMutex);
    output.push_back(line);
  });
  ASSERT_TRUE(program.Start());
  std::ifstream portFile(options.portFile);
  int filePort = 0;
  portFile >> filePort;
  EXPECT_EQ(filePort, program.Port());

  auto run = std::async(std::launch::async, [&] { program.Run(); });
  for (int session = 0; session < 2; ++session) {
    TestClient client(program.Port());
    EXPECT_EQ(client.Receive(12), EncodeServerFrame(1, devserver_test::Bytes("welcome"), false));
    EXPECT_TRUE(client.WaitForServerClose());
  }
  ASSERT_EQ(run.wait_for(kPatience), std::future_status::ready);
  EXPECT_EQ(program.SessionsServed(), 2);

  std::lock_guard lock(outputMutex);
  ASSERT_FALSE(output.empty());
  EXPECT_EQ(output.front(), "devserver listening on 127.0.0.1:" + std::to_string(program.Port()));
  for (const std::string& line : output) {
    EXPECT_EQ(line.find("top-secret-salt"), std::string::npos) << line;
  }
}

TEST(ServerProgramTest, StopEndsAWaitingRun) {
  ServerProgram program(ProgramOptions{}, Script{}, [](const std::string&) {});
  ASSERT_TRUE(program.Start());
  auto run = std::async(std::launch::async, [&] { program.Run(); });
  program.Stop();
  EXPECT_EQ(run.wait_for(kPatience), std::future_status::ready);
  EXPECT_EQ(program.SessionsServed(), 0);
}

}  // namespace
}  // namespace devserver
