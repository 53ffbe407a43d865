#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvessa {

// The pieces of `text` between the separators, kept as they are (no trimming, empty pieces
// included); an empty text gives no piece.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char separator);

// The entries (key -> text) of a language file: lines split at line feeds; the first two are a
// header and ignored; every further line is trimmed at both ends, and an empty one is ignored;
// its fields are split at tabs, and a line of fewer than two is ignored; field 1 is the key
// (trimmed; an empty key is ignored), field 2 the text, in which a backslash followed by n
// becomes a line feed and then a backslash followed by t a tab; further fields are ignored. A
// key given again takes the later text. Any bytes are read without fault.
std::map<std::string, std::string> ReadLanguageFile(std::string_view text);

}  // namespace orvessa
