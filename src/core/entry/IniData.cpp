#include "core/entry/IniData.h"

#include <algorithm>

namespace orvessa {

const std::string* IniSection::Find(const std::string& key) const {
  auto found = std::find_if(keys.begin(), keys.end(),
                            [&key](const auto& entry) { return entry.first == key; });
  return found == keys.end() ? nullptr : &found->second;
}

void IniSection::Set(const std::string& key, std::string value) {
  auto found = std::find_if(keys.begin(), keys.end(),
                            [&key](const auto& entry) { return entry.first == key; });
  if (found == keys.end()) {
    keys.emplace_back(key, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

const IniSection* IniData::FindSection(const std::string& name) const {
  auto found = std::find_if(sections_.begin(), sections_.end(),
                            [&name](const IniSection& section) { return section.name == name; });
  return found == sections_.end() ? nullptr : &*found;
}

IniSection& IniData::SectionFor(const std::string& name) {
  auto found = std::find_if(sections_.begin(), sections_.end(),
                            [&name](const IniSection& section) { return section.name == name; });
  if (found != sections_.end()) return *found;
  sections_.push_back(IniSection{name, {}});
  return sections_.back();
}

std::optional<std::string> IniData::Get(const std::string& section, const std::string& key) const {
  const IniSection* block = FindSection(section);
  if (!block) return std::nullopt;
  const std::string* value = block->Find(key);
  if (!value) return std::nullopt;
  return *value;
}

void IniData::Merge(const IniData& other) {
  for (const IniSection& section : other.sections_) {
    IniSection& target = SectionFor(section.name);
    for (const auto& [key, value] : section.keys) target.Set(key, value);
  }
}

}  // namespace orvessa
