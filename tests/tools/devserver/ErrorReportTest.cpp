#include "devserver/ErrorReport.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "devserver/HttpFolderServer.h"
#include "support/TempDir.h"

namespace devserver {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

const std::string kTwoErrors =
    "S1 Error Log:Error1:SampleProbe: 1\nstack 1\nError2:SampleProbe: 2\nstack 2";

// The digests come from Python's hashlib.md5 over the same joined text, cut to 30 UTF-16
// units (the text encoded as UTF-16, cut to 60 bytes and decoded, a broken pair dropped).
TEST(ErrorReportTest, SignsTheKeysTheIdsAndTheBatchsFirstThirtyCharacters) {
  const struct {
    const char* gameKey;
    const char* hotConfigKey;
    const char* gid;
    const char* batch;
    const char* sign;
  } cases[] = {
      // Cut after 30.
      {"sample-game-key", "sample-hot-key", "g1001", kTwoErrors.c_str(),
       "8260f149d6b9314ab703c9d5a0a1ce7d"},
      // Shorter: whole.
      {"k1", "k2", "g1", "S1 Error Log:Error1:x", "fcc6dc15c59e0af0261944e9e98b1f15"},
      // Two-byte characters count once each.
      {"k1", "k2", "g1",
       "S1 Error Log:Error1:\xc3\x84rger \xc3\xbc"
       "ber \xc3\x96l und Stra\xc3\x9f"
       "e\nst",
       "741d88316d3b9012d0af062e3e65ad31"},
      // A character beyond the basic plane counts two units: at units 28 and 29 it fits, at 29
      // and 30 it is left out.
      {"k1", "k2", "g1", "S1 Error Log:Error1:abcdefgh\xf0\x9f\x98\x80xyz",
       "cacd29d11bb49848247a5cfc615e50c3"},
      {"k1", "k2", "g1", "S1 Error Log:Error1:abcdefghi\xf0\x9f\x98\x80z",
       "743feee713b1cfd72a9f493c7e9f3d5d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.batch);
    EXPECT_EQ(ReportSign(c.gameKey, c.hotConfigKey, "7", c.gid, c.batch), c.sign);
  }
}

Headers SignedHeaders(const std::string& batch, const std::string& sign) {
  return {
      {"gameKey", "sample-game-key"},
      {"hotConfigKey", "sample-hot-key"},
      {"serverId", "7"},
      {"gid", "g1001"},
      {"Content-Type", "application/x-www-form-urlencoded"},
      {"sign",
       sign.empty() ? ReportSign("sample-game-key", "sample-hot-key", "7", "g1001", batch) : sign}};
}

// A report is accepted only with the batch prefix, every signed header and a matching
// signature; the description names the headers and the count, never a value.
TEST(ErrorReportTest, AcceptsOnlyAWellFormedSignedBatch) {
  const std::string encoded = "data=" + httplib::detail::encode_query_param(kTwoErrors);
  Headers noGid = SignedHeaders(kTwoErrors, "");
  noGid.erase(noGid.begin() + 3);
  const struct {
    const char* name;
    Headers headers;
    std::string body;
    ReportSummary::Verdict verdict;
    int entries;
    const char* description;
  } cases[] = {
      {"two entries", SignedHeaders(kTwoErrors, ""), encoded, ReportSummary::Verdict::Accepted, 2,
       "report: 2 entries, sign=ok, headers gameKey, hotConfigKey, serverId, gid, Content-Type, "
       "sign"},
      {"another field first", SignedHeaders(kTwoErrors, ""), "x=1&" + encoded,
       ReportSummary::Verdict::Accepted, 2, nullptr},
      {"blanks as '+'", SignedHeaders("S1 Error Log:Error1:a b", ""),
       "data=S1+Error+Log%3AError1%3Aa+b", ReportSummary::Verdict::Accepted, 1,
       "report: 1 entry, sign=ok, headers gameKey, hotConfigKey, serverId, gid, Content-Type, "
       "sign"},
      {"wrong sign", SignedHeaders(kTwoErrors, "0123456789abcdef0123456789abcdef"), encoded,
       ReportSummary::Verdict::BadSign, 2,
       "report refused: 2 entries, sign=BAD, headers gameKey, hotConfigKey, serverId, gid, "
       "Content-Type, sign"},
      {"no gid", noGid, encoded, ReportSummary::Verdict::Malformed, 2,
       "report refused: no header \"gid\", headers gameKey, hotConfigKey, serverId, "
       "Content-Type, sign"},
      {"no data field", SignedHeaders(kTwoErrors, ""), "payload=1",
       ReportSummary::Verdict::Malformed, 0, nullptr},
      {"no prefix", SignedHeaders("Error1:a", ""), "data=Error1%3Aa",
       ReportSummary::Verdict::Malformed, 0, nullptr},
      {"broken escape", SignedHeaders(kTwoErrors, ""), "data=S1%2",
       ReportSummary::Verdict::Malformed, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportSummary summary = SummariseReport(c.headers, c.body);
    EXPECT_EQ(summary.verdict, c.verdict) << summary.problem;
    EXPECT_EQ(summary.entries, c.entries);
    const std::string description = DescribeReport(summary);
    if (c.description) {
      EXPECT_EQ(description, c.description);
    }
    for (const auto& [name, value] : c.headers) {
      if (name != "Content-Type") {
        EXPECT_EQ(description.find(value), std::string::npos) << name;
      }
    }
  }
}

// Entries are counted in sequence: a marker that skips a number ends the count.
TEST(ErrorReportTest, CountsTheEntriesInSequence) {
  const std::pair<const char*, int> cases[] = {
      {"S1 Error Log:", 0},
      {"S1 Error Log:Error1:a\nError2:b\nError3:c", 3},
      {"S1 Error Log:Error1:a\nError3:c", 1},
      {"S1 Error Log:Error1:Error2:", 2},
  };
  for (const auto& [batch, entries] : cases) {
    EXPECT_EQ(CountReportEntries(batch), entries) << batch;
  }
}

// The HTTP mode answers a report posted to /report by its verdict and logs its summary; a POST
// anywhere else is not found.
TEST(ErrorReportTest, TheHttpModeAnswersReportsAndLogsTheirSummary) {
  testing_support::TempDir temp;
  std::mutex linesMutex;
  std::vector<std::string> lines;
  HttpFolderServer server(temp.Path(), [&](const std::string& line) {
    std::lock_guard lock(linesMutex);
    lines.push_back(line);
  });
  const uint16_t port = server.Start();
  ASSERT_NE(port, 0);
  httplib::Client client("127.0.0.1", port);
  // A batch of the client's largest size: far above the few KiB the library takes for a form
  // in its plain handlers.
  const std::string batch =
      kTwoErrors + "\nError3:\xe5\xa0\xb1\xe5\x91\x8a\n" + std::string(size_t{64} * 1024, 's');
  httplib::Headers headers;
  for (const auto& [name, value] : SignedHeaders(batch, "")) {
    if (name != "Content-Type") headers.emplace(name, value);
  }
  headers.emplace("name", "%E5%90%8D");
  const httplib::Params form{{"data", batch}};

  const httplib::Result accepted = client.Post("/report", headers, form);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->status, 200);
  headers.find("sign")->second = "0123456789abcdef0123456789abcdef";
  const httplib::Result badSign = client.Post("/report", headers, form);
  ASSERT_TRUE(badSign);
  EXPECT_EQ(badSign->status, 403);
  const httplib::Result elsewhere = client.Post("/upload", headers, form);
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->status, 404);
  server.Stop();

  std::lock_guard lock(linesMutex);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("http POST /report 200 report: 3 entries, sign=ok, headers "))
      << lines[0];
  for (const char* name : {"gameKey", "hotConfigKey", "serverId", "gid", "name", "sign"}) {
    EXPECT_NE(lines[0].find(name), std::string::npos) << name;
  }
  // Only what the client sent: not the addresses the library files among the headers.
  EXPECT_EQ(lines[0].find("REMOTE_ADDR"), std::string::npos) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("http POST /report 403 report refused: 3 entries, sign=BAD"))
      << lines[1];
  EXPECT_EQ(lines[2], "http POST /upload 404");
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("sample-game-key"), std::string::npos);
    EXPECT_EQ(line.find("g1001"), std::string::npos);
  }
}

}  // namespace
}  // namespace devserver
