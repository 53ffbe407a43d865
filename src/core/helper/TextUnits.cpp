#include "core/helper/TextUnits.h"

#include <algorithm>
#include <cstdint>

namespace orvessa {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One step through UTF-8 text: the code point at a byte position and how many bytes it
// takes. A byte that does not start a valid sequence (stray continuation, overlong form,
// encoded surrogate, value past U+10FFFF, cut-off sequence) is one step of its own.
struct Step {
  char32_t codePoint;
  int bytes;
  bool valid;
};

Step Decode(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return {lead, 1, true};
  int length = 0;
  char32_t code = 0;
  char32_t minimum = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    minimum = 0x10000;
  } else {
    return {kReplacement, 1, false};
  }
  if (at + static_cast<std::size_t>(length) > text.size()) return {kReplacement, 1, false};
  for (int i = 1; i < length; ++i) {
    const uint8_t next = byte(at + static_cast<std::size_t>(i));
    if ((next & 0xC0) != 0x80) return {kReplacement, 1, false};
    code = (code << 6) | (next & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return {kReplacement, 1, false};
  }
  return {code, length, true};
}

int UnitsOf(const Step& step) {
  return step.codePoint >= 0x10000 ? 2 : 1;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

int TextUnits::Length(std::string_view text) {
  int units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Step step = Decode(text, at);
    units += UnitsOf(step);
    at += static_cast<std::size_t>(step.bytes);
  }
  return units;
}

std::string TextUnits::Substring(std::string_view text, int start, int length) {
  if (length <= 0) return {};
  const int64_t begin = std::max(start, 0);
  const int64_t end = static_cast<int64_t>(start) + length;
  if (end <= begin) return {};
  std::string out;
  int64_t unit = 0;
  for (std::size_t at = 0; at < text.size() && unit < end;) {
    const Step step = Decode(text, at);
    const int units = UnitsOf(step);
    // A character is kept only when all of its units fall inside the range; half of a
    // surrogate pair has no UTF-8 form of its own.
    if (unit >= begin && unit + units <= end)
      out.append(text.substr(at, static_cast<std::size_t>(step.bytes)));
    unit += units;
    at += static_cast<std::size_t>(step.bytes);
  }
  return out;
}

std::string TextUnits::Substring(std::string_view text, int start) {
  return Substring(text, start, Length(text) - std::max(start, 0));
}

std::string_view TextUnits::Prefix(std::string_view text, int length) {
  int64_t unit = 0;
  std::size_t at = 0;
  // The kept characters are the leading ones whose units all fit, so they are a byte prefix.
  while (at < text.size()) {
    const Step step = Decode(text, at);
    unit += UnitsOf(step);
    if (unit > length) break;
    at += static_cast<std::size_t>(step.bytes);
  }
  return text.substr(0, at);
}

int TextUnits::IndexOf(std::string_view text, std::string_view needle, int start) {
  int unit = 0;
  std::size_t at = 0;
  // Walk to the first character at or after `start`.
  while (at < text.size() && unit < start) {
    const Step step = Decode(text, at);
    unit += UnitsOf(step);
    at += static_cast<std::size_t>(step.bytes);
  }
  if (unit < start) return -1;  // start lies past the end
  while (true) {
    if (text.substr(at).starts_with(needle)) return unit;
    if (at >= text.size()) return -1;
    const Step step = Decode(text, at);
    unit += UnitsOf(step);
    at += static_cast<std::size_t>(step.bytes);
  }
}

int TextUnits::LastIndexOf(std::string_view text, std::string_view needle) {
  int found = -1;
  int unit = 0;
  for (std::size_t at = 0;;) {
    if (text.substr(at).starts_with(needle)) found = unit;
    if (at >= text.size()) break;
    const Step step = Decode(text, at);
    unit += UnitsOf(step);
    at += static_cast<std::size_t>(step.bytes);
  }
  return found;
}

std::u16string TextUnits::ToUtf16(std::string_view text) {
  std::u16string out;
  ToUtf16(text, out);
  return out;
}

void TextUnits::ToUtf16(std::string_view text, std::u16string& out) {
  // A text never has more units than bytes: the units are written in place and the string
  // cut to what was written, so a reused string grows once.
  out.resize(text.size());
  char16_t* write = out.data();
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    if (lead < 0x80) {
      *write++ = lead;
      ++at;
      continue;
    }
    // The two- and three-byte forms of the basic plane, checked here; the rest, and anything
    // malformed, through Decode.
    const auto next = [&](std::size_t i) {
      return at + i < text.size() ? static_cast<uint8_t>(text[at + i]) : uint8_t{0};
    };
    if (lead >= 0xC2 && lead <= 0xDF && (next(1) & 0xC0) == 0x80) {
      *write++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (next(1) & 0x3F));
      at += 2;
      continue;
    }
    if (lead >= 0xE0 && lead <= 0xEF && (next(1) & 0xC0) == 0x80 && (next(2) & 0xC0) == 0x80) {
      const auto code =
          static_cast<char32_t>(((lead & 0x0F) << 12) | ((next(1) & 0x3F) << 6) | (next(2) & 0x3F));
      if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
        *write++ = static_cast<char16_t>(code);
        at += 3;
        continue;
      }
    }
    const Step step = Decode(text, at);
    if (step.codePoint >= 0x10000) {
      const char32_t v = step.codePoint - 0x10000;
      *write++ = static_cast<char16_t>(0xD800 + (v >> 10));
      *write++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      *write++ = static_cast<char16_t>(step.codePoint);
    }
    at += static_cast<std::size_t>(step.bytes);
  }
  out.resize(static_cast<std::size_t>(write - out.data()));
}

std::string TextUnits::FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      AppendUtf8(out,
                 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace orvessa
