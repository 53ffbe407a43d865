/*
 * Sends form posts with the caller's own headers to a server that keeps header names in the order
 * received. The headers must arrive in the order given, with the form's content type added only
 * when the caller left it out. Headers that would break the message format end the request before
 * anything is sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/http/Form.h"
#include "platform/http/Request.h"
#include "support/OrderedHeaderServer.h"
#include "support/PlayerFixture.h"

namespace http_testing {
namespace {

using engine::http::Form;
using engine::http::Headers;
using engine::http::Request;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing_support::OrderedHeaderServer;

// Requests with headers of the caller's, seen byte for byte by a server on 127.0.0.1.
class RequestHeaders : public testing_support::PlayerFixture {
 protected:
  // The caller's headers as the server saw them: those after the transfer library's own.
  static std::vector<std::string> CallerHeaderNames(const OrderedHeaderServer::Received& seen) {
    std::vector<std::string> names;
    for (const std::string& name : seen.HeaderNames()) {
      // The comparison is by exact spelling. Content-Type is left in the list on purpose, since
      // its place and number are what the tests look at.
      if (name != "Host" && name != "Accept" && name != "Content-Length") names.push_back(name);
    }
    return names;
  }

  OrderedHeaderServer server_;
};

TEST_F(RequestHeaders, AFormPostCarriesItsHeadersInTheOrderSet) {
  Form form;
  form.AddField("data", "a b");
  // Names out of any sorted order, the form's type in the middle, one empty value.
  const Headers headers{{"zeta", "1"},
                        {"Alpha", "two words"},
                        {"Content-Type", "application/x-www-form-urlencoded"},
                        {"mid", ""},
                        {"beta", "%E5%90%8D"}};
  // The form type sits in the middle of the headers, so a type that was added or moved by the
  // request would show in the order below.
  auto request = Request::PostForm(server_.Url("/report"), form, headers);
  ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
  ASSERT_TRUE(request->Succeeded()) << request->Error();

  const auto received = server_.Requests();
  ASSERT_EQ(received.size(), 1u);
  const auto& seen = received[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/report");
  EXPECT_EQ(seen.body, "data=a%20b");
  EXPECT_THAT(CallerHeaderNames(seen), ElementsAre("zeta", "Alpha", "Content-Type", "mid", "beta"));
  EXPECT_EQ(seen.Header("Alpha"), "two words");
  EXPECT_EQ(seen.Header("mid"), "");
  EXPECT_EQ(seen.Header("beta"), "%E5%90%8D");
  // A missing header reads as empty, just like "mid". The list of names above settles the
  // difference, since it would have shown an Expect header.
  EXPECT_EQ(seen.Header("Expect"), "") << "no 100-continue round trip";
}

TEST_F(RequestHeaders, TheFormTypeIsSentOnceWhetherOrNotTheCallerNamesIt) {
  struct Case {
    Headers headers;
    std::vector<std::string> names;
  };
  // The added type goes before the caller's headers. A type the caller gives is found in lower
  // case too, keeps its place and spelling, and stops the addition. No headers at all still gives
  // the type.
  const std::vector<Case> cases{
      {{{"one", "1"}}, {"Content-Type", "one"}},
      {{{"one", "1"}, {"content-type", "application/x-www-form-urlencoded"}},
       {"one", "content-type"}},
      {{}, {"Content-Type"}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    auto request = Request::PostForm(server_.Url("/t"), Form{}, cases[i].headers);
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    const auto received = server_.Requests();
    // The server keeps what it received across the loop, and each request finishes before the next
    // starts, so entry i belongs to case i.
    ASSERT_EQ(received.size(), i + 1);
    EXPECT_THAT(CallerHeaderNames(received[i]), ElementsAreArray(cases[i].names)) << "case " << i;
  }
}

TEST_F(RequestHeaders, AHeaderThatCouldForgeAnotherIsRefusedAndNothingIsSent) {
  // A line break, even a lone \n, could start a header line of its own, and a zero byte could cut
  // the value short. A space, a colon or no characters at all make a name that cannot be told from
  // the rest of the line.
  const std::vector<Headers> cases{
      {{"gid", "7\r\nX-Forged: 1"}}, {{"gid", "7\nX-Forged: 1"}}, {{"gid", std::string("7\0x", 3)}},
      {{"bad name", "1"}},           {{"bad:name", "1"}},         {{"", "1"}},
  };
  for (const Headers& headers : cases) {
    auto request = Request::PostForm(server_.Url("/t"), Form{}, headers);
    EXPECT_TRUE(request->IsDone()) << "refused at once";
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->Error().empty());
  }
  // Gives a request that was queued in spite of its error the frames it would need to reach the
  // server.
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 0u);
}

}  // namespace
}  // namespace http_testing
