// Stored preferences read from a "prefs.json" holding arbitrary bytes. Whatever was read must
// come back the same after a save and a fresh read.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/StoredPreferences.h"
#include "support/TempDir.h"

namespace {

// Set to make the preferences dirty so that Save writes them.
constexpr const char* kMarkerKey = "fuzz-marker";

struct Stored {
  bool has;
  int number;
  float fraction;
  std::string text;
  bool operator==(const Stored&) const = default;
};

Stored Read(const std::string& key) {
  return {engine::StoredPreferences::HasKey(key), engine::StoredPreferences::GetInt(key, -1),
          engine::StoredPreferences::GetFloat(key, -1.0f),
          engine::StoredPreferences::GetString(key, "-")};
}

const std::filesystem::path& PrefsFile() {
  static testing_support::TempDir folder;
  static const std::filesystem::path file = [] {
    engine::ApplicationSettings settings;
    settings.dataPath = folder.Path().string();
    settings.persistentDataPath = (folder.Path() / "persistent").string();
    engine::Application::Configure(settings);
    return std::filesystem::path(engine::Application::PersistentDataPath()) /
           engine::StoredPreferences::FileName;
  }();
  return file;
}

// The keys of the file as the preferences see them (none when it is not a JSON object).
std::vector<std::string> KeysOf(const uint8_t* data, size_t size) {
  nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
  std::vector<std::string> keys;
  if (!document.is_object()) return keys;
  for (const auto& [key, value] : document.items()) {
    if (key != kMarkerKey) keys.push_back(key);
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::SilenceEngineLog();
  PrefsFile();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& file = PrefsFile();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::StoredPreferences::Reset();

  const std::vector<std::string> keys = KeysOf(data, size);
  std::vector<Stored> first;
  for (const std::string& key : keys) first.push_back(Read(key));

  engine::StoredPreferences::SetInt(kMarkerKey, 1);
  fuzz_support::Require(engine::StoredPreferences::Save(), "the preferences can be saved");
  engine::StoredPreferences::Reset();
  for (size_t i = 0; i < keys.size(); ++i) {
    fuzz_support::Require(Read(keys[i]) == first[i], "a saved value reads back the same");
  }
  fuzz_support::Require(engine::StoredPreferences::GetInt(kMarkerKey) == 1, "the marker was saved");
  engine::StoredPreferences::Reset();
  return 0;
}
