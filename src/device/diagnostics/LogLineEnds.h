#pragma once

#include <string_view>

namespace orvessa::log_line_ends {

// The characters a captured log text loses at its end: line feed and carriage return.
inline constexpr std::string_view Chars = "\n\r";

// `text` without the line feeds and carriage returns at its end.
inline std::string_view TrimEnd(std::string_view text) {
  const std::size_t last = text.find_last_not_of(Chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace orvessa::log_line_ends
