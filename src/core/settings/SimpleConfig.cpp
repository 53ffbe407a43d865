/*
 * Parses key=value text into an ordered table, answers typed lookups from it and writes it back.
 * Load and LoadString both go through ReadLines, which cuts the text by grammar and stores each
 * line with Set; the typed setters end in Set or Remove as well. cfgData holds the entries in
 * order and positions_ the index of each key, so the two must change together. Save needs an
 * earlier Load, because only Load sets the file name; SaveString works without one.
 */
#include "core/settings/SimpleConfig.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/helper/InvariantNumbers.h"
#include "core/helper/TextFormat.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa {

namespace {

using engine::ascii::Trim;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kLineEnd = '\n';

enum class Grammar { Text, File };

// Lines of a text: at line feeds only, or, for a file, at a line feed, a carriage return or
// both. As with a line reader, a terminator at the very end does not start another line.
std::vector<std::string_view> SplitLines(std::string_view text, Grammar grammar) {
  // The views point into the caller's text, so they are valid only while that text lives.
  std::vector<std::string_view> lines;
  // In this grammar a final line feed does start another, empty line: "a=1\n" gives "a=1" and "",
  // where the file grammar gives only "a=1".
  if (grammar == Grammar::Text) {
    size_t start = 0;
    while (true) {
      const size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        lines.push_back(text.substr(start));
        return lines;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Steps over the second half of a CR LF pair; without it the pair would count as two
    // terminators and add an empty line, shifting the reported line numbers.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return lines;
}

bool IsComment(std::string_view line, Grammar grammar) {
  if (line.empty() || line.front() == ';') return true;
  return grammar == Grammar::Text && line.substr(0, 2) == "--";
}

// One read call: the entries of every line in order, with comment keys counted from 0.
// Returns how many lines held text but no "=", and the first of them (1-based).
std::pair<int, int> ReadLines(SimpleConfig& config, std::string_view text, Grammar grammar) {
  // One counter serves real comments and lines without "=", so their keys follow line order.
  int counter = 0;
  int unreadable = 0;
  int firstUnreadable = 0;
  const std::vector<std::string_view> lines = SplitLines(text, grammar);
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    if (IsComment(line, grammar)) {
      config.Set(";" + std::to_string(counter++), std::string(line));
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      const std::string_view kept = grammar == Grammar::Text ? Trim(line) : line;
      config.Set(";" + std::to_string(counter++), std::string(kept));
      if (!Trim(line).empty() && unreadable++ == 0) firstUnreadable = static_cast<int>(index) + 1;
      continue;
    }
    // A second "=" ends the value: for "a=b=c" the signs are at 1 and 3, so one character is taken
    // and the value is "b".
    const size_t secondEquals = line.find('=', equals + 1);
    const std::string_view value =
        line.substr(equals + 1, secondEquals == std::string_view::npos ? std::string_view::npos
                                                                       : secondEquals - equals - 1);
    config.Set(std::string(Trim(line.substr(0, equals))), std::string(Trim(value)));
  }
  return {unreadable, firstUnreadable};
}

void ReportUnreadable(const std::string& sourceName, std::pair<int, int> unreadable) {
  if (unreadable.first == 0) return;
  engine::Debug::LogWarning("CFG>'" + sourceName + "': line " + std::to_string(unreadable.second) +
                            " has no key=value (" + std::to_string(unreadable.first) +
                            (unreadable.first == 1 ? " such line" : " such lines") +
                            "); such lines are kept but not read as settings\n");
}

}  // namespace

bool SimpleConfig::Load(const std::string& path) {
  // Cleared before any check, so a failed load cannot leave entries of the previous file under the
  // new path.
  cfgData.clear();
  positions_.clear();
  filename = path;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    engine::Debug::Log("CFG>Missing file:'" + path + "'\n");
    return false;
  }
  std::ifstream stream(path, std::ios::binary);
  std::string text;
  // Existence alone is not enough: a folder also exists, and the regular-file test keeps it from
  // being read as an empty configuration.
  if (std::filesystem::is_regular_file(path, error) && stream) {
    text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  if (!std::filesystem::is_regular_file(path, error) || !stream || stream.bad()) {
    engine::Debug::LogWarning("CFG>Cannot read file:'" + path + "'\n");
    return false;
  }
  std::string_view content(text);
  // Left in place, the mark would become part of the first key, or hide a leading ";" and turn a
  // comment into a setting. substr shortens itself for texts under three bytes.
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    content.remove_prefix(kByteOrderMark.size());
  }
  ReportUnreadable(path, ReadLines(*this, content, Grammar::File));
  return true;
}

bool SimpleConfig::LoadString(std::string_view text, const std::string& sourceName) {
  // An empty text would otherwise add one empty comment entry, as the text grammar always yields
  // at least one line.
  if (text.empty()) return false;
  ReportUnreadable(sourceName, ReadLines(*this, text, Grammar::Text));
  return true;
}

// The pointer refers into cfgData, so it must not be kept across a Set or Remove.
const std::string* SimpleConfig::Find(const std::string& key) const {
  auto found = positions_.find(key);
  return found == positions_.end() ? nullptr : &cfgData[found->second].second;
}

std::string SimpleConfig::Get(const std::string& key, const std::string& defaultValue) const {
  const std::string* value = Find(key);
  return value ? *value : defaultValue;
}

int32_t SimpleConfig::GetInt(const std::string& key, int32_t defaultValue) const {
  const std::string* value = Find(key);
  int32_t parsed = 0;
  return value && TryParseInt(*value, parsed) ? parsed : defaultValue;
}

float SimpleConfig::GetFloat(const std::string& key, float defaultValue) const {
  const std::string* value = Find(key);
  float parsed = 0.0f;
  return value && TryParseFloat(*value, parsed) ? parsed : defaultValue;
}

// The default covers only an absent key; a present value such as "1" or "on" reads as false, even
// when the default is true.
bool SimpleConfig::GetBoolean(const std::string& key, bool defaultValue) const {
  const std::string* value = Find(key);
  if (!value) return defaultValue;
  const std::string lower = engine::ascii::ToLower(*value);
  return lower == "true" || lower == "yes";
}

engine::Vector3 SimpleConfig::GetVec3(const std::string& key, float defaultX, float defaultY,
                                      float defaultZ) const {
  const std::string* value = Find(key);
  // The defaults apply only as a whole; once the key exists, bad parts become 0. "1,x,3,4" gives
  // (1, 0, 3), and the fourth part is never looked at.
  if (!value) return {defaultX, defaultY, defaultZ};
  float coordinates[3] = {0.0f, 0.0f, 0.0f};
  std::string_view rest(*value);
  for (float& coordinate : coordinates) {
    const size_t comma = rest.find(',');
    if (!TryParseFloat(rest.substr(0, comma), coordinate)) coordinate = 0.0f;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return {coordinates[0], coordinates[1], coordinates[2]};
}

void SimpleConfig::Set(const std::string& key, const std::string& value) {
  // The size before the append is the index the new entry will get. For a key already present
  // try_emplace changes nothing and returns the stored index.
  auto [found, added] = positions_.try_emplace(key, cfgData.size());
  if (added) {
    cfgData.emplace_back(key, value);
  } else {
    cfgData[found->second].second = value;
  }
}

void SimpleConfig::SetInt(const std::string& key, int32_t value) {
  Set(key, std::to_string(value));
}

void SimpleConfig::SetFloat(const std::string& key, float value) {
  Set(key, ToInvariant(value));
}

void SimpleConfig::SetBoolean(const std::string& key, bool value) {
  Set(key, value ? "true" : "false");
}

// Three decimals are kept, so 1.23456 is stored as 1.235 and reads back as that.
void SimpleConfig::SetVec3(const std::string& key, float x, float y, float z) {
  Set(key, Format("{0:F3},{1:F3},{2:F3}", x, y, z));
}

// A value equal to the default is not stored; GetInt called with the same default still returns
// it.
void SimpleConfig::SetIntEx(const std::string& key, int32_t value, int32_t defaultValue) {
  if (value == defaultValue) {
    Remove(key);
  } else {
    SetInt(key, value);
  }
}

void SimpleConfig::SetEx(const std::string& key, const std::string& value) {
  if (value.empty()) {
    Remove(key);
  } else {
    Set(key, value);
  }
}

void SimpleConfig::Remove(const std::string& key) {
  auto found = positions_.find(key);
  if (found == positions_.end()) return;
  const size_t removed = found->second;
  positions_.erase(found);
  cfgData.erase(cfgData.begin() + static_cast<std::ptrdiff_t>(removed));
  // Erasing moves every later entry down one place, so their indexes must follow: removing b from
  // a, b, c changes c from 2 to 1. The cost grows with the table size.
  for (auto& [name, position] : positions_) {
    if (position > removed) --position;
  }
}

std::string SimpleConfig::SaveString() const {
  // Pointers are sorted instead of the entries, which leaves the table order that Save writes
  // untouched.
  std::vector<const std::pair<std::string, std::string>*> entries;
  for (const auto& entry : cfgData) {
    if (entry.first.empty() || entry.first.front() != ';') entries.push_back(&entry);
  }
  std::sort(entries.begin(), entries.end(),
            [](const auto* a, const auto* b) { return a->first < b->first; });
  std::string text;
  for (const auto* entry : entries) {
    // Emptiness marks the first entry reliably, since each entry adds at least its "=".
    if (!text.empty()) text += kLineEnd;
    text += entry->first + "=" + entry->second;
  }
  return text;
}

bool SimpleConfig::Save() const {
  if (filename.empty()) {
    engine::Debug::LogWarning("CFG>Nothing saved: no file was loaded\n");
    return false;
  }
  const std::filesystem::path folder = std::filesystem::path(filename).parent_path();
  std::error_code error;
  // A bare file name has an empty parent and needs no folder. A failure to create the folder is
  // not tested here; it shows up when the stream fails to open.
  if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
    engine::Debug::Log("<INFO>Create config file directory:" + folder.string());
    std::filesystem::create_directories(folder, error);
  }
  std::string text(kByteOrderMark);
  for (const auto& [key, value] : cfgData) {
    // A comment's ";" and counter key exists only in memory; just its line is written, so a reload
    // numbers the comments afresh.
    text += !key.empty() && key.front() == ';' ? value : key + "=" + value;
    text += kLineEnd;
  }
  std::ofstream stream(filename, std::ios::binary | std::ios::trunc);
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffered bytes, so the check that follows also catches errors that appear
  // only then, such as a full disk.
  stream.close();
  if (!stream) {
    engine::Debug::LogWarning("CFG>Cannot write file:'" + filename + "'\n");
    return false;
  }
  return true;
}

std::string SimpleConfig::GetFullPath(const std::string& fileName) {
  const std::string dataPath = engine::Application::DataPath();
  // With the data folder "/data", "a.txt" becomes "/data/a.txt", while "/data/a.txt" comes back
  // unchanged, so applying the function twice does no harm.
  if (fileName.find(dataPath + "/") != std::string::npos) return fileName;
  return dataPath + "/" + fileName;
}

}  // namespace orvessa
