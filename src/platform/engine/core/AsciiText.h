#pragma once

#include <string>
#include <string_view>

// Text rules that must read the same on every device: letter case and white space of ASCII
// only, whatever locale the process (or a script through os.setlocale) has set. Bytes outside
// ASCII, UTF-8 sequences included, are never white space and have no case, so they pass
// through unchanged. Configuration files, bundle names, asset paths and script words all
// compare through these.
namespace engine::ascii {

// Space, tab, line feed, vertical tab, form feed and carriage return: the white space of the
// C locale, and what every text format of the game trims.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

constexpr bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr char ToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLower(std::string_view text);
// Same length and the same letters, letter case ignored.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// `text` without the white space at its two ends; a view into `text`.
std::string_view Trim(std::string_view text);

}  // namespace engine::ascii
