/*
 * Builds the whole-string ASCII helpers from the per-character ToLower and the shared white-space
 * set.
 */
#include "platform/engine/core/AsciiText.h"

#include <algorithm>

namespace engine::ascii {

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLower(c);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return ToLower(x) == ToLower(y);
         });
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  // Some non-blank exists here, so the second search succeeds: " ab " gives 2 - 1 + 1 = 2
  // characters.
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace engine::ascii
