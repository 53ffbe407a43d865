#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace orvessa {

// The small line-oriented "key=value" format of the system's own state files and build
// records. One table of entries in memory, in the order they were added; keys compare exactly.
//
// Comment lines, blank lines and lines without "=" are kept as comment entries so that a file
// can be written back as it was read: their keys are ";" and a counter that starts at 0 for
// each read call (";0", ";1", ...), their value is the line. No real key starts with ";".
//
// Two grammars:
//  - a text (LoadString): lines end at a line feed only (a carriage return stays on the line);
//    lines starting with ";" or "--" and empty lines are comments kept unchanged; other lines
//    split at "=": the key is the text before the first "=", the value the text between the
//    first and a second "=", both without white space at their ends; a line without "=" is a
//    comment kept trimmed.
//  - a file (Load): a line feed, a carriage return or both end a line; only lines starting
//    with ";" and empty lines are comments ("--" starts an ordinary line); a line without "="
//    is a comment kept as it is.
// A key read twice keeps its first place and takes the last value. Lines without "=" that
// hold more than white space are reported in one warning per read, naming the source and the
// first such line; they are kept, so nothing of the text is lost.
class SimpleConfig {
 public:
  SimpleConfig() = default;

  // Clears the table, remembers the path for Save, and reads the file as UTF-8 (a leading
  // byte-order mark is skipped). False, with the table empty, for a missing or unreadable
  // file; the path is remembered even then, so Save creates the file.
  bool Load(const std::string& path);
  // Adds the entries of `text` to the table (not cleared first). False, with nothing changed,
  // for an empty text. `sourceName` names the text in the report of lines without "=".
  bool LoadString(std::string_view text, const std::string& sourceName = "text");

  // Comment entries count.
  bool IsEmpty() const { return cfgData.empty(); }

  // Whether an entry has the key (comment entries have keys of their own, starting with ";").
  bool Contains(const std::string& key) const { return Find(key) != nullptr; }
  std::string Get(const std::string& key, const std::string& defaultValue) const;
  // A decimal integer with an optional sign, white space around it allowed; the default when
  // absent, not such a number, or out of the 32-bit range.
  int32_t GetInt(const std::string& key, int32_t defaultValue) const;
  // "." decimals; the default when absent or unparsable.
  float GetFloat(const std::string& key, float defaultValue) const;
  // "true" or "yes" in any letter case is true, any other value false; absent: the default.
  bool GetBoolean(const std::string& key, bool defaultValue) const;
  // Up to three ","-separated floats; a missing or unparsable one is 0. Absent: the default.
  engine::Vector3 GetVec3(const std::string& key, float defaultX, float defaultY,
                          float defaultZ) const;

  // Adds the entry at the end, or replaces the value of an entry already present (it keeps
  // its place).
  void Set(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int32_t value);
  // The general form with up to 7 significant digits and "." decimals ("0.25", "1E+15").
  void SetFloat(const std::string& key, float value);
  void SetBoolean(const std::string& key, bool value);              // "true" / "false"
  void SetVec3(const std::string& key, float x, float y, float z);  // "1.000,2.500,-3.000"
  // Removes the entry when `value` equals `defaultValue`, otherwise SetInt.
  void SetIntEx(const std::string& key, int32_t value, int32_t defaultValue);
  // Removes the entry when `value` is empty, otherwise Set.
  void SetEx(const std::string& key, const std::string& value);
  void Remove(const std::string& key);

  // Every entry but the comments as "key=value", keys in ascending byte order, joined by
  // line feeds, no line feed after the last line.
  std::string SaveString() const;
  // Writes the file given to Load: the UTF-8 byte-order mark, then every entry in table order
  // (a comment as its line, any other as "key=value"), each followed by a line feed. Creates
  // the file's folder when needed. False, after a warning, when there is no file name or the
  // file cannot be written.
  bool Save() const;

  // The name inside the application's data folder, unless it already holds that folder
  // followed by "/".
  static std::string GetFullPath(const std::string& fileName);

 private:
  const std::string* Find(const std::string& key) const;

  // Entries in the order added, and the position of each key in that list.
  std::vector<std::pair<std::string, std::string>> cfgData;
  std::unordered_map<std::string, size_t> positions_;
  std::string filename;
};

}  // namespace orvessa
