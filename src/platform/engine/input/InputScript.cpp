/*
 * Turns the text of an input script into a list of timed events. ReadInputScript loads a file and
 * hands its text to ParseInputScript, which cuts it into lines, splits each into words and passes
 * both to ParseLine. One table gives each event word its kind and the shape of its arguments, and
 * that shape decides how many words must follow and how they are checked. A rejected line travels
 * back as an empty result with a reason, so it costs one warning and the remaining lines still
 * parse.
 */
#include "platform/engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/app/FileQuery.h"
#include "platform/engine/core/AsciiText.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

// What each event is written as, and what follows its word.
enum class Arguments {
  FingerAndPosition,
  Finger,
  Button,
  Position,
  Key,
  Message,
  EdgeAndSize,
  None
};

struct EventWord {
  const char* word;
  Kind kind;
  Arguments arguments;
};

// Searched by word in ParseLine and by kind in InputEventWord, so each word and each kind appears
// once and the order of the rows does not matter. A kind without a row here could not be written
// in a script.
constexpr EventWord kEventWords[] = {
    {"touch-began", Kind::TouchBegan, Arguments::FingerAndPosition},
    {"touch-moved", Kind::TouchMoved, Arguments::FingerAndPosition},
    {"touch-ended", Kind::TouchEnded, Arguments::FingerAndPosition},
    {"touch-canceled", Kind::TouchCanceled, Arguments::Finger},
    {"mouse-down", Kind::MouseDown, Arguments::Button},
    {"mouse-up", Kind::MouseUp, Arguments::Button},
    {"mouse-move", Kind::MouseMove, Arguments::Position},
    {"scroll", Kind::Scroll, Arguments::Position},
    {"key-down", Kind::KeyDown, Arguments::Key},
    {"key-up", Kind::KeyUp, Arguments::Key},
    {"message", Kind::Message, Arguments::Message},
    {"window-drag", Kind::WindowDrag, Arguments::EdgeAndSize},
    {"window-close", Kind::WindowClose, Arguments::None},
};

// The edges and corners of a window by the number its sizing message gives them.
constexpr std::pair<const char*, int> kWindowEdges[] = {
    {"left", 1},      {"right", 2},  {"top", 3},         {"top-left", 4},
    {"top-right", 5}, {"bottom", 6}, {"bottom-left", 7}, {"bottom-right", 8},
};

const char* ArgumentsText(Arguments arguments) {
  switch (arguments) {
    case Arguments::FingerAndPosition:
      return "a finger, x and y";
    case Arguments::Finger:
      return "a finger";
    case Arguments::Button:
      return "a mouse button";
    case Arguments::Position:
      return "x and y";
    case Arguments::Key:
      return "a key name";
    case Arguments::Message:
      return "an object, a method and a text";
    case Arguments::EdgeAndSize:
      return "an edge, a width and a height";
    case Arguments::None:
      return "nothing";
  }
  return "";
}

size_t ArgumentCount(Arguments arguments) {
  switch (arguments) {
    case Arguments::FingerAndPosition:
    case Arguments::EdgeAndSize:
      return 3;
    case Arguments::Position:
      return 2;
    case Arguments::None:
      return 0;
    default:
      return 1;
  }
}

// The words are views into `line`, not copies: they are valid only while its characters are, and
// ParseMessage uses their addresses to find its place in the line. A run of blanks counts as one
// separator.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && ascii::IsSpace(line[at])) ++at;
    size_t end = at;
    while (end < line.size() && !ascii::IsSpace(line[end])) ++end;
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

// from_chars stops at the first character it cannot use, so the stop position must also be the end
// of the text: "12" passes, "12px" does not. Empty text and a number too large for T fail as well.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end;
}

// from_chars also reads "inf" and "nan" into a float, so a finite value is demanded on top of a
// complete match.
bool ParseFinite(std::string_view text, float& out) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end && std::isfinite(out);
}

bool ParseButton(std::string_view text, int& out) {
  constexpr const char* kButtons[] = {"left", "right", "middle"};
  for (int button = 0; button < 3; ++button) {
    if (ascii::EqualsIgnoringCase(text, kButtons[button]) ||
        text == std::string_view(std::to_string(button))) {
      out = button;
      return true;
    }
  }
  return false;
}

// A window-drag line's edge (a name of kWindowEdges) and client size (whole numbers from 1).
std::optional<ScriptedInput> ParseWindowDrag(const std::vector<std::string_view>& words,
                                             ScriptedInput input, std::string& problem) {
  // ParseLine has already counted three arguments, so words[2] to words[4] exist. "30 window-drag
  // top-left 800 600" gives edge 4, width 800 and height 600.
  ScriptedWindowEvent& window = input.window;
  window.kind = ScriptedWindowEvent::Kind::Drag;
  const auto* edge = std::find_if(
      std::begin(kWindowEdges), std::end(kWindowEdges),
      [&](const auto& named) { return ascii::EqualsIgnoringCase(words[2], named.first); });
  if (edge == std::end(kWindowEdges)) {
    problem = "'" + std::string(words[2]) +
              "' is not a window edge (left, right, top, bottom, top-left, top-right, "
              "bottom-left, bottom-right)";
    return std::nullopt;
  }
  window.edge = edge->second;
  if (!ParseWhole(words[3], window.width) || !ParseWhole(words[4], window.height) ||
      window.width < 1 || window.height < 1) {
    problem = "'" + std::string(words[3]) + " " + std::string(words[4]) +
              "' is not a window size (two whole numbers from 1)";
    return std::nullopt;
  }
  return input;
}

// A message line's object and method (the third and fourth words) and its text: what follows
// the method word, blanks around it taken off.
std::optional<ScriptedInput> ParseMessage(std::string_view line,
                                          const std::vector<std::string_view>& words,
                                          ScriptedInput input, std::string& problem) {
  if (words.size() < 4) {
    problem = "'message' takes an object, a method and a text";
    return std::nullopt;
  }
  input.message.objectName = std::string(words[2]);
  input.message.method = std::string(words[3]);
  // The text is cut from the line itself rather than joined from the words, which keeps the blanks
  // inside it. `words` must therefore be views into this same `line`. In "40 message SDK Call a
  // b" the method ends at offset 19 and the text is "a  b".
  const size_t textAt = static_cast<size_t>(words[3].data() - line.data()) + words[3].size();
  input.message.text = std::string(ascii::Trim(line.substr(textAt)));
  return input;
}

// The line's event, or the reason it is malformed in `problem`.
std::optional<ScriptedInput> ParseLine(std::string_view line,
                                       const std::vector<std::string_view>& words,
                                       std::string& problem) {
  ScriptedInput input;
  // words[0] exists because ParseInputScript skips empty lines before it calls.
  if (!ParseWhole(words[0], input.frame) || input.frame < 0) {
    problem = "'" + std::string(words[0]) + "' is not a frame number (a whole number from 0)";
    return std::nullopt;
  }
  if (words.size() < 2) {
    problem = "an event must follow the frame number";
    return std::nullopt;
  }
  // Event words must match letter for letter, unlike edges, buttons and keys, where case is
  // ignored.
  const auto* word = std::find_if(std::begin(kEventWords), std::end(kEventWords),
                                  [&](const EventWord& w) { return words[1] == w.word; });
  if (word == std::end(kEventWords)) {
    problem = "unknown event '" + std::string(words[1]) + "'";
    return std::nullopt;
  }
  // Set before the branches below so that message and window events carry their kind too.
  input.event.kind = word->kind;
  // Messages leave before the word count is checked, because their text can be any number of
  // words.
  if (word->arguments == Arguments::Message) return ParseMessage(line, words, input, problem);
  if (words.size() - 2 != ArgumentCount(word->arguments)) {
    problem = std::string("'") + word->word + "' takes " + ArgumentsText(word->arguments);
    return std::nullopt;
  }
  if (word->arguments == Arguments::EdgeAndSize) return ParseWindowDrag(words, input, problem);
  // An event without arguments has to return here, since words[2] below would be past the end.
  if (word->arguments == Arguments::None) {
    input.window.kind = ScriptedWindowEvent::Kind::Close;
    return input;
  }
  InputEvent& event = input.event;
  event.kind = word->kind;
  const std::string_view first = words[2];
  switch (word->arguments) {
    case Arguments::FingerAndPosition:
    case Arguments::Finger:
      if (!ParseWhole(first, event.id)) {
        problem = "'" + std::string(first) + "' is not a finger (a whole number)";
        return std::nullopt;
      }
      break;
    case Arguments::Button:
      if (!ParseButton(first, event.id)) {
        problem =
            "'" + std::string(first) + "' is not a mouse button (left, right, middle, 0, 1, 2)";
        return std::nullopt;
      }
      break;
    case Arguments::Key:
      if (!ParseKeyCode(first, event.key) || event.key == KeyCode::None) {
        problem = "'" + std::string(first) + "' is not a key name";
        return std::nullopt;
      }
      break;
    case Arguments::Position:
    case Arguments::Message:
    case Arguments::EdgeAndSize:
    case Arguments::None:
      break;
  }
  // Index of the word holding x: 3 when a finger comes first, 2 when the position stands alone. 0
  // means no position and cannot be mistaken for an index, because word 0 is the frame. "12
  // touch-began 0 640 360" reads x from words[3] and y from words[4].
  const size_t xAt = word->arguments == Arguments::FingerAndPosition ? 3
                     : word->arguments == Arguments::Position        ? 2
                                                                     : 0;
  if (xAt != 0) {
    for (size_t i = 0; i < 2; ++i) {
      float& coordinate = i == 0 ? event.value.x : event.value.y;
      if (!ParseFinite(words[xAt + i], coordinate)) {
        problem = "'" + std::string(words[xAt + i]) + "' is not a number";
        return std::nullopt;
      }
    }
  }
  return input;
}

}  // namespace

// Reads the table the other way round from ParseLine. Every kind has a row, so the empty result is
// left for a value outside the enum.
const char* InputEventWord(InputEvent::Kind kind) {
  for (const EventWord& word : kEventWords) {
    if (word.kind == kind) return word.word;
  }
  return "";
}

std::vector<ScriptedInput> ParseInputScript(std::string_view text, const std::string& source) {
  std::vector<ScriptedInput> script;
  int lineNumber = 0;
  size_t at = 0;
  // With `<=` the stretch after the last newline gets a pass as well, even when it is empty; `at`
  // then becomes size + 1 and ends the loop.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = ascii::Trim(text.substr(at, end - at));
    at = end + 1;
    // Counted before blank lines and comments are skipped, so the number in a warning matches the
    // line in the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    std::string problem;
    if (auto input = ParseLine(line, Words(line), problem)) {
      script.push_back(*input);
    } else {
      Debug::LogWarning(source + ":" + std::to_string(lineNumber) + ": " + problem +
                        "; the line is skipped");
    }
  }
  // The sort must be stable to keep the lines of one frame in order: frames 5, 2, 5 come back as
  // 2, the first 5, the second 5.
  std::stable_sort(
      script.begin(), script.end(),
      [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
  return script;
}

// A file that cannot be opened gives nothing, whereas an empty file gives an empty list, so a
// caller can tell the two apart.
std::optional<std::vector<ScriptedInput>> ReadInputScript(const std::string& path) {
  if (!IsRegularFile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ParseInputScript(text.str(), path);
}

}  // namespace engine
