#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/entry/QuietEntry.h"
#include "core/lua/ScriptFixture.h"
#include "core/net/NetworkHttpSettings.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/http/HttpClient.h"
#include "resources/update/UpdateRequestSettings.h"
#include "support/HttpTestServer.h"
#include "support/ScopedSettings.h"

namespace orvessa_testing {
namespace {

using engine::SceneObject;
using orvessa::UpdateRequestSettings;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::HttpTestServer;

// Scripts send short requests to a real HTTP server on 127.0.0.1. `keep` stores what it
// receives in `got` (a table.pack, so `got.n` counts the arguments) and counts its calls in
// `calls`; `Post(target, payload)` makes the task `t`, with a query handler calling `keep`, for
// the server's URL of `target`.
class ShortRequests : public ScriptFixture {
 protected:
  ShortRequests() {
    entry_ = SceneObject::Create("Game");
    entry_->AddComponent<testing_support::QuietEntry>();
    Run(R"(
      calls = 0
      function keep(...) got = table.pack(...) calls = calls + 1 end
      function Post(url, payload)
        t = PostTask.New(url, payload, 3)
        h = HandlerQueryContent.New()
        h.callback = keep
        t:SetCallback(h)
        return t
      end
    )");
  }

  // The scripts' task and handler hold their functions: dropped before the reference check.
  void TearDown() override {
    Run("t = nil h = nil");
    ScriptFixture::TearDown();
  }

  void SetString(const std::string& name, const std::string& value) {
    state_.SetGlobal(name, lua::Value(value));
  }
  int64_t Calls() { return Run("return calls")[0].AsInteger(); }
  bool StepUntilCalled(int64_t calls = 1) {
    return StepUntil([&] { return Calls() >= calls; });
  }
  bool StepUntilNothingInFlight() {
    return StepUntil([] { return engine::http::HttpClient::Instance().ActiveCount() == 0; });
  }
  // The payload `got[1]` as bytes; "<nil>" when nil.
  std::string Payload() {
    const lua::Value value = Run("return got[1]")[0];
    return value.IsNil() ? "<nil>" : value.AsString();
  }

  SceneObject* entry_ = nullptr;
  HttpTestServer server_;
};

// A one-request HTTP peer on 127.0.0.1: it records the request line as sent and answers 200
// with the body "YQ==" wrapped in quotes.
class RequestLineServer {
 public:
  RequestLineServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(::listen(listener_, 1), 0);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Answer(); });
  }
  ~RequestLineServer() {
    ::shutdown(listener_, SHUT_RDWR);  // wakes an accept still waiting
    thread_.join();
    ::close(listener_);
  }

  std::string Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
  }
  std::string RequestLine() {
    std::lock_guard lock(mutex_);
    return requestLine_;
  }

 private:
  void Answer() {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      head.append(buffer, static_cast<size_t>(got));
    }
    {
      std::lock_guard lock(mutex_);
      requestLine_ = head.substr(0, head.find("\r\n"));
    }
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\n\"YQ==\"";
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string requestLine_;
};

struct AddressCase {
  const char* name;
  const char* payload;  // a Lua expression
  const char* target;   // what the server must receive, after "/q"
};

// The payload travels in the query as Base64 with '-' and '_' for '+' and '/'; the padding and
// any query the address already has stay as they are.
TEST_F(ShortRequests, SendsThePayloadInTheQuery) {
  const AddressCase cases[] = {
      {"the two replaced characters", R"("\xFB\xFF\xBF")", "?pb=-_-_"},
      {"two padding characters", R"("a")", "?pb=YQ=="},
      {"one padding character", R"("ab")", "?pb=YWI="},
      {"zero and high bytes", R"("\0\1\254")", "?pb=AAH-"},
      {"no payload", "nil", ""},
      {"an empty payload", R"("")", "?pb="},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = server_.RequestCount();
    SetString("url", server_.Url("/q"));
    Run(std::string("calls = 0 Post(url, ") + c.payload + "):Start()");
    ASSERT_TRUE(StepUntilCalled());
    ASSERT_EQ(server_.RequestCount(), before + 1);
    const HttpTestServer::Received received = server_.Requests().back();
    EXPECT_EQ(received.method, "GET");
    EXPECT_EQ(received.target, std::string("/q") + c.target);
  }
}

// An address with a query of its own still gets "?pb=". The test HTTP server's parser refuses
// a second '?', so a peer that only records the request line answers here.
TEST_F(ShortRequests, AddsThePayloadToAQueryOfItsOwn) {
  RequestLineServer peer;
  SetString("url", peer.Url("/q?x=1"));
  Run(R"(Post(url, "ab"):Start())");
  ASSERT_TRUE(StepUntilCalled());
  EXPECT_EQ(peer.RequestLine(), "GET /q?x=1?pb=YWI= HTTP/1.1");
  EXPECT_EQ(Payload(), "a");
}

struct ReplyCase {
  const char* name;
  std::string body;
  std::string payload;  // what HandleDirect hands on; "<nil>" for nil
  const char* warning;  // a warning that must be logged, or null for none
};

// The reply loses its first and last character and the rest is decoded; a reply that cannot
// be unwrapped or decoded reaches the handler as nil, with a warning naming the address
// without its query (which carries the payload).
TEST_F(ShortRequests, DecodesTheWrappedReply) {
  const ReplyCase cases[] = {
      {"a JSON string", "\"3q2+7w==\"", "\xDE\xAD\xBE\xEF", nullptr},
      {"other wrapping characters", "[AAH+/w==]", std::string("\x00\x01\xFE\xFF", 4), nullptr},
      {"nothing inside the wrapping", "\"\"", "", nullptr},
      {"one character", "x", "<nil>", "has 1 characters, too few"},
      {"no body", "", "<nil>", "has 0 characters, too few"},
      {"not Base64", "\"no base64!\"", "<nil>", "is not Base64 text"},
      {"a bad length", "\"YWJ\"", "<nil>", "is not Base64 text"},
      {"unwrapped Base64", "YWJj", "<nil>", "is not Base64 text"},
  };
  int index = 0;
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "/reply" + std::to_string(index++);
    server_.Serve(path, c.body);
    log_.Clear();
    SetString("url", server_.Url(path));
    Run(R"(calls = 0 Post(url, "secret"):Start())");
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_EQ(Run("return got.n")[0].AsInteger(), 1);
    EXPECT_EQ(Payload(), c.payload);
    if (c.warning) {
      ASSERT_EQ(log_.Warnings().size(), 1u);
      EXPECT_THAT(log_.Warnings()[0], HasSubstr(c.warning));
      EXPECT_THAT(log_.Warnings()[0], HasSubstr(server_.Url(path)));
      EXPECT_THAT(log_.Warnings()[0], Not(HasSubstr("pb=")));
    } else {
      EXPECT_TRUE(log_.Warnings().empty());
    }
  }
}

// A failed request reaches the handler as nil; its error text goes nowhere.
TEST_F(ShortRequests, FailedRequestsHandNil) {
  testing_support::RefusingPort refusing;
  const std::string urls[] = {server_.Url("/status/404"), server_.Url("/status/500"),
                              refusing.Url("/q")};
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    log_.Clear();
    SetString("url", url);
    Run(R"(calls = 0 Post(url, "ab"):Start())");
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_EQ(Payload(), "<nil>");
    EXPECT_FALSE(log_.Contains("404")) << "the error text is dropped";
    EXPECT_TRUE(reports_.empty());
  }
}

// The task reports through its handler only: its code stays, the finished function is never
// called, progress functions are ignored, and each Start sends once more.
TEST_F(ShortRequests, TheTaskReportsNothingItself) {
  server_.Serve("/r", "\"YQ==\"");
  SetString("url", server_.Url("/r"));
  Run(R"(
    finished = 0
    Post(url, nil)
    t.finishedCode = 7
    t:SetFinishedAction(function() finished = finished + 1 end)
    t:SetUpdateAction(function() finished = finished + 1 end)
    t:Start()
    t:Start()
  )");
  ASSERT_TRUE(StepUntilCalled(2));
  ASSERT_TRUE(StepUntilNothingInFlight());
  StepFrames(2);
  EXPECT_EQ(server_.RequestCount(), 2u);
  EXPECT_EQ(Calls(), 2);
  EXPECT_EQ(Payload(), "a");
  const std::vector<lua::Value> state =
      Run("return t.finishedCode, finished, t.path, t.len, t:GetData()");
  EXPECT_EQ(state[0].AsInteger(), 7);
  EXPECT_EQ(state[1].AsInteger(), 0);
  EXPECT_TRUE(state[2].IsNil());
  EXPECT_EQ(state[3].AsInteger(), 3);
  EXPECT_EQ(state[4].AsString(), "");
}

// Nothing is sent for the empty address, nor without an entry component (an error line); a
// task without a handler sends and tells nobody.
TEST_F(ShortRequests, SendsNothingWhereItCannot) {
  Run(R"(PostTask.New("", "ab", 0):Start())");
  SetString("url", server_.Url("/silent"));
  Run(R"(PostTask.New(url, "ab", 0):Start())");
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
  ASSERT_TRUE(StepUntilNothingInFlight());
  EXPECT_EQ(server_.Requests()[0].path, "/silent");
  EXPECT_TRUE(reports_.empty());

  engine::DestroyImmediate(entry_);
  log_.Clear();
  Run(R"(Post(url, "ab"):Start())");
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(Calls(), 0);
  ASSERT_EQ(log_.Errors().size(), 1u);
  EXPECT_THAT(log_.Errors()[0], HasSubstr("PostTask: there is no entry component"));
}

// Handle gives the callback the code and the task's body as text (none for a short request);
// HandleDirect the bytes or nil. Without a callback nothing happens; a script error in the
// callback is reported and the next call works.
TEST_F(ShortRequests, QueryHandlerTellsItsCallback) {
  const std::vector<lua::Value> results = Run(R"(
    local task = PostTask.New("http://127.0.0.1:1/", nil, 0)
    local silent = HandlerQueryContent.New()
    local quiet = silent:Handle(1, task) or silent:HandleDirect("x")
    local h = HandlerQueryContent.New()
    h.callback = keep
    local a = h:Handle(3, task)
    local handled = { got.n, got[1], got[2] }
    local b = h:HandleDirect("\0ab")
    local direct = got[1]
    h:HandleDirect(nil)
    local none = got.n
    h.callback = function() error("callback failed") end
    h:HandleDirect("x")
    h.callback = keep
    h:HandleDirect("y")
    return quiet, a, b, handled[1], handled[2], handled[3], direct, none, got[1], calls
  )");
  EXPECT_FALSE(results[0].AsBool());
  EXPECT_FALSE(results[1].AsBool());
  EXPECT_FALSE(results[2].AsBool());
  EXPECT_EQ(results[3].AsInteger(), 2);
  EXPECT_EQ(results[4].AsInteger(), 3);
  EXPECT_EQ(results[5].AsString(), "");
  EXPECT_EQ(results[6].AsString(), std::string("\0ab", 3));
  EXPECT_EQ(results[7].AsInteger(), 1);  // nil is passed as one argument
  EXPECT_EQ(results[8].AsString(), "y");
  EXPECT_EQ(results[9].AsInteger(), 4);
  ASSERT_EQ(reports_.size(), 1u);
}

// The signature is the MD5 of the salt followed by the text, no separator; of the empty text
// it is the MD5 of the salt alone. The expected sums were computed apart from the client.
TEST_F(ShortRequests, SignsTheSaltFollowedByTheText) {
  UpdateRequestSettings settings;
  settings.requestSignSalt = "K7pQ2vX9mR4tL8wZ";
  testing_support::ScopedSettings<UpdateRequestSettings> salt(settings);
  struct SignCase {
    const char* text;
    const char* md5;
  };
  const SignCase cases[] = {
      {"", "65178adaf4ca76a06f77181e0dca7284"},
      {"uid=42&time=1700000000", "f9caeb3d36507bcbc1468be930de11a7"},
      {"name=\xC3\x86r\xC3\xB8", "7bdfc883cb2807f4bb25dc61dd1e133a"},
  };
  for (const SignCase& c : cases) {
    SCOPED_TRACE(c.text);
    SetString("text", c.text);
    EXPECT_EQ(Run("return DownLoadHelper.GetSignMD5(text)")[0].AsString(), c.md5);
  }
  EXPECT_FALSE(log_.Contains("K7pQ2vX9mR4tL8wZ"));
}

// A text GET answers (1, body) or, after any failure, (2, "").
TEST_F(ShortRequests, GetStringFromUrlAnswersCodeAndText) {
  testing_support::RefusingPort refusing;
  server_.Serve("/text", "version=12");
  server_.Serve("/empty", "");
  struct TextCase {
    std::string url;
    int64_t code;
    const char* text;
  };
  const TextCase cases[] = {
      {server_.Url("/text?v=1"), 1, "version=12"},
      {server_.Url("/empty"), 1, ""},
      {server_.Url("/status/404"), 2, ""},
      {refusing.Url("/text"), 2, ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.url);
    SetString("url", c.url);
    Run("calls = 0 DownLoadHelper.GetStringFromUrl(url, keep)");
    ASSERT_TRUE(StepUntilCalled());
    const std::vector<lua::Value> got = Run("return got.n, got[1], got[2]");
    EXPECT_EQ(got[0].AsInteger(), 2);
    EXPECT_EQ(got[1].AsInteger(), c.code);
    EXPECT_EQ(got[2].AsString(), c.text);
  }
  // Without a function the request still goes out, and nothing fails.
  SetString("url", server_.Url("/text"));
  const size_t before = server_.RequestCount();
  Run("DownLoadHelper.GetStringFromUrl(url, nil)");
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == before + 1; }));
  ASSERT_TRUE(StepUntilNothingInFlight());
  EXPECT_TRUE(reports_.empty());
}

// An answer kept in memory is bounded: one longer than the deployment's cap fails as it
// arrives, with a warning naming the address without its query, and a text GET that gets no
// answer ends at the deployment's HTTP time-out. Each answers as the request's failure does:
// (2, "") for the text GET, nil for the short request.
TEST_F(ShortRequests, AnswersAreBoundedByTheDeploymentsCapAndTimeOut) {
  UpdateRequestSettings capped;
  capped.maxAnswerBytes = 8;
  testing_support::ScopedSettings<UpdateRequestSettings> cap(capped);
  orvessa::NetworkHttpSettings quick;
  quick.requestTimeoutSeconds = 0.3;
  testing_support::ScopedSettings<orvessa::NetworkHttpSettings> timeout(quick);
  server_.Serve("/eight", "12345678");
  server_.Serve("/nine", "123456789");
  server_.Serve("/wrapped", "\"YWJjZGVm\"");  // ten characters, "abcdef" inside
  server_.Serve("/small", "\"YWI=\"");
  struct TextCase {
    std::string url;
    int64_t code;
    const char* text;
    bool tooLong;
  };
  const TextCase texts[] = {
      {server_.Url("/eight"), 1, "12345678", false},
      {server_.Url("/nine?secret=1"), 2, "", true},
      {server_.Url("/hold"), 2, "", false},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.url);
    log_.Clear();
    SetString("url", c.url);
    Run("calls = 0 DownLoadHelper.GetStringFromUrl(url, keep)");
    ASSERT_TRUE(StepUntilCalled());
    const std::vector<lua::Value> got = Run("return got[1], got[2]");
    EXPECT_EQ(got[0].AsInteger(), c.code);
    EXPECT_EQ(got[1].AsString(), c.text);
    EXPECT_EQ(log_.CountContaining("GetStringFromUrl " + server_.Url("/nine") +
                                   ": the answer is longer than the limit of 8 bytes"),
              c.tooLong ? 1 : 0);
    EXPECT_FALSE(log_.Contains("secret=1"));
  }
  struct PostCase {
    const char* path;
    std::string payload;
    bool tooLong;
  };
  const PostCase posts[] = {{"/small", "ab", false}, {"/wrapped", "<nil>", true}};
  for (const PostCase& c : posts) {
    SCOPED_TRACE(c.path);
    log_.Clear();
    SetString("url", server_.Url(c.path));
    Run(R"(calls = 0 Post(url, "secret"):Start())");
    ASSERT_TRUE(StepUntilCalled());
    EXPECT_EQ(Payload(), c.payload);
    EXPECT_EQ(log_.CountContaining("PostTask " + server_.Url(c.path) +
                                   ": the answer is longer than the limit of 8 bytes"),
              c.tooLong ? 1 : 0);
    EXPECT_FALSE(log_.Contains("pb="));
  }
}

// The scripts' result record: made with code 0 and the empty message, both writable.
TEST_F(ShortRequests, TaskResultHoldsCodeAndMessage) {
  const std::vector<lua::Value> results = Run(R"(
    local r = TaskResult.New()
    local code, msg = r.resultCode, r.resultMsg
    r.resultCode = 4
    r.resultMsg = "length differs"
    return code, msg, r.resultCode, r.resultMsg
  )");
  EXPECT_EQ(results[0].AsInteger(), 0);
  EXPECT_EQ(results[1].AsString(), "");
  EXPECT_EQ(results[2].AsInteger(), 4);
  EXPECT_EQ(results[3].AsString(), "length differs");
}

}  // namespace
}  // namespace orvessa_testing

namespace orvessa_testing {
namespace {

// Short requests go on the download queue like any task and give their slot back once
// answered: with one slot, the download queued after two requests still starts.
TEST_F(ShortRequests, QueuedRequestsGiveTheirSlotBack) {
  server_.Serve("/file", "0123456789");
  SetString("url", server_.Url("/q"));
  SetString("file", server_.Url("/file"));
  Run(R"(
    DownLoadHelper.SetMaxDownloadTaskNum(1)
    DownLoadHelper.AddTask(Post(url, "a"))
    DownLoadHelper.AddTask(Post(url, "b"))
    local download = DownLoadHelper.GenerateDownloadTask(file, "queued.bin", 10)
    DownLoadHelper.SetTaskFinishedFunc(download, function(code) downloaded = code end)
    -- Either handler kind may be given to either task kind.
    download:SetCallback(HandlerQueryContent.New())
    DownLoadHelper.AddTask(download)
    DownLoadHelper.Start()
  )");
  ASSERT_TRUE(StepUntil([this] { return !Run("return downloaded")[0].IsNil(); }));
  EXPECT_EQ(Run("return downloaded")[0].AsInteger(), 1);
  EXPECT_EQ(Calls(), 2);
  Run("DownLoadHelper.Stop() DownLoadHelper.SetMaxDownloadTaskNum(5)");
}

}  // namespace
}  // namespace orvessa_testing
