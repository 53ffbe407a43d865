#include "devserver/HttpFolderServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devserver/ServerProgram.h"
#include "platform/http/Request.h"
#include "support/PlayerFixture.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

namespace fs = std::filesystem;
using engine::http::Request;
using namespace std::chrono_literals;

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

const std::string kBundleBytes("AB\0\x01\xfe\xff bundle", 13);

// An update folder "updates" inside a temp folder that also holds a file outside it, with
// symbolic links that lead out of the folder and one that stays inside; the client's own
// requests fetch from it on a running player.
class HttpFolderServerTest : public testing_support::PlayerFixture {
 protected:
  HttpFolderServerTest() {
    root_ = temp_.Path() / "updates";
    WriteFile(root_ / "UpgradeVersion.txt", "LOCAL_VERSION=10050\n");
    WriteFile(root_ / "bundles" / "camp.ab", kBundleBytes);
    WriteFile(temp_.Path() / "outside.txt", "not to be served");
    fs::create_directory_symlink(temp_.Path(), root_ / "up");
    fs::create_symlink(temp_.Path() / "outside.txt", root_ / "escape.txt");
    fs::create_symlink(root_ / "bundles" / "camp.ab", root_ / "camp-link.ab");
  }

  std::shared_ptr<Request> Fetch(uint16_t port, const std::string& path) {
    std::shared_ptr<Request> request =
        Request::Get("http://127.0.0.1:" + std::to_string(port) + path, 10.0);
    EXPECT_TRUE(StepUntil([&] { return request->IsDone(); })) << path;
    return request;
  }

  testing_support::TempDir temp_;
  fs::path root_;
};

struct FetchCase {
  const char* path;
  long status;
  std::string body;  // checked for 200 only
};

// Files of the folder come back whole; a missing file or a folder is 404; a path that would
// leave the folder, by "..", a backslash or a symbolic link leading out, is refused with 403.
// The dots are sent escaped: the client's transfer library drops plain "../" itself.
TEST_F(HttpFolderServerTest, ServesTheFolderAndRefusesPathsLeavingIt) {
  std::mutex linesMutex;
  std::vector<std::string> lines;
  HttpFolderServer server(root_, [&](const std::string& line) {
    std::lock_guard lock(linesMutex);
    lines.push_back(line);
  });
  const uint16_t port = server.Start();
  ASSERT_NE(port, 0);

  const FetchCase cases[] = {
      {"/UpgradeVersion.txt", 200, "LOCAL_VERSION=10050\n"},
      {"/bundles/camp.ab", 200, kBundleBytes},
      {"/camp-link.ab", 200, kBundleBytes},
      {"/bundles/./camp.ab?v=3", 200, kBundleBytes},
      {"/missing.txt", 404, ""},
      {"/bundles", 404, ""},
      {"/%2e%2e/outside.txt", 403, ""},
      {"/bundles/%2E%2E/%2e%2e/outside.txt", 403, ""},
      {"/..%2Foutside.txt", 403, ""},
      {"/up/outside.txt", 403, ""},
      {"/escape.txt", 403, ""},
      {"/bundles%5C..%5Coutside.txt", 403, ""},
  };
  for (const FetchCase& c : cases) {
    SCOPED_TRACE(c.path);
    const std::shared_ptr<Request> request = Fetch(port, c.path);
    EXPECT_EQ(request->StatusCode(), c.status);
    if (c.status == 200) {
      EXPECT_TRUE(request->Succeeded());
      EXPECT_EQ(request->Text(), c.body);
    } else {
      EXPECT_TRUE(request->IsHttpError());
      EXPECT_EQ(request->Text().find("not to be served"), std::string::npos);
    }
  }
  server.Stop();
  std::lock_guard lock(linesMutex);
  ASSERT_EQ(lines.size(), std::size(cases));
  EXPECT_EQ(lines[0], "http GET /UpgradeVersion.txt 200");
  EXPECT_EQ(lines[6], "http GET /../outside.txt 403");
}

// The paths a client sends as written (one that does not tidy "../" away) resolve the same way:
// any ".." is refused, even one that would come back inside.
TEST_F(HttpFolderServerTest, ResolvesRequestPathsAsWritten) {
  const fs::path root = fs::canonical(root_);
  const struct {
    const char* path;
    ServedPath::Kind kind;
  } cases[] = {
      {"/bundles//camp.ab", ServedPath::Kind::File},
      {"/", ServedPath::Kind::Missing},
      {"/../outside.txt", ServedPath::Kind::Refused},
      {"/bundles/../UpgradeVersion.txt", ServedPath::Kind::Refused},
      {"/bundles/..", ServedPath::Kind::Refused},
      {"bundles/camp.ab", ServedPath::Kind::Refused},
      {"", ServedPath::Kind::Refused},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const ServedPath served = ResolveServedPath(root, c.path);
    EXPECT_EQ(served.kind, c.kind);
    if (c.kind == ServedPath::Kind::File) {
      EXPECT_EQ(served.file, root / "bundles" / "camp.ab");
    }
  }
  EXPECT_EQ(ResolveServedPath(root, std::string("/camp.ab\0x", 10)).kind,
            ServedPath::Kind::Refused);
}

// A folder that is not there is not served.
TEST_F(HttpFolderServerTest, RefusesToServeAMissingFolder) {
  HttpFolderServer server(temp_.Path() / "nothing", nullptr);
  EXPECT_EQ(server.Start(), 0);
  HttpFolderServer file(temp_.Path() / "outside.txt", nullptr);
  EXPECT_EQ(file.Start(), 0);
}

// The program with an HTTP folder and no script serves HTTP only, announces its port, and runs
// until stopped.
TEST_F(HttpFolderServerTest, TheProgramServesHttpOnlyUntilStopped) {
  ProgramOptions options;
  options.httpRoot = root_.string();
  options.portFile = (temp_.Path() / "port").string();
  std::mutex outputMutex;
  std::vector<std::string> output;
  ServerProgram program(options, Script{}, [&](const std::string& line) {
    std::lock_guard lock(outputMutex);
    output.push_back(line);
  });
  ASSERT_TRUE(program.Start());
  EXPECT_EQ(program.Port(), 0);  // no game server
  ASSERT_NE(program.HttpPort(), 0);
  std::ifstream portFile(options.portFile);
  int filePort = 0;
  portFile >> filePort;
  EXPECT_EQ(filePort, program.HttpPort());

  auto run = std::async(std::launch::async, [&] { program.Run(); });
  EXPECT_EQ(Fetch(program.HttpPort(), "/UpgradeVersion.txt")->Text(), "LOCAL_VERSION=10050\n");
  EXPECT_EQ(run.wait_for(50ms), std::future_status::timeout);
  program.Stop();
  EXPECT_EQ(run.wait_for(5s), std::future_status::ready);

  std::lock_guard lock(outputMutex);
  ASSERT_EQ(output.size(), 2u);
  EXPECT_EQ(output[0], "devserver serving " + root_.string() +
                           " on http://127.0.0.1:" + std::to_string(program.HttpPort()) + "/");
  EXPECT_EQ(output[1], "http GET /UpgradeVersion.txt 200");
}

}  // namespace
}  // namespace devserver
