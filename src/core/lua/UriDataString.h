#pragma once

#include <string>
#include <string_view>

namespace orvessa {

// The text as a URI data string: every byte outside the unreserved set (A-Z, a-z, 0-9 and
// "-._~") written as "%" and two upper-case hexadecimal digits. Text is UTF-8, so a character
// outside ASCII becomes the percent-encoding of each of its bytes; a blank is "%20".
std::string EscapeUriDataString(std::string_view text);

// The same, keeping also the characters of `alsoKept` as they are (for example the reserved
// characters of a whole URI, whose separators must stay).
std::string PercentEncode(std::string_view text, std::string_view alsoKept);

}  // namespace orvessa
