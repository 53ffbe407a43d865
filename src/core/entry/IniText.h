#pragma once

#include <string>
#include <string_view>

#include "core/Internal.h"
#include "core/entry/IniData.h"

namespace orvessa {

// The INI form of the engine configuration.
//  - "[name]" opens a section (white space inside the brackets is not part of the name); a
//    section named twice gathers the keys of both places.
//  - "key = value" is a setting of the open section: the key ends at the first "=", and white
//    space around the "=" and at both ends of the line is not part of the key or the value, so
//    a value may hold "=" signs of its own. An empty value is a value.
//  - A line starting with ";" (after leading white space) is a comment; a blank line is ignored.
// Lines end at a line feed, with or without a carriage return before it; a leading UTF-8
// byte-order mark is skipped. A line that fits none of these forms, a setting outside any
// section (before the first one, or under a section line that could not be read), a setting
// without a key, or a key that the same text already gave in that section is skipped with one
// warning naming `sourceName` and the line number. The warning never holds the line's text, since
// configuration lines may carry secrets.
class ORVESSA_INTERNAL IniText {
 public:
  IniText() = delete;

  static IniData Parse(std::string_view text, const std::string& sourceName);

  // Every section as "[name]" followed by its "key = value" lines, sections apart by one blank
  // line, each line ending with a line feed. Parsing the result gives the same data.
  static std::string Write(const IniData& data);
};

}  // namespace orvessa
