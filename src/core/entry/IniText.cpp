#include "core/entry/IniText.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"

namespace orvessa {

namespace {

using engine::ascii::Trim;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void ReportSkipped(const std::string& sourceName, int lineNumber, const std::string& reason) {
  engine::Debug::LogWarning("INI text '" + sourceName + "', line " + std::to_string(lineNumber) +
                            ": " + reason + "; the line is skipped");
}

}  // namespace

IniData IniText::Parse(std::string_view text, const std::string& sourceName) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  IniData data;
  IniSection* section = nullptr;
  // Keys this text has set, per section, to tell a repeated key from one that a section named
  // twice gathers.
  std::vector<std::pair<std::string, std::string>> seen;
  int lineNumber = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trim(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;

    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const std::string_view name =
          line.back() == ']' ? Trim(line.substr(1, line.size() - 2)) : std::string_view();
      if (line.size() < 2 || line.back() != ']' || name.empty()) {
        // Settings under a broken section line belong to no section, not to the one before.
        section = nullptr;
        ReportSkipped(sourceName, lineNumber, "a section name in square brackets was expected");
        continue;
      }
      section = &data.SectionFor(std::string(name));
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      ReportSkipped(sourceName, lineNumber, "not a section, a key = value setting or a comment");
      continue;
    }
    const std::string key(Trim(line.substr(0, equals)));
    if (key.empty()) {
      ReportSkipped(sourceName, lineNumber, "a setting without a key");
      continue;
    }
    if (!section) {
      ReportSkipped(sourceName, lineNumber,
                    "the setting '" + key + "' is outside any readable section");
      continue;
    }
    const std::pair<std::string, std::string> id{section->name, key};
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) {
      ReportSkipped(sourceName, lineNumber,
                    "the key '" + key + "' of section [" + section->name +
                        "] was already given; its first value is kept");
      continue;
    }
    seen.push_back(id);
    section->Set(key, std::string(Trim(line.substr(equals + 1))));
  }
  return data;
}

std::string IniText::Write(const IniData& data) {
  std::string text;
  for (const IniSection& section : data.Sections()) {
    if (!text.empty()) text += '\n';
    text += "[" + section.name + "]\n";
    for (const auto& [key, value] : section.keys) {
      text += key;
      text += value.empty() ? " =" : " = " + value;
      text += '\n';
    }
  }
  return text;
}

}  // namespace orvessa
