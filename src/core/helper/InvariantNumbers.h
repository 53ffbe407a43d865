#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvessa {

// Numbers as text in the one fixed culture of the program ("." decimals), whatever the
// process locale: the general form with up to 15 significant digits for double and 7 for
// float ("0.1", "1", "1E+15"), the same text Format gives for "{0}".
std::string ToInvariant(double value);
std::string ToInvariant(float value);

// Parsers in the same culture. White space (space, tab, CR, LF, vertical tab, form feed) is
// allowed before and after the number. On failure `out` is left unchanged and false comes back.
// Integers: an optional sign, then decimal digits; a value out of the type's range fails.
bool TryParseInt(std::string_view text, int32_t& out);
bool TryParseInt64(std::string_view text, int64_t& out);
// Real numbers: an optional sign, digits with optional "," group separators before the
// decimal point, an optional fraction, an optional exponent ("1e5", "2.5E-3"), or one of
// "Infinity", "-Infinity", "NaN". A finite text beyond the type's range fails.
bool TryParseFloat(std::string_view text, float& out);
bool TryParseDouble(std::string_view text, double& out);

}  // namespace orvessa
