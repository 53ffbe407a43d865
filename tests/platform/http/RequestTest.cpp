/*
 * Follows web requests from start to result against a local server: bodies and methods sent,
 * status and transport errors, time-outs, aborts, and routines that wait. Requests belong to a
 * running player, whose frames bring their results in; most tests step it through the fixture, and
 * the last two do without the fixture to show what happens with no player or when it goes away. A
 * request ends once, as success, HTTP error or network error, and later events do not change that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "HttpFixture.h"
#include "platform/engine/core/Player.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/time/Time.h"
#include "platform/http/Form.h"

namespace http_testing {
namespace {

using engine::http::Form;
using engine::http::Request;
using engine::http::RequestError;
using testing_support::HttpTestServer;

std::vector<uint8_t> BytesOf(const std::string& text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

using RequestTest = HttpFixture;

TEST_F(RequestTest, GetDeliversTheResponseBytes) {
  auto request = Request::Get(server_.Url("/bytes?x=1"));
  // A request does not finish inside Get; its result arrives with later frames.
  EXPECT_FALSE(request->IsDone());
  ASSERT_TRUE(StepUntilDone(request));

  EXPECT_TRUE(request->Succeeded());
  EXPECT_EQ(request->ErrorKind(), RequestError::None);
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Bytes(), BytesOf(HttpTestServer::BinaryBody()));
  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_EQ(received[0].target, "/bytes?x=1");
}

TEST_F(RequestTest, PostsSendTheirBodyAsTheServerSeesIt) {
  Form form;
  form.AddField("name", "a b&c");
  form.AddField("empty", "");
  struct Case {
    std::shared_ptr<Request> request;
    std::string body;
  };
  // 3 + 1 + 1 + 6 = 11 bytes. The explicit length keeps the zero byte, and neither it nor the
  // non-text byte may be altered on the way.
  const std::string raw("raw\0\xfe bytes", 11);
  const Case cases[] = {
      {Request::Post(server_.Url("/raw"), BytesOf(raw)), raw},
      {Request::PostForm(server_.Url("/form"), form), "name=a%20b%26c&empty="},
      {Request::Post(server_.Url("/nothing"), {}), ""},
  };
  // All three were started while the table was built, so they run side by side and may reach the
  // server in any order.
  for (const Case& c : cases) ASSERT_TRUE(StepUntilDone(c.request));

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 3u);
  for (size_t i = 0; i < received.size(); ++i) {
    EXPECT_TRUE(cases[i].request->Succeeded()) << cases[i].request->Error();
    // The server answers in its own order; match by path.
    const auto& seen = *std::find_if(received.begin(), received.end(), [&](const auto& r) {
      return server_.Url(r.path) == cases[i].request->Url();
    });
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, cases[i].body);
    // The form type goes with raw and empty bodies as well, not only with PostForm.
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
  }
}

TEST_F(RequestTest, StatusesOf400AndAboveAreHttpErrors) {
  struct Case {
    int status;
    std::string error;
  };
  const Case cases[] = {
      {404, "404 Not Found"}, {500, "500 Internal Server Error"}, {400, "400 Bad Request"}};
  for (const Case& c : cases) {
    auto request = Request::Get(server_.Url("/status/" + std::to_string(c.status)));
    ASSERT_TRUE(StepUntilDone(request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_TRUE(request->IsHttpError());
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->StatusCode(), c.status);
    // The status number followed by its standard phrase.
    EXPECT_EQ(request->Error(), c.error);
    // The body of an error answer is kept.
    EXPECT_EQ(request->Text(), "status " + std::to_string(c.status));
  }
  // A status below 400 is a success even when the answer has no body.
  auto fine = Request::Get(server_.Url("/status/204"));
  ASSERT_TRUE(StepUntilDone(fine));
  EXPECT_TRUE(fine->Succeeded());
  EXPECT_EQ(fine->StatusCode(), 204);
}

TEST_F(RequestTest, FailuresWithoutAFullResponseAreNetworkErrors) {
  testing_support::RefusingPort refusing;
  struct Case {
    const char* what;
    std::shared_ptr<Request> request;
  };
  // Covers failures before a connection, during it, and for addresses that cannot be requested at
  // all. They share one kind of error, and each must still finish through the ordinary frames.
  const Case cases[] = {
      {"connection refused", Request::Get(refusing.Url("/x"))},
      {"connection dropped", Request::Get(server_.Url("/drop"))},
      {"dropped post", Request::Post(server_.Url("/drop"), BytesOf("a=1"))},
      {"not a web address", Request::Get("file:///etc/hostname")},
      {"malformed address", Request::Get("http://[::1")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(StepUntilDone(c.request)) << c.what;
    EXPECT_TRUE(c.request->IsNetworkError()) << c.what;
    EXPECT_FALSE(c.request->IsHttpError()) << c.what;
    EXPECT_FALSE(c.request->Succeeded()) << c.what;
    EXPECT_NE(c.request->Error(), "") << c.what;
  }
  // With no answer at all there is no status, which reads as 0.
  EXPECT_EQ(cases[0].request->StatusCode(), 0);
  EXPECT_TRUE(cases[3].request->Bytes().empty());
}

TEST_F(RequestTest, ATimeOutEndsARequestThatGetsNoAnswer) {
  auto request = Request::Get(server_.Url("/hold"), 0.2);
  ASSERT_TRUE(StepUntilDone(request));
  EXPECT_TRUE(request->IsNetworkError());
  // The first letter is left out so that both "Timed out" and "timed out" match.
  EXPECT_NE(request->Error().find("imed out"), std::string::npos) << request->Error();
  EXPECT_DOUBLE_EQ(request->TimeoutSeconds(), 0.2);
}

TEST_F(RequestTest, AbortEndsARequestAtOnce) {
  auto request = Request::Get(server_.Url("/hold"));
  // Until the server holds the request, an abort might only cancel something not yet sent.
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
  int completions = 0;
  request->OnCompleted([&](engine::AsyncOperation&) { ++completions; });

  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->Error(), "Request aborted");
  // The client has let go of the transfer already, without a frame in between.
  EXPECT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 0u);

  // Nothing more happens to it, even once the server would answer.
  request->Abort();
  // The held answer may now come in; the frames after it would show a second completion or a
  // changed result.
  server_.Release();
  StepFrames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_TRUE(request->Bytes().empty());
}

// Waits for the request as any routine of the game would, then notes the frame.
engine::Routine WaitFor(std::shared_ptr<Request> request, int* resumedFrame) {
  // The coroutine takes its own shared pointer, so the request outlives the call that started the
  // routine. That pointer is moved into the wait here and is empty afterwards.
  auto wait = engine::Yield::Until(std::move(request));
  // What follows runs only when the routine is resumed; resumedFrame must still exist by then,
  // since only its address is kept.
  co_yield std::move(wait);
  *resumedFrame = engine::Time::FrameCount();
}

TEST_F(RequestTest, ARoutineWaitingOnARequestResumesInTheFrameItEnds) {
  auto request = Request::Get(server_.Url("/bytes"));
  int finishedFrame = -1;
  // No frame has this number, so the step condition below can tell that the routine has not
  // resumed yet.
  int resumedFrame = -1;
  request->OnCompleted(
      [&](engine::AsyncOperation&) { finishedFrame = engine::Time::FrameCount(); });
  Player().Routines().Start(WaitFor(request, &resumedFrame), 0);

  ASSERT_TRUE(StepUntil([&] { return resumedFrame >= 0; }));
  EXPECT_TRUE(request->Succeeded());
  // The waiting routine goes on in the same frame as the completion, not one frame later.
  EXPECT_EQ(resumedFrame, finishedFrame);
}

// A plain TEST without the fixture, so no player exists when Get is called. The request must end
// at once, as no frame will come to finish it.
TEST(RequestWithoutPlayerTest, FailsAtOnceWithoutARunningPlayer) {
  testing_support::HttpTestServer server;
  auto request = Request::Get(server.Url("/bytes"));
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST(RequestWithoutPlayerTest, RequestsInFlightEndWhenTheirPlayerGoes) {
  testing_support::HttpTestServer server;
  // Declared outside the block so that it outlives the player and its end can be looked at.
  std::shared_ptr<Request> request;
  {
    engine::Player player;
    request = Request::Get(server.Url("/hold"));
    // One frame gets the request going; the server holds its answer, so it is still open when the
    // block ends and the player is destroyed.
    player.Step();
    EXPECT_FALSE(request->IsDone());
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  // The client is reached through a shared instance that outlasts the player, so anything left
  // active would carry over to the next one.
  EXPECT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 0u);

  // The next player carries new requests again.
  engine::Player next;
  auto again = Request::Get(server.Url("/bytes"));
  // Steps by hand in place of the fixture's StepUntil. The sleep gives the transfer real time, and
  // the count ends the loop after some 30 seconds if no answer comes.
  for (int i = 0; i < 30000 && !again->IsDone(); ++i) {
    next.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(again->Succeeded()) << again->Error();
}

}  // namespace
}  // namespace http_testing
