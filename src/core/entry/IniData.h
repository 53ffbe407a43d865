#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Internal.h"

namespace orvessa {

// One "[name]" block of an INI text: its keys with their values, in the order they were first
// met. Names and keys compare exactly (letter case counts).
struct ORVESSA_INTERNAL IniSection {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;

  const std::string* Find(const std::string& key) const;
  // Adds the key at the end, or replaces the value of a key already present (it keeps its place).
  void Set(const std::string& key, std::string value);
};

// Sections in the order they were first met. Small by nature (a few dozen keys), so lookups
// walk the lists.
class ORVESSA_INTERNAL IniData {
 public:
  const std::vector<IniSection>& Sections() const { return sections_; }

  const IniSection* FindSection(const std::string& name) const;
  // The section of that name, added at the end when it is not there yet.
  IniSection& SectionFor(const std::string& name);

  // The value, or none when the section or the key is missing.
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;

  // Lays `other` over this data: a key present in both takes the other value, sections and
  // keys present only in `other` are added after the existing ones, the rest stays.
  void Merge(const IniData& other);

 private:
  std::vector<IniSection> sections_;
};

}  // namespace orvessa
