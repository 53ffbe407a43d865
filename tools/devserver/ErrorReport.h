#pragma once

// What the development server's HTTP mode makes of one error report posted to "/report": a
// form whose field "data" holds the batch ("S1 Error Log:", then "Error1:" + the first error,
// a line feed, "Error2:" + the next, ...), sent with the report headers "gameKey",
// "hotConfigKey", "serverId", "gid", optionally "name", and last "sign", the MD5 of the two keys,
// the two ids and the batch's first 30 characters. The summary names the headers but never
// holds their values: the keys and the signature are secrets.

#include <string>
#include <utility>
#include <vector>

namespace devserver {

// Where the batch's own text starts.
inline constexpr char kReportPrefix[] = "S1 Error Log:";

struct ReportSummary {
  enum class Verdict {
    Accepted,   // a batch with a matching signature
    Malformed,  // no "data" field, a batch without the prefix, or a report header missing
    BadSign,    // a well-formed batch whose "sign" does not match
  };
  Verdict verdict = Verdict::Malformed;
  std::string problem;                   // what is wrong, for the log; empty when accepted
  std::vector<std::string> headerNames;  // every header's name, in the order given
  int entries = 0;                       // the batch's "Error<n>:" entries, counted 1, 2, ...
};

// The decoded value of the first field `name` of a form body (application/x-www-form-urlencoded:
// '&'-separated name=value pairs, '+' for a blank, %XX for a byte); false when the body has no
// such field or a field's escape is broken.
bool FormField(const std::string& body, const std::string& name, std::string& value);

// How many entries the batch holds: "Error1:", "Error2:", ... each found after the one before.
int CountReportEntries(const std::string& batch);

// The signature a client must send: the MD5, as 32 lower-case hex digits, of the two keys, the
// two ids and the batch's first 30 characters (all of a shorter batch), joined with nothing
// between them. Characters are counted as the game counts them, in UTF-16 units: one beyond
// the basic plane counts two, and one that does not fit whole is left out.
std::string ReportSign(const std::string& gameKey, const std::string& hotConfigKey,
                       const std::string& serverId, const std::string& gid,
                       const std::string& batch);

// `headers` are the request's headers (name, value); names are matched without regard to case.
ReportSummary SummariseReport(const std::vector<std::pair<std::string, std::string>>& headers,
                              const std::string& body);

// "report: 10 entries, sign ok, headers Accept, Content-Type, gameKey, ..." or
// "report refused: <problem>, headers ...".
std::string DescribeReport(const ReportSummary& summary);

}  // namespace devserver
