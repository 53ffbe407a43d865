/*
 * Runs downloads from web, file and unsupported urls through one interface and checks the bytes,
 * error and progress they end with. Start returns an unfinished download in the file cases, and
 * stepping frames completes it. A failed download ends like a good one, with IsDone set, but has
 * no bytes and a text in Error. Dispose ends a running download at once, or only frees the content
 * of a finished one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HttpFixture.h"
#include "platform/http/Download.h"

namespace http_testing {
namespace {

using engine::http::Download;
using testing_support::HttpTestServer;

std::vector<uint8_t> BytesOf(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

class DownloadTest : public HttpFixture {
 protected:
  // Hides the fixture's function of the same name, which takes a Request.
  bool StepUntilDone(const std::shared_ptr<Download>& download) {
    return StepUntil([&] { return download->IsDone(); });
  }
};

TEST_F(DownloadTest, HttpDownloadsDeliverTheBodyOrTheReason) {
  testing_support::RefusingPort refusing;
  struct Case {
    std::string url;
    std::string bytes;
    // A lone space asks only for a message of more than one word, since the wording of a
    // connection failure is not fixed here.
    std::string error;  // a part of the error text; empty for success
  };
  const Case cases[] = {
      {server_.Url("/bytes"), HttpTestServer::BinaryBody(), ""},
      {server_.Url("/status/404"), "", "404"},
      {server_.Url("/drop"), "", " "},
      {refusing.Url("/x"), "", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto download = Download::Start(c.url);
    EXPECT_EQ(download->Url(), c.url);
    ASSERT_TRUE(StepUntilDone(download));
    EXPECT_EQ(download->Bytes(), BytesOf(c.bytes));
    EXPECT_EQ(download->BytesDownloaded(), c.bytes.size());
    // Progress reaches 1 for failures too, so a caller must look at Error to tell the outcome.
    EXPECT_EQ(download->Progress(), 1.0F);
    if (c.error.empty()) {
      EXPECT_EQ(download->Error(), "");
      EXPECT_EQ(download->Text(), c.bytes);
    } else {
      EXPECT_NE(download->Error().find(c.error), std::string::npos) << download->Error();
    }
  }
}

TEST_F(DownloadTest, FileUrlsAreReadOnALaterFrame) {
  const std::string path = (Folder() / "file name.bin").string();
  // The length is given because a plain literal would end at the zero byte; the file must come
  // back with all three bytes.
  std::ofstream(path, std::ios::binary) << std::string("a\0b", 3);
  struct Case {
    std::string url;
    std::string bytes;
    std::string error;
  };
  // The protocol matches in any case, and the space in the name needs no escape. A path that
  // begins with a slash gives three slashes in the first url and four in the second, and both read
  // the same file. A folder counts as unreadable.
  const Case cases[] = {
      {"file://" + path, std::string("a\0b", 3), ""},
      {"FILE:///" + path, std::string("a\0b", 3), ""},
      {"file://" + path + ".missing", "", "Cannot read file: " + path + ".missing"},
      {"file://" + Folder().string(), "", "Cannot read file: "},
      {"ftp://example/x", "", "Unsupported url: ftp://example/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto download = Download::Start(c.url);
    // Even an unsupported url does not fail inside Start, so a caller has time to attach its
    // handlers before the next frame.
    EXPECT_FALSE(download->IsDone());
    Step();
    ASSERT_TRUE(download->IsDone());
    EXPECT_EQ(download->Bytes(), BytesOf(c.bytes));
    if (c.error.empty()) {
      EXPECT_EQ(download->Error(), "");
    } else {
      EXPECT_NE(download->Error().find(c.error), std::string::npos) << download->Error();
    }
  }
}

TEST_F(DownloadTest, FilePathsKeepTheirFormAfterTheProtocol) {
  // Extra leading slashes shrink to one, and that one goes too before a drive letter. Percent
  // escapes stay as written, and a url of another kind gives an empty path.
  const std::pair<const char*, const char*> cases[] = {
      {"file:///C:/games/a.txt", "C:/games/a.txt"},
      {"file:///srv/a.txt", "/srv/a.txt"},
      {"file:////srv/a.txt", "/srv/a.txt"},
      {"file://relative/a%20b.txt", "relative/a%20b.txt"},
      {"FiLe:///srv/a", "/srv/a"},
      {"http://host/a.txt", ""},
      {"/srv/a.txt", ""},
  };
  for (const auto& [url, path] : cases) EXPECT_EQ(Download::FilePathOf(url), path) << url;
}

TEST_F(DownloadTest, DisposingStopsAnyDownloadAndFreesItsContent) {
  const std::string path = (Folder() / "x.txt").string();
  std::ofstream(path) << "content";
  for (const std::string& url : {server_.Url("/hold"), "file://" + path}) {
    SCOPED_TRACE(url);
    const auto download = Download::Start(url);
    int completions = 0;
    // Counts completions over the whole case; neither the second Dispose nor the late answer may
    // add another.
    download->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    download->Dispose();
    EXPECT_TRUE(download->IsDone());
    EXPECT_TRUE(download->IsDisposed());
    EXPECT_EQ(download->Error(), "disposed");
    download->Dispose();
    // Lets the held answer go, so the frames stepped next would show a late result overwriting the
    // disposed state.
    server_.Release();
    StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(download->Bytes().empty());
    EXPECT_EQ(download->Error(), "disposed");
  }
  // Disposing a finished download frees what it holds and keeps its outcome.
  const auto done = Download::Start("file://" + path);
  Step();
  ASSERT_EQ(done->Text(), "content");
  done->Dispose();
  EXPECT_TRUE(done->Bytes().empty());
  // Still empty, not "disposed": the download had already succeeded.
  EXPECT_EQ(done->Error(), "");
}

}  // namespace
}  // namespace http_testing
