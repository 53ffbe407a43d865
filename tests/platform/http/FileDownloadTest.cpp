/*
 * Checks downloads that write the response body straight to a file. A success puts the whole body
 * at the target and makes missing folders; a failure leaves an older file as it was. After both,
 * FilesBelow lists the download folder, so a leftover temporary file breaks the comparison. Bad
 * transfers count as network or status errors, and a target that cannot be written counts as a
 * storage error.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "HttpFixture.h"
#include "platform/http/Request.h"

namespace http_testing {
namespace {

namespace fs = std::filesystem;
using engine::http::FileLimits;
using engine::http::Request;
using engine::http::RequestError;

std::string ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The stream below does not make folders, and without them the write would fail silently.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Every file below `folder`, so that a temporary file left behind shows.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
  }
  return names;
}

std::string Pattern(size_t length) {
  std::string text(length, '\0');
  // The i / 251 term shifts the sequence, which would otherwise repeat after 256 bytes: byte 0 is
  // 0, but byte 256 is (1792 + 1) & 0xff = 1. A lost or misplaced block therefore shows in the
  // comparison.
  for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
  return text;
}

class FileDownloadTest : public HttpFixture {
 protected:
  fs::path Downloads() const { return Folder() / "downloads"; }
};

TEST_F(FileDownloadTest, TheBodyArrivesInTheFileWithItsFolderMadeAndProgressOnTheWay) {
  const std::string body = Pattern(600000);
  server_.ServeSlowly("/big.bin", body, 100000, std::chrono::milliseconds(30));
  // Neither a nor b exists yet; the download has to make them.
  const fs::path target = Downloads() / "a/b/big.bin";
  auto request = Request::GetToFile(server_.Url("/big.bin?t=1"), target.string(), FileLimits{});
  EXPECT_EQ(request->FilePath(), target.string());

  std::vector<float> progress;
  ASSERT_TRUE(StepUntil([&] {
    // Read only while the transfer runs, so the final value cannot stand in for a reading on the
    // way.
    if (!request->IsDone()) progress.push_back(request->Progress());
    return request->IsDone();
  }));
  ASSERT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(ReadFile(target), body);
  // The body went to the file and is not kept in memory as well.
  EXPECT_TRUE(request->Bytes().empty());
  EXPECT_EQ(request->BytesReceived(), 600000);
  EXPECT_EQ(request->ExpectedLength(), 600000);
  EXPECT_EQ(FilesBelow(Downloads()), std::vector<std::string>{"a/b/big.bin"});
  // Some reading between the ends was seen, and none went back.
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(
      std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

TEST_F(FileDownloadTest, AFailedTransferLeavesTheOldFileAndNoTemporaryFile) {
  server_.Serve("/ten", "0123456789");
  server_.ServeCut("/cut", std::string(1000, 'c'), 5000);
  testing_support::RefusingPort refusing;
  struct Case {
    const char* what;
    std::string url;
    // Given by position: the second value is the stall limit in seconds, the third the largest
    // size allowed and the fourth the exact size expected. A largest size of 0 sets no cap, as the
    // last case shows by failing on the expected size instead.
    FileLimits limits;
    RequestError kind;
    std::string error;  // empty: any text
  };
  const std::vector<Case> cases = {
      {"not found", server_.Url("/status/404"), {}, RequestError::HttpStatus, "404 Not Found"},
      {"cut off", server_.Url("/cut"), {}, RequestError::Network, ""},
      {"refused", refusing.Url("/x"), {}, RequestError::Network, ""},
      {"beyond the cap", server_.Url("/ten"), {0, 0, 9, 0}, RequestError::Network, "too large"},
      {"shorter than expected",
       server_.Url("/ten"),
       {0, 0, 0, 12},
       RequestError::Network,
       "the body has 10 bytes, 12 expected"},
  };
  const fs::path target = Downloads() / "kept.bin";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written anew so that each case starts with an old file to lose, whatever the one before did.
    WriteFile(target, "good old file");
    auto request = Request::GetToFile(c.url, target.string(), c.limits);
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->ErrorKind(), c.kind);
    if (!c.error.empty()) {
      EXPECT_EQ(request->Error(), c.error);
    }
    // For the cases with no fixed text, this still asks for some message.
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(ReadFile(target), "good old file");
    EXPECT_EQ(FilesBelow(Downloads()), std::vector<std::string>{"kept.bin"});
  }
  // The exact length is taken.
  auto exact = Request::GetToFile(server_.Url("/ten"), target.string(), {0, 0, 10, 10});
  ASSERT_TRUE(StepUntil([&] { return exact->IsDone(); }));
  EXPECT_TRUE(exact->Succeeded()) << exact->Error();
  EXPECT_EQ(ReadFile(target), "0123456789");
}

TEST_F(FileDownloadTest, AbortAndAStallEndTheTransferWithoutAFile) {
  auto held = Request::GetToFile(server_.Url("/hold"), (Downloads() / "held").string(), {});
  // Waits until the server has the request, so that Abort hits a transfer under way and not one
  // still to be sent.
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
  held->Abort();
  // No frame is stepped in between: Abort sets the result itself.
  EXPECT_TRUE(held->IsNetworkError());
  EXPECT_EQ(held->Error(), "Request aborted");

  // No byte comes for longer than the stall limit.
  auto stalled = Request::GetToFile(server_.Url("/hold?stall"), (Downloads() / "stalled").string(),
                                    {0, 1.0, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return stalled->IsDone(); }));
  EXPECT_TRUE(stalled->IsNetworkError()) << stalled->Error();
  // The folder itself must exist by now, because the directory iterator throws on a missing one;
  // only files are ruled out.
  EXPECT_TRUE(FilesBelow(Downloads()).empty());
}

TEST_F(FileDownloadTest, ATargetThatCannotBeWrittenIsAStorageError) {
  server_.Serve("/ten", "0123456789");
  fs::create_directories(Downloads() / "folder");
  struct Case {
    const char* what;
    fs::path target;
  };
  // A plain file named like a folder, so that no directory can be made for the second target.
  WriteFile(Downloads() / "plain", "x");
  const Case cases[] = {
      {"a folder in the way", Downloads() / "folder"},
      {"a file where a folder should be", Downloads() / "plain/inside.bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = Request::GetToFile(server_.Url("/ten"), c.target.string(), {});
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    // The server answers this path properly, so the failure can come only from the disk side and
    // must not be reported as a network error.
    EXPECT_TRUE(request->IsStorageError());
    EXPECT_NE(request->Error(), "");
  }
  EXPECT_TRUE(fs::is_directory(Downloads() / "folder"));
  EXPECT_EQ(FilesBelow(Downloads()), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace http_testing
