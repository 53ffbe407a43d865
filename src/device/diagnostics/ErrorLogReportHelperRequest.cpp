#include "device/diagnostics/ErrorLogReportHelperRequest.h"

#include <algorithm>
#include <cctype>

namespace orvessa {

namespace {

// `text` cut to at most `maxBytes`, never inside a UTF-8 sequence.
std::string_view CutAtCharacter(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t end = maxBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
  return text.substr(0, end);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The host of an address "<scheme>://[user@]host[:port][/...]", lower-case, without brackets.
std::string HostOf(std::string_view rest) {
  const size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    return close == std::string_view::npos ? std::string() : Lower(authority.substr(1, close - 1));
  }
  return Lower(authority.substr(0, authority.find(':')));
}

}  // namespace

ErrorBatch BuildErrorBatch(const PendingErrors& pending, std::string_view prefix, size_t maxBytes) {
  ErrorBatch batch;
  batch.text = prefix;
  int number = 0;
  for (const auto& [message, value] : pending.Entries()) {
    std::string piece = "Error" + std::to_string(number + 1) + ":" + value;
    const size_t separator = number == 0 ? 0 : 1;
    if (batch.text.size() + separator + piece.size() > maxBytes) {
      if (number > 0) break;
      const size_t room = maxBytes > batch.text.size() ? maxBytes - batch.text.size() : 0;
      piece = std::string(CutAtCharacter(piece, room));
    }
    if (separator) batch.text += '\n';
    batch.text += piece;
    batch.messages.push_back(message);
    ++number;
  }
  return batch;
}

bool IsErrorReportAddressAllowed(std::string_view url) {
  const std::string lower = Lower(url.substr(0, 8));
  if (lower.rfind("https://", 0) == 0) return !HostOf(url.substr(8)).empty();
  if (lower.rfind("http://", 0) != 0) return false;
  const std::string host = HostOf(url.substr(7));
  return host == "127.0.0.1" || host == "localhost" || host == "::1";
}

}  // namespace orvessa
