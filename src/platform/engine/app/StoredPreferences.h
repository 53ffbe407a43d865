#pragma once

#include <string>

namespace engine {

// Stored preferences: named int, float and text values kept in one JSON file, "prefs.json" in
// the persistent folder. The file is read on first use and written only by Save (the player
// saves at quit); a Set is not written by itself. A value asked for as another kind than it was
// stored as reads as the default. Thread-safe.
//
// File form: one JSON object, name → value; a JSON integer is an int, a JSON number with a
// fraction or exponent is a float, a JSON string is text. A file that is not such an object
// is logged once and the preferences start empty; single entries of other kinds are skipped.
class StoredPreferences {
 public:
  static constexpr const char* FileName = "prefs.json";

  StoredPreferences() = delete;

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the file if anything changed since it was read or last saved: first to a temporary
  // file, then renamed over the old one, so an interrupted save leaves the old file whole.
  // False (with a log line) when the file could not be written.
  static bool Save();

  // Forgets the values in memory without saving; the next use reads the file again, from the
  // persistent folder configured at that time.
  static void Reset();
};

}  // namespace engine
