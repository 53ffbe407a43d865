#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkHttpFixture.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/http/HttpClient.h"

namespace orvessa_testing {
namespace {

using orvessa::NetworkHttp;
using testing_support::HttpTestServer;

// Lua's long-bracket form, so any address goes into a chunk as it is.
std::string Quoted(const std::string& text) {
  return "[==[" + text + "]==]";
}

// Every log line holding one of `markers`, from the marker on (the logger's frame prefix and
// line end cut off), in the order they were written.
std::vector<std::string> LinesFrom(const testing_support::LogCapture& log,
                                   const std::vector<std::string>& markers) {
  std::vector<std::string> found;
  for (const auto& line : log.Lines()) {
    for (const std::string& marker : markers) {
      const size_t at = line.message.find(marker);
      if (at == std::string::npos) continue;
      std::string text = line.message.substr(at);
      while (!text.empty() && text.back() == '\n') text.pop_back();
      found.push_back(text);
      break;
    }
  }
  return found;
}

std::vector<std::string> LinesContaining(const testing_support::LogCapture& log,
                                         const std::string& marker) {
  return LinesFrom(log, {marker});
}

using NetworkHttpTest = NetworkHttpFixture;

TEST_F(NetworkHttpTest, BuildsEachPageAddressFromHostArgumentAndUserParameter) {
  struct Case {
    const char* what;
    std::string userParam;
    std::string call;  // Lua, with HttpHost set to the server's root
    std::string target;
    std::string method;
  };
  const std::string full = Quoted(server_.Url("/full?z=1"));
  const Case cases[] = {
      {"empty argument keeps the question mark", "", "NetworkHttp.SendRequest('api/a', '', record)",
       "/api/a?", "GET"},
      {"nil argument counts as empty", "", "NetworkHttp.SendRequest('api/a', nil, record)",
       "/api/a?", "GET"},
      {"argument", "", "NetworkHttp.SendRequest('api/a', 'x=1', record)", "/api/a?x=1", "GET"},
      {"argument and user parameter", "u=7", "NetworkHttp.SendRequest('api/a', 'x=1', record)",
       "/api/a?x=1&u=7", "GET"},
      {"user parameter after an empty argument", "u=7",
       "NetworkHttp.SendRequest('api/a', '', record)", "/api/a?&u=7", "GET"},
      {"form post with user parameter", "u=7", "NetworkHttp.SetRequest('api/s', {k = 'v'})",
       "/api/s?u=7", "POST"},
      {"form post without user parameter", "", "NetworkHttp.SetRequest('api/s', {k = 'v'})",
       "/api/s", "POST"},
      {"full address unchanged", "u=7", "NetworkHttp.SendRequestFullUrl(" + full + ", record)",
       "/full?z=1", "GET"},
  };
  for (const Case& c : cases) {
    NetworkHttp::HttpHost = server_.Url("/");
    NetworkHttp::UserParam = c.userParam;
    const size_t before = server_.RequestCount();
    Run(c.call);
    ASSERT_TRUE(StepUntilQueueEmpty()) << c.what;
    const auto received = server_.Requests();
    ASSERT_EQ(received.size(), before + 1) << c.what;
    EXPECT_EQ(received.back().target, c.target) << c.what;
    EXPECT_EQ(received.back().method, c.method) << c.what;
  }
}

TEST_F(NetworkHttpTest, LogsRelativePagesWithoutTheirQuery) {
  NetworkHttp::SetHttpServer(server_.Url("/"), "token=secret");
  Run("NetworkHttp.SendRequest('api/a', 'uid=42', record)");
  Run("NetworkHttp.SetRequest('api/s', {k = 'v'})");
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/full?uid=42")) + ", record)");
  ASSERT_TRUE(StepUntilQueueEmpty());

  EXPECT_EQ(LinesContaining(log_, "page url : "),
            (std::vector<std::string>{"page url : " + server_.Url("/api/a"),
                                      "page url : " + server_.Url("/api/s")}));
  EXPECT_FALSE(log_.Contains("secret"));
  EXPECT_FALSE(log_.Contains("uid=42"));
}

TEST(NetworkHttpAddressForLogTest, KeepsSchemeHostAndPathOnly) {
  struct Case {
    std::string url;
    std::string shown;
  };
  const Case cases[] = {
      {"http://h.example/p/q?uid=1&t=2", "http://h.example/p/q"},
      {"https://h.example:8443/p?", "https://h.example:8443/p"},
      {"http://h.example/p#frag?x", "http://h.example/p"},
      {"http://user:pw@h.example/p?x=1", "http://h.example/p"},
      {"http://h.example?x=1", "http://h.example"},
      {"http://h.example/a@b/c", "http://h.example/a@b/c"},
      {"relative/page?x=1", "relative/page"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NetworkHttp::AddressForLog(c.url), c.shown) << c.url;
}

TEST_F(NetworkHttpTest, ASuccessCallsTheFunctionOnceWithTheBodyBytes) {
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/bytes")) + ", record)");
  ASSERT_TRUE(StepUntil([this] { return CallCount() > 0; }));
  StepFrames(3);

  EXPECT_EQ(CallCount(), 1);
  EXPECT_EQ(Run("return calls[1].n")[0].AsInteger(), 1);
  EXPECT_EQ(Run("return calls[1].body")[0].AsString(), HttpTestServer::BinaryBody());
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_TRUE(LinesContaining(log_, "http request error:").empty());
}

TEST_F(NetworkHttpTest, ThreeFailedTriesEndInOneCallWithoutArgument) {
  testing_support::RefusingPort refusing;
  struct Case {
    const char* what;
    std::string url;
    std::string error;  // the start of the logged error text
  };
  const Case cases[] = {
      {"HTTP status", server_.Url("/status/500?uid=9"), "500 Internal Server Error"},
      {"dropped connection", server_.Url("/drop"), ""},
      {"refused connection", refusing.Url("/x"), "Failed to connect"},
  };
  for (const Case& c : cases) {
    log_.Clear();
    Run("calls = {}");
    Run("NetworkHttp.SendRequestFullUrl(" + Quoted(c.url) + ", record)");
    ASSERT_TRUE(StepUntilQueueEmpty()) << c.what;
    StepFrames(3);

    EXPECT_EQ(CallCount(), 1) << c.what;
    EXPECT_EQ(Run("return calls[1].n")[0].AsInteger(), 0) << c.what;
    // Three error lines with 2, 1 and 0 tries left, and only then the call.
    const std::vector<std::string> order = LinesFrom(log_, {"http request error:", "called "});
    const std::string prefix =
        "http request error:" + NetworkHttp::AddressForLog(c.url) + "  code:" + c.error;
    ASSERT_EQ(order.size(), 4u) << c.what;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(order[i].rfind(prefix, 0), 0u) << order[i];
      const std::string tail = "TryTime Left:" + std::to_string(2 - i);
      EXPECT_EQ(order[i].substr(order[i].size() - tail.size()), tail) << order[i];
    }
    EXPECT_EQ(order[3], "called 0") << c.what;
  }
  EXPECT_EQ(LinesContaining(log_, "uid=9").size(), 0u);
}

TEST_F(NetworkHttpTest, ARequestQueuedBehindASlowOneWaits) {
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/hold")) + ", record)");
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/second")) + ", record)");
  ASSERT_TRUE(StepUntil([this] { return server_.RequestCount() == 1; }));
  StepFrames(20);
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(CallCount(), 0);
  EXPECT_EQ(http_->request_list.size(), 2u);

  server_.Release();
  ASSERT_TRUE(StepUntil([this] { return CallCount() == 2; }));
  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].path, "/hold");
  EXPECT_EQ(received[1].path, "/second");
  EXPECT_EQ(Run("return calls[1].body")[0].AsString(), "released");
  EXPECT_EQ(Run("return calls[2].body")[0].AsString(), "ok");
}

TEST_F(NetworkHttpTest, SendsAGetUnlessTheFormOrTheDefaultFormHasFields) {
  struct Case {
    const char* what;
    std::string defaultPost;  // Lua value
    std::string call;
    std::string method;
    std::string body;
  };
  const Case cases[] = {
      {"no form, empty default", "{}", "NetworkHttp.SendRequest('r', 'q=1', record)", "GET", ""},
      {"no default at all", "nil", "NetworkHttp.SendRequest('r', 'q=1', record)", "GET", ""},
      {"empty form", "{}", "NetworkHttp.SetRequest('r', {})", "GET", ""},
      {"default fields only", "{d = '1'}", "NetworkHttp.SendRequest('r', '', record)", "POST",
       "d=1"},
      {"form fields only", "{}", "NetworkHttp.SetRequest('r', {b = 'x y', a = '1'})", "POST",
       "a=1&b=x%20y"},
      {"form then default fields", "{d = '&'}", "NetworkHttp.SetRequest('r', {a = '1'})", "POST",
       "a=1&d=%26"},
  };
  for (const Case& c : cases) {
    NetworkHttp::HttpHost = server_.Url("/");
    Run("NetworkHttp.defaultPost = " + c.defaultPost);
    Run(c.call);
    ASSERT_TRUE(StepUntilQueueEmpty()) << c.what;
    const auto received = server_.Requests();
    ASSERT_FALSE(received.empty()) << c.what;
    EXPECT_EQ(received.back().method, c.method) << c.what;
    EXPECT_EQ(received.back().body, c.body) << c.what;
  }
}

TEST_F(NetworkHttpTest, ScriptsReadAndReplaceTheDefaultFormAndTheRequestSlot) {
  // Made empty at the first tick.
  EXPECT_EQ(Run("local f = NetworkHttp.defaultPost; return type(f), next(f)")[0].AsString(),
            "table");
  EXPECT_TRUE(Run("return next(NetworkHttp.defaultPost)")[0].IsNil());
  Run("NetworkHttp.defaultPost = {sid = 'abc'}");
  EXPECT_EQ(Run("return NetworkHttp.defaultPost.sid")[0].AsString(), "abc");
  EXPECT_NE(ErrorOf("NetworkHttp.defaultPost = {sid = 5}").find("form fields must be strings"),
            std::string::npos);
  EXPECT_EQ(Run("return NetworkHttp.defaultPost.sid")[0].AsString(), "abc");

  EXPECT_TRUE(Run("return NetworkHttp.current_request")[0].IsNil());
  Run("NetworkHttp.current_request = {page = 'p', tryTime = 2, post = {a = 'b'}}");
  EXPECT_EQ(Run("local r = NetworkHttp.current_request; return r.page .. r.tryTime .. r.post.a")[0]
                .AsString(),
            "p2b");
  EXPECT_TRUE(http_->request_list.empty());
  EXPECT_EQ(Run("return NetworkHttp.MAX_RETRY_TIME")[0].AsInteger(), 3);
  EXPECT_TRUE(Run("return NetworkHttp.instance == nil")[0].AsBool() == false);
}

TEST_F(NetworkHttpTest, WithoutALiveInstanceEveryQueueingCallRaisesToTheScript) {
  NetworkHttp::HttpHost = server_.Url("/");
  engine::DestroyImmediate(http_.Get());
  EXPECT_TRUE(Run("return NetworkHttp.instance")[0].IsNil());
  const std::string calls[] = {
      "NetworkHttp.SendRequest('a', 'b', record)",
      "NetworkHttp.SendRequestFullUrl('http://127.0.0.1:1/x', record)",
      "NetworkHttp.SetRequest('a', {k = 'v'})",
  };
  for (const std::string& call : calls) {
    EXPECT_NE(ErrorOf(call).find("NetworkHttp has no live instance"), std::string::npos) << call;
  }
  // Setting the server needs no instance.
  EXPECT_EQ(ErrorOf("NetworkHttp.SetHttpServer('http://h/', 'u=1')"), "");
  EXPECT_EQ(NetworkHttp::UserParam, "u=1");
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_FALSE(log_.Contains("page url : "));

  // Until its first tick a new component is no instance either.
  auto* fresh = host_->AddComponent<NetworkHttp>();
  EXPECT_NE(ErrorOf(calls[0]).find("no live instance"), std::string::npos);
  Step();
  EXPECT_EQ(NetworkHttp::instance.Get(), fresh);
  http_ = fresh;
}

TEST_F(NetworkHttpTest, ATryWithoutAnswerTimesOutAndTheQueueMovesOn) {
  orvessa::NetworkHttpSettings settings;
  settings.requestTimeoutSeconds = 0.2;
  orvessa::NetworkHttpSettings::Apply(settings);
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/hold")) + ", record)");
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/after")) + ", record)");
  ASSERT_TRUE(StepUntil([this] { return CallCount() == 2; }));

  EXPECT_EQ(Run("return calls[1].n")[0].AsInteger(), 0);
  EXPECT_EQ(Run("return calls[2].body")[0].AsString(), "ok");
  const auto errors = LinesContaining(log_, "http request error:");
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& line : errors) EXPECT_NE(line.find("timed out"), std::string::npos) << line;
  EXPECT_EQ(server_.RequestCount(), 4u);  // three tries, then the next request
}

TEST_F(NetworkHttpTest, DestroyingTheComponentDropsItsQueue) {
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/hold")) + ", record)");
  Run("NetworkHttp.SendRequestFullUrl(" + Quoted(server_.Url("/queued")) + ", record)");
  ASSERT_TRUE(StepUntil([this] { return server_.RequestCount() == 1; }));

  engine::DestroyImmediate(http_.Get());
  EXPECT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 0u);
  server_.Release();
  StepFrames(20);
  EXPECT_EQ(server_.RequestCount(), 1u);
  EXPECT_EQ(CallCount(), 0);
  EXPECT_FALSE(NetworkHttp::instance);
}

TEST_F(NetworkHttpTest, EngineCompletionsHearTheResponseAndTheOutcome) {
  struct Heard {
    int calls = 0;
    bool success = false;
    long status = 0;
    std::string body;
  };
  Heard good;
  Heard bad;
  auto listen = [](Heard& heard) {
    return [&heard](const engine::http::Request& response, bool success) {
      ++heard.calls;
      heard.success = success;
      heard.status = response.StatusCode();
      heard.body = response.Text();
    };
  };
  NetworkHttp::HttpHost = server_.Url("/");
  NetworkHttp::SendRequest("status/404", "", listen(bad));
  NetworkHttp::SendRequestFullUrl(server_.Url("/x"), listen(good));
  ASSERT_TRUE(StepUntilQueueEmpty());

  EXPECT_EQ(bad.calls, 1);
  EXPECT_FALSE(bad.success);
  EXPECT_EQ(bad.status, 404);
  EXPECT_EQ(good.calls, 1);
  EXPECT_TRUE(good.success);
  EXPECT_EQ(good.body, "ok");
  EXPECT_EQ(server_.RequestCount(), 4u);
}

}  // namespace
}  // namespace orvessa_testing
