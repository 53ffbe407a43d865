#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/diagnostics/ErrorLogReportHelperRequest.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/time/Clock.h"
#include "platform/http/HttpClient.h"
#include "support/OrderedHeaderServer.h"
#include "support/PlayerFixture.h"

namespace upload_testing {
namespace {

using orvessa::ErrorLogReportHelper;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::OrderedHeaderServer;

constexpr const char* kGameKey = "GK-9f3a";
constexpr const char* kHotKey = "HK-51c2";

// The value of a form field "name=..." in an application/x-www-form-urlencoded body.
std::string FormField(const std::string& body, const std::string& name) {
  const std::string start = name + "=";
  if (body.rfind(start, 0) != 0) return "<no field " + name + ">";
  std::string value;
  for (size_t i = start.size(); i < body.size() && body[i] != '&'; ++i) {
    if (body[i] == '%' && i + 2 < body.size()) {
      value += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      value += body[i];
    }
  }
  return value;
}

// The caller's headers, without those the transfer library writes itself.
std::vector<std::string> ReportHeaderNames(const OrderedHeaderServer::Received& seen) {
  std::vector<std::string> names;
  for (const std::string& name : seen.HeaderNames()) {
    if (name != "Host" && name != "Accept" && name != "Content-Length") names.push_back(name);
  }
  return names;
}

// A reporter on an active object, configured towards a recording server on 127.0.0.1 with
// both ids known. The clock is the fixture's manual one: UTC moves with the frames and jumps
// with Advance.
class ErrorUpload : public testing_support::PlayerFixture {
 protected:
  ErrorUpload() {
    reporter_ = engine::SceneObject::Create("ErrorReport")->AddComponent<ErrorLogReportHelper>();
    reporter_->needReport = true;
    reporter_->gameKey = kGameKey;
    reporter_->hotConfigKey = kHotKey;
    reporter_->reportUrl = server_.Url("/report");
    reporter_->serverId = "s7";
    reporter_->gid = "g42";
  }

  void Report(const std::string& message, const std::string& stack = "at Probe()") {
    reporter_->ReportErrorLog(message, stack, true);
  }
  void ReportMany(int first, int count) {
    for (int i = first; i < first + count; ++i) Report("E" + std::to_string(i));
  }
  static int64_t Now() { return engine::Clock::UnixSeconds(); }
  void Advance(int64_t seconds) { Clock().AdvanceUtc(seconds * engine::Clock::TicksPerSecond); }
  // Steps until the server has seen `count` requests and their answers have come back.
  void StepUntilRequests(size_t count) {
    ASSERT_TRUE(StepUntil([&] {
      return server_.RequestCount() >= count &&
             engine::http::HttpClient::Instance().ActiveCount() == 0;
    }));
    StepFrames(1);
    EXPECT_EQ(server_.RequestCount(), count);
  }
  std::string SentData(size_t request) const {
    return FormField(server_.Requests().at(request).body, "data");
  }
  // No log line carries a key, a sign or batch text.
  void ExpectNothingSecretLogged() const {
    for (const auto& line : log_.Lines()) {
      EXPECT_THAT(line.message, Not(HasSubstr(kGameKey)));
      EXPECT_THAT(line.message, Not(HasSubstr(kHotKey)));
      EXPECT_THAT(line.message, Not(HasSubstr("S1 Error Log")));
      for (const auto& seen : server_.Requests()) {
        EXPECT_THAT(line.message, Not(HasSubstr(seen.Header("sign"))));
      }
    }
  }

  OrderedHeaderServer server_;
  ErrorLogReportHelper* reporter_ = nullptr;
};

TEST_F(ErrorUpload, NineErrorsWaitAndTheTenthSendsAllInTheirOrder) {
  ReportMany(1, 9);
  Report("E3", "another stack");  // a repeat is not a tenth error
  StepFrames(5);
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_EQ(reporter_->errorCountMap.Size(), 9u);
  EXPECT_TRUE(reporter_->isCountTime);
  EXPECT_EQ(reporter_->retryCount, 3);

  Report("E10");
  StepUntilRequests(1);
  std::string expected = "S1 Error Log:";
  for (int i = 1; i <= 10; ++i) {
    if (i > 1) expected += "\n";
    expected += "Error" + std::to_string(i) + ":E" + std::to_string(i) + "\nat Probe()";
  }
  const auto seen = server_.Requests()[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.target, "/report");
  EXPECT_EQ(SentData(0), expected);
  EXPECT_THAT(ReportHeaderNames(seen),
              ElementsAre("gameKey", "hotConfigKey", "serverId", "gid", "Content-Type", "sign"));
  EXPECT_EQ(seen.Header("gameKey"), kGameKey);
  EXPECT_EQ(seen.Header("hotConfigKey"), kHotKey);
  EXPECT_EQ(seen.Header("serverId"), "s7");
  EXPECT_EQ(seen.Header("gid"), "g42");
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
  EXPECT_FALSE(reporter_->isCountTime);
  ExpectNothingSecretLogged();
}

TEST_F(ErrorUpload, FiftyRepeatsCountOnceAndKeepTheFirstStack) {
  Report("Same", "first stack");
  for (int i = 0; i < 49; ++i) Report("Same", "stack " + std::to_string(i));
  ASSERT_EQ(reporter_->errorCountMap.Size(), 1u);
  EXPECT_EQ(reporter_->errorCountMap.Entries()[0].second, "Same\nfirst stack");

  Advance(601);
  StepUntilRequests(1);
  EXPECT_EQ(SentData(0), "S1 Error Log:Error1:Same\nfirst stack");
}

TEST_F(ErrorUpload, TheWindowEndsAfterMoreThan600SecondsAndSendsASingleError) {
  Report("Lonely");
  const int64_t opened = reporter_->countTimeStart;
  EXPECT_EQ(opened, Now());
  Advance(600 - (Now() - opened));  // exactly 600 s: not yet
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 0u);
  EXPECT_TRUE(reporter_->isCountTime);

  Advance(1);
  StepUntilRequests(1);
  EXPECT_EQ(SentData(0), "S1 Error Log:Error1:Lonely\nat Probe()");
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
  EXPECT_FALSE(reporter_->isCountTime);
}

TEST_F(ErrorUpload, WithoutBothIdsNothingGoesAndTheErrorsWaitForTheNextTrigger) {
  struct Case {
    std::string serverId;
    std::string gid;
  };
  for (const Case& missing : {Case{"", "g42"}, Case{"s7", ""}, Case{"", ""}}) {
    SCOPED_TRACE(missing.serverId + "/" + missing.gid);
    const size_t before = server_.RequestCount();
    reporter_->serverId = missing.serverId;
    reporter_->gid = missing.gid;
    ReportMany(1, 12);  // ten or more pending at each call from the tenth on: still nothing
    Advance(601);
    StepFrames(3);
    EXPECT_EQ(server_.RequestCount(), before);
    EXPECT_EQ(reporter_->errorCountMap.Size(), 12u);
    EXPECT_FALSE(reporter_->isCountTime) << "the window ended";

    reporter_->serverId = "s7";
    reporter_->gid = "g42";
    Report("Later", "at Later()");
    StepUntilRequests(before + 1);
    const std::string data = SentData(before);
    EXPECT_EQ(data.rfind("S1 Error Log:Error1:E1\n", 0), 0u);
    EXPECT_THAT(data, HasSubstr("Error13:Later\nat Later()"));
    EXPECT_TRUE(reporter_->errorCountMap.Empty());
  }

  // Below ten pending, the end of the window the next new error opens sends them.
  reporter_->serverId.clear();
  Report("W1");
  Advance(601);
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 3u);
  reporter_->serverId = "s7";
  Report("W2");
  EXPECT_TRUE(reporter_->isCountTime);
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 3u);
  Advance(601);
  StepUntilRequests(4);
  EXPECT_EQ(SentData(3), "S1 Error Log:Error1:W1\nat Probe()\nError2:W2\nat Probe()");
}

TEST_F(ErrorUpload, AFailingServerGetsFourAttemptsAbout30SecondsApartThenTheCounterResets) {
  server_.AnswerNext(500, 4);
  ReportMany(1, 10);
  // One second a step; each answer comes back before time moves on.
  std::vector<int64_t> attempts;
  for (int second = 0; second < 200 && attempts.size() < 4; ++second) {
    ASSERT_TRUE(StepUntil([] { return engine::http::HttpClient::Instance().ActiveCount() == 0; }));
    while (server_.RequestCount() > attempts.size()) attempts.push_back(Now());
    Advance(1);
    Step();
  }
  ASSERT_EQ(attempts.size(), 4u);
  for (size_t i = 1; i < attempts.size(); ++i) {
    EXPECT_GE(attempts[i] - attempts[i - 1], 29) << "attempt " << i;
    EXPECT_LE(attempts[i] - attempts[i - 1], 33) << "attempt " << i;
  }
  ASSERT_TRUE(StepUntil([&] { return log_.CountContaining("the error report failed") == 4; }));
  EXPECT_EQ(log_.CountContaining("500 Internal Server Error"), 4);
  EXPECT_EQ(reporter_->retryCount, 3);
  EXPECT_EQ(reporter_->countTimeStart, Now());
  EXPECT_FALSE(reporter_->isCountTime) << "no retry is scheduled";
  EXPECT_EQ(reporter_->errorCountMap.Size(), 10u) << "the errors stay until a success";

  Advance(700);
  StepFrames(3);
  EXPECT_EQ(server_.RequestCount(), 4u);
  // The next trigger: a report call that finds ten pending.
  Report("E11");
  StepUntilRequests(5);
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
  ExpectNothingSecretLogged();
}

TEST_F(ErrorUpload, ErrorsDuringAnUploadWaitAndAreNotSentTwice) {
  server_.Hold();
  ReportMany(1, 10);
  ASSERT_TRUE(StepUntil([&] { return server_.RequestCount() == 1; }));
  ReportMany(11, 12);  // at each call ten or more are pending: still one upload in flight
  StepFrames(5);
  EXPECT_EQ(server_.RequestCount(), 1u);
  server_.Release();
  ASSERT_TRUE(StepUntil([&] { return reporter_->errorCountMap.Size() == 12; }));
  EXPECT_EQ(reporter_->errorCountMap.Entries().front().first, "E11");
  EXPECT_TRUE(reporter_->isCountTime) << "the errors left open a window of their own";

  Report("E23");
  StepUntilRequests(2);
  const std::string second = SentData(1);
  EXPECT_EQ(second.rfind("S1 Error Log:Error1:E11\n", 0), 0u) << second;
  EXPECT_THAT(second, HasSubstr("Error13:E23\n"));
  EXPECT_THAT(second, Not(HasSubstr(":E10\n")));
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
}

// Expected values: Python 3, run once and checked in:
//   urllib.parse.quote(name, safe='')
//   hashlib.md5((gameKey + hotKey + serverId + gid + first30).encode('utf-8')).hexdigest(),
//   first30 = data.encode('utf-16-le')[:60].decode('utf-16-le')
TEST_F(ErrorUpload, TheNameIsPercentEncodedAndTheSignMatchesAnOutsideMd5) {
  struct Case {
    std::string roleName;
    std::string message;
    std::string stack;
    std::optional<std::string> name;  // the header, when sent
    std::string sign;
  };
  const std::vector<Case> cases{
      // 23 characters of data: all of it is signed.
      {"", "E", "s", std::nullopt, "9e10bd55f6a9ac1211989b4c34698187"},
      // Characters outside the basic plane count two: the cut falls after five of them.
      {"勇者 Ärger·7", "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀", "t", "%E5%8B%87%E8%80%85%20%C3%84rger%C2%B77",
       "fba152dd31f6ed50f8528fedfea7b2f0"},
      {"", "Fehler: Größe ist null", "stack line 1\nstack line 2", std::nullopt,
       "dd502560e520ee46c9f54a5fc36ab55b"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    reporter_->roleName = c.roleName;
    Report(c.message, c.stack);
    Advance(601);
    StepUntilRequests(i + 1);
    const auto seen = server_.Requests()[i];
    EXPECT_EQ(seen.Header("sign"), c.sign);
    if (c.name) {
      EXPECT_THAT(ReportHeaderNames(seen), ElementsAre("gameKey", "hotConfigKey", "serverId", "gid",
                                                       "Content-Type", "name", "sign"));
      EXPECT_EQ(seen.Header("name"), *c.name);
    } else {
      EXPECT_THAT(ReportHeaderNames(seen), Not(::testing::Contains("name")));
    }
  }
}

TEST_F(ErrorUpload, APlainHttpAddressOffThisMachineIsRefusedWithOneWarning) {
  reporter_->reportUrl = "http://reports.example.com/report";
  ReportMany(1, 15);
  Advance(601);
  StepFrames(3);
  EXPECT_EQ(engine::http::HttpClient::Instance().ActiveCount(), 0u);
  EXPECT_EQ(log_.CountContaining("error reports go to https addresses only"), 1);
  EXPECT_EQ(reporter_->errorCountMap.Size(), 15u) << "nothing is lost";
  ExpectNothingSecretLogged();

  // Once the address is right the errors go.
  reporter_->reportUrl = server_.Url("/report");
  Report("E16");
  StepUntilRequests(1);
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
}

TEST(ErrorReportAddress, HttpsEverywhereAndPlainHttpOnlyOnThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://reports.example.com/r", true},
      {"HTTPS://reports.example.com", true},
      {"http://127.0.0.1:8080/report", true},
      {"http://localhost/report", true},
      {"http://LOCALHOST:99", true},
      {"http://[::1]:8080/report", true},
      {"http://reports.example.com/report", false},
      {"http://127.0.0.1.example.com/report", false},
      {"http://localhost.example.com/", false},
      {"http://127.0.0.1@reports.example.com/", false},
      {"http://reports.example.com/?127.0.0.1", false},
      {"ftp://127.0.0.1/report", false},
      {"https:///report", false},
      {"127.0.0.1/report", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(orvessa::IsErrorReportAddressAllowed(c.url), c.allowed) << c.url;
  }
}

TEST_F(ErrorUpload, ABatchStaysWithin64KiBAndTheRestWaits) {
  const std::string stack(10 * 1024, 's');
  for (int i = 1; i <= 12; ++i) Report("Big" + std::to_string(i), stack);
  StepUntilRequests(1);
  const std::string first = SentData(0);
  EXPECT_LE(first.size(), orvessa::kMaxErrorBatchBytes);
  EXPECT_THAT(first, HasSubstr("Error6:Big6\n"));
  EXPECT_THAT(first, Not(HasSubstr("Big7")));
  ASSERT_EQ(reporter_->errorCountMap.Size(), 6u);
  EXPECT_EQ(reporter_->errorCountMap.Entries().front().first, "Big7");

  // A single entry longer than a batch is cut, at a character boundary.
  reporter_->errorCountMap.Clear();
  reporter_->isCountTime = false;
  std::string wide;
  for (int i = 0; i < 40000; ++i) wide += "é";
  Report("Wide", wide);
  Advance(601);
  StepUntilRequests(2);
  const std::string cut = SentData(1);
  EXPECT_GE(cut.size(), orvessa::kMaxErrorBatchBytes - 1);
  EXPECT_LE(cut.size(), orvessa::kMaxErrorBatchBytes);
  EXPECT_EQ(cut.substr(cut.size() - 2), "é");
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
}

TEST_F(ErrorUpload, NothingIsCollectedUntilReportsAreWanted) {
  reporter_->needReport = false;
  ReportMany(1, 10);
  EXPECT_TRUE(reporter_->errorCountMap.Empty());
  EXPECT_FALSE(reporter_->isCountTime);
}

}  // namespace
}  // namespace upload_testing
