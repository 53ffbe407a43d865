/*
 * Reads the text header of a headless video and works out how many pictures its media has. Parse
 * takes the magic line first, then one key a line in whatever order, and stops at the first fault
 * with a reason that names the line. Keys left out keep the defaults of VideoHeader, except the
 * duration, which must be given.
 */
#include "platform/video/VideoHeader.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

namespace engine::video {

namespace {

constexpr std::string_view kVideoMagic = "orvessa-video 1";

std::vector<std::string> VideoWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The whole word must be used up: "12px" stops at the "p" and is refused, as is a number too large
// for T.
template <class T>
bool VideoNumber(const std::string& word, T& out) {
  const char* end = word.data() + word.size();
  const auto [last, error] = std::from_chars(word.data(), end, out);
  return error == std::errc() && last == end;
}

bool VideoFlag(const std::string& word, bool& out) {
  if (word == "yes" || word == "no") {
    out = word == "yes";
    return true;
  }
  return false;
}

}  // namespace

int64_t VideoHeader::FrameTotal() const {
  if (!hasVideo) return 0;
  // 1001 ms at 30 pictures a second is 30.03, so 31 pictures; a duration of 0 still gives 1.
  const double frames = std::ceil(static_cast<double>(durationMs) / 1000.0 * frameRate);
  return frames < 1.0 ? 1 : static_cast<int64_t>(frames);
}

std::optional<VideoHeader> VideoHeader::Parse(std::string_view text, std::string& error) {
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  // Lines may end in CR LF; blank lines are skipped.
  auto next = [&]() {
    // Blank lines are counted too, so the number in an error matches the line in the file.
    while (std::getline(lines, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find_first_not_of(" \t") != std::string::npos) return true;
    }
    return false;
  };
  // The magic line is compared whole, so a trailing space makes it fail; only a final CR has been
  // taken off.
  if (!next() || line != kVideoMagic) {
    return fail("not a headless video (the first line must be \"" + std::string(kVideoMagic) +
                "\")");
  }
  VideoHeader header;
  std::set<std::string> seen;
  while (next()) {
    const std::vector<std::string> words = VideoWords(line);
    const std::string& key = words.front();
    // The key is noted before its value is read, and the same set later tells whether a duration
    // was given.
    if (!seen.insert(key).second) return fail("\"" + key + "\" given twice");
    const size_t values = words.size() - 1;
    bool ok = false;
    if (key == "size") {
      ok = values == 2 && VideoNumber(words[1], header.width) &&
           VideoNumber(words[2], header.height) && header.width >= 0 && header.height >= 0;
    } else if (key == "duration") {
      ok = values == 1 && VideoNumber(words[1], header.durationMs) && header.durationMs >= 0;
    } else if (key == "rate") {
      // from_chars also reads "inf" and "nan", which the finite check turns away; zero and
      // negative rates are refused too.
      ok = values == 1 && VideoNumber(words[1], header.frameRate) &&
           std::isfinite(header.frameRate) && header.frameRate > 0.0;
    } else if (key == "audio") {
      ok = values == 1 && VideoFlag(words[1], header.hasAudio);
    } else if (key == "video") {
      ok = values == 1 && VideoFlag(words[1], header.hasVideo);
    } else {
      return fail("unknown key \"" + key + "\"");
    }
    if (!ok) return fail("bad value for \"" + key + "\": " + line);
  }
  // This fault belongs to no single line, so the message carries no line number.
  if (!seen.contains("duration")) {
    error = "no \"duration\" line";
    return std::nullopt;
  }
  return header;
}

}  // namespace engine::video
