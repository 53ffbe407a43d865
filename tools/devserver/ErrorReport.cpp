/*
 * Checks one posted error report and words the outcome for the log. SummariseReport takes the
 * batch out of the form, tests its prefix, counts its entries, makes sure the headers in kSigned
 * are there and compares the sent signature with one computed here; the first test that fails ends
 * the work. DescribeReport then turns the summary into one line holding header names but no header
 * values. The functions share no changing state, so each call stands alone.
 */
#include "devserver/ErrorReport.h"

#include <nettle/md5.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

namespace devserver {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One form-encoded name or value, decoded; none when a '%' is not followed by two hex digits.
std::optional<std::string> DecodeFormText(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      decoded += ' ';
    } else if (c != '%') {
      decoded += c;
    } else {
      // Both digits must lie inside the text: "%4" is refused, while "%41" gives 4 * 16 + 1 = 65,
      // the letter A.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexDigit(text[i + 1]);
      const int low = HexDigit(text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      decoded += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return decoded;
}

bool SameName(std::string_view a, std::string_view b) {
  // The form of equal that takes both ends gives false for different lengths. tolower needs the
  // cast because a negative char is outside the range it accepts.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The bytes of the first `count` characters of UTF-8 `text`, counted as the game counts them:
// in UTF-16 units, so a character beyond the basic plane (a four-byte sequence) counts two, and
// one that would not fit whole is left out. A byte that continues a sequence goes with the one
// that began it.
std::string_view FirstUnits(std::string_view text, size_t count) {
  size_t end = 0;
  size_t units = 0;
  while (end < text.size()) {
    const auto byte = static_cast<unsigned char>(text[end]);
    if ((byte & 0xC0U) != 0x80U) {
      // A lead byte from 0xF0 up starts a four-byte sequence. With a limit of 30 and 29 units
      // taken, such a character would make 31, so the text stops in front of it.
      const size_t width = byte >= 0xF0U ? 2 : 1;
      if (units + width > count) break;
      units += width;
    }
    ++end;
  }
  return text.substr(0, end);
}

std::string Hex(const uint8_t* bytes, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    hex += kDigits[bytes[i] >> 4U];
    hex += kDigits[bytes[i] & 0x0FU];
  }
  return hex;
}

}  // namespace

bool FormField(const std::string& body, const std::string& name, std::string& value) {
  size_t start = 0;
  // With <= an empty pair after a final '&' is looked at too; start then moves past the end and
  // the loop stops.
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string::npos) end = body.size();
    // Splitting comes before decoding, so "%26" or "%3D" inside a value never acts as a separator.
    // Of the fields passed over only the name is decoded, so a broken escape in one of their
    // values does not stop the search.
    const std::string_view pair = std::string_view(body).substr(start, end - start);
    const size_t equals = pair.find('=');
    const std::optional<std::string> fieldName = DecodeFormText(pair.substr(0, equals));
    if (!fieldName) return false;
    if (*fieldName == name) {
      const std::optional<std::string> decoded = DecodeFormText(
          equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
      if (!decoded) return false;
      value = *decoded;
      return true;
    }
    start = end + 1;
  }
  return false;
}

int CountReportEntries(const std::string& batch) {
  int entries = 0;
  size_t from = 0;
  for (;;) {
    // The number searched for comes from the count, so a batch with "Error1:" and "Error3:" but no
    // "Error2:" holds one entry.
    const size_t at = batch.find("Error" + std::to_string(entries + 1) + ":", from);
    if (at == std::string::npos) return entries;
    ++entries;
    from = at + 1;
  }
}

std::string ReportSign(const std::string& gameKey, const std::string& hotConfigKey,
                       const std::string& serverId, const std::string& gid,
                       const std::string& batch) {
  // The prefix counts towards the 30: in a batch that begins with it, its 13 characters leave at
  // most 17 units of the following text under the signature.
  const std::string signedText =
      gameKey + hotConfigKey + serverId + gid + std::string(FirstUnits(batch, 30));
  md5_ctx context{};
  md5_init(&context);
  md5_update(&context, signedText.size(), reinterpret_cast<const uint8_t*>(signedText.data()));
  std::array<uint8_t, MD5_DIGEST_SIZE> digest{};
  md5_digest(&context, digest.size(), digest.data());
  return Hex(digest.data(), digest.size());
}

ReportSummary SummariseReport(const std::vector<std::pair<std::string, std::string>>& headers,
                              const std::string& body) {
  ReportSummary summary;
  for (const auto& header : headers) summary.headerNames.push_back(header.first);
  const auto header = [&](std::string_view name) -> const std::string* {
    const auto found = std::find_if(headers.begin(), headers.end(),
                                    [&](const auto& one) { return SameName(one.first, name); });
    return found == headers.end() ? nullptr : &found->second;
  };
  std::string batch;
  // The verdict starts as Malformed, so the early returns up to the signature test need to fill in
  // only the problem.
  if (!FormField(body, "data", batch)) {
    summary.problem = "no form field \"data\"";
    return summary;
  }
  if (!batch.starts_with(kReportPrefix)) {
    summary.problem = "the batch does not begin with \"" + std::string(kReportPrefix) + "\"";
    return summary;
  }
  summary.entries = CountReportEntries(batch);
  static constexpr std::string_view kSigned[] = {"gameKey", "hotConfigKey", "serverId", "gid",
                                                 "sign"};
  // Has to run before ReportSign is called, where the lookups are dereferenced without a test. A
  // header with an empty value passes and adds nothing to the signed text.
  for (const std::string_view name : kSigned) {
    if (!header(name)) {
      summary.problem = "no header \"" + std::string(name) + "\"";
      return summary;
    }
  }
  const std::string expected = ReportSign(*header("gameKey"), *header("hotConfigKey"),
                                          *header("serverId"), *header("gid"), batch);
  if (*header("sign") != expected) {
    summary.verdict = ReportSummary::Verdict::BadSign;
    summary.problem = "sign=BAD";
    return summary;
  }
  summary.verdict = ReportSummary::Verdict::Accepted;
  return summary;
}

std::string DescribeReport(const ReportSummary& summary) {
  std::string names;
  for (const std::string& name : summary.headerNames) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  const std::string count =
      std::to_string(summary.entries) + (summary.entries == 1 ? " entry" : " entries");
  switch (summary.verdict) {
    case ReportSummary::Verdict::Accepted:
      return "report: " + count + ", sign=ok, headers " + names;
    case ReportSummary::Verdict::BadSign:
      return "report refused: " + count + ", sign=BAD, headers " + names;
    case ReportSummary::Verdict::Malformed:
      break;
  }
  // Reached for Malformed, where the problem takes the place of the entry count.
  return "report refused: " + summary.problem + ", headers " + names;
}

}  // namespace devserver
