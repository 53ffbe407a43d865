/*
 * Turns script text into a list of steps, one line at a time. ParseScript cuts off a line, drops
 * its line end and leading blanks, skips blank and '#' lines and hands the rest to ParseStep,
 * which takes words off the front of one shared view until the step is complete. The first bad
 * line ends the parse, and its problem text gets the script's name and line number put in front.
 */
#include "devserver/Script.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>

namespace devserver {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimLeft(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

// Only the line end of a file written on another system goes: a send's trailing blanks are text.
std::string_view DropCarriageReturn(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

// Splits off the first word; `rest` keeps what follows the single separating blank, so a send's
// text keeps its own leading and trailing spaces.
std::string_view TakeWord(std::string_view& rest) {
  // Blanks before the word all go, but only one after it: "7  hi" gives the word "7" and leaves "
  // hi" in `rest`.
  rest = TrimLeft(rest);
  size_t end = 0;
  while (end < rest.size() && !IsSpace(rest[end])) ++end;
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  if (!rest.empty()) rest.remove_prefix(1);
  return word;
}

// The whole word must be digits: from_chars takes no sign for an unsigned type, and the end check
// refuses "12ab". A number too big for uint32_t fails in from_chars, a smaller one above `max` in
// the last test.
std::optional<uint32_t> ParseNumber(std::string_view word, uint32_t max) {
  uint32_t value = 0;
  const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || status != std::errc() || end != word.data() + word.size() || value > max) {
    return std::nullopt;
  }
  return value;
}

// Blanks are dropped before the digits are paired, so they may stand even inside a byte: "0 1ff"
// gives the bytes 01 and ff.
std::optional<std::vector<uint8_t>> ParseHex(std::string_view text, std::string& problem) {
  std::string digits;
  for (char c : text) {
    if (IsSpace(c)) continue;
    // The cast matters where char is signed: a byte above 0x7f would be negative, which isxdigit
    // is not defined for.
    if (!std::isxdigit(static_cast<unsigned char>(c))) {
      problem = std::string("'") + c + "' is not a hex digit";
      return std::nullopt;
    }
    digits.push_back(c);
  }
  if (digits.empty()) {
    problem = "sendhex needs at least one byte";
    return std::nullopt;
  }
  if (digits.size() % 2 != 0) {
    problem = "sendhex needs two hex digits per byte";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    // stoi cannot throw here, as both characters were checked above, and two hex digits give at
    // most 255.
    bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}

// One non-blank, non-comment line; on failure `problem` says why.
std::optional<ScriptStep> ParseStep(std::string_view rest, std::string& problem) {
  const std::string word(TakeWord(rest));
  ScriptStep step;

  // The helpers below all work on the same `rest`, so the order of their calls is the order of the
  // words on the line.
  const auto takeId = [&]() -> bool {
    const std::string_view idWord = TakeWord(rest);
    // Parsed as 32 bits and limited to 65535, so the narrowing below loses nothing.
    const std::optional<uint32_t> id = ParseNumber(idWord, std::numeric_limits<uint16_t>::max());
    if (!id) {
      problem = idWord.empty() ? word + " needs a message id"
                               : "message id '" + std::string(idWord) + "' is not 0 to 65535";
      return false;
    }
    step.messageId = static_cast<uint16_t>(*id);
    return true;
  };
  const auto takeNumber = [&]() -> bool {
    const std::string_view numberWord = TakeWord(rest);
    // The limit is that of a signed 32-bit number although the field is unsigned: 2147483647
    // passes, 2147483648 does not.
    const std::optional<uint32_t> number =
        ParseNumber(numberWord, std::numeric_limits<int32_t>::max());
    if (!number) {
      problem = numberWord.empty() ? word + " needs a number"
                                   : "'" + std::string(numberWord) + "' is not a number";
      return false;
    }
    step.number = *number;
    return true;
  };
  const auto nothingElse = [&]() -> bool {
    if (TrimLeft(rest).empty()) return true;
    problem = "unexpected '" + std::string(TrimLeft(rest)) + "' after " + word;
    return false;
  };

  if (word == "expect") {
    step.kind = StepKind::Expect;
    if (!takeId() || !nothingElse()) return std::nullopt;
  } else if (word == "send" || word == "sendzip") {
    step.kind = word == "send" ? StepKind::Send : StepKind::SendZip;
    if (!takeId()) return std::nullopt;
    // The text goes in byte for byte, without escapes and with its trailing blanks; an id with
    // nothing after it gives an empty body.
    step.bytes.assign(rest.begin(), rest.end());
  } else if (word == "sendhex") {
    step.kind = StepKind::SendHex;
    std::optional<std::vector<uint8_t>> bytes = ParseHex(rest, problem);
    if (!bytes) return std::nullopt;
    step.bytes = std::move(*bytes);
  } else if (word == "split" || word == "wait") {
    step.kind = word == "split" ? StepKind::Split : StepKind::Wait;
    if (!takeNumber() || !nothingElse()) return std::nullopt;
  } else if (word == "stall" || word == "close" || word == "drop") {
    step.kind = word == "stall"   ? StepKind::Stall
                : word == "close" ? StepKind::Close
                                  : StepKind::Drop;
    if (!nothingElse()) return std::nullopt;
  } else {
    problem = "unknown step '" + word + "'";
    return std::nullopt;
  }
  return step;
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, const std::string& name,
                                  std::string& error) {
  Script script;
  script.name = name;
  int lineNumber = 0;
  // The lineNumber test lets an empty text in once, as a single blank line, which gives a script
  // without steps. A '\n' at the very end starts no further line.
  while (!text.empty() || lineNumber == 0) {
    ++lineNumber;
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    line = DropCarriageReturn(line);
    const std::string_view content = TrimLeft(line);
    // Leading blanks are gone by now, so an indented '#' starts a comment too. After a step it
    // does not: "expect 5 # x" is refused.
    if (content.empty() || content.front() == '#') continue;
    std::string problem;
    std::optional<ScriptStep> step = ParseStep(content, problem);
    if (!step) {
      error = name + ":" + std::to_string(lineNumber) + ": " + problem;
      return std::nullopt;
    }
    // Skipped lines were counted as well, so this is the line's number in the file, starting at 1.
    step->line = lineNumber;
    script.steps.push_back(std::move(*step));
  }
  return script;
}

std::optional<Script> LoadScript(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the script file";
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseScript(text, file.string(), error);
}

}  // namespace devserver
