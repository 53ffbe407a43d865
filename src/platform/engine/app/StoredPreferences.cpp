#include "platform/engine/app/StoredPreferences.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <type_traits>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/engine/app/Debug.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;
namespace fs = std::filesystem;

struct PrefsState {
  std::mutex mutex;
  // Held while a save writes the file, so two saves never share the temporary file.
  std::mutex saveMutex;
  bool loaded = false;
  bool dirty = false;
  fs::path file;
  std::map<std::string, Value> values;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

// One entry of the file as a value; nothing for kinds the preferences do not hold.
std::optional<Value> ValueFromJson(const nlohmann::json& item) {
  if (item.is_number_integer()) {
    if (item.is_number_unsigned()) {
      const auto number = item.get<uint64_t>();
      if (number > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
      return Value(static_cast<int>(number));
    }
    const auto number = item.get<int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return Value(static_cast<int>(number));
  }
  if (item.is_number_float()) {
    const double number = item.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
      return std::nullopt;
    }
    return Value(static_cast<float>(number));
  }
  if (item.is_string()) return Value(item.get<std::string>());
  return std::nullopt;
}

// The double that prints as the float's shortest text, so 0.1f is stored as 0.1 rather than as
// 0.10000000149011612, and still reads back as the same float.
double FloatForFile(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

// Reads the file into state; returns a problem to log, or "" when the file was fine or absent.
std::string LoadFile(PrefsState& state) {
  state.values.clear();
  std::error_code error;
  if (!fs::exists(state.file, error)) return {};

  std::ifstream in(state.file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) return "StoredPreferences: cannot read " + state.file.string();

  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& problem) {
    return "StoredPreferences: " + state.file.string() + " is not valid JSON, starting empty (" +
           problem.what() + ")";
  }
  if (!document.is_object()) {
    return "StoredPreferences: " + state.file.string() +
           " does not hold a JSON object, starting empty";
  }

  int skipped = 0;
  std::string firstSkipped;
  for (const auto& [key, item] : document.items()) {
    if (std::optional<Value> value = ValueFromJson(item)) {
      state.values.emplace(key, std::move(*value));
    } else if (skipped++ == 0) {
      firstSkipped = key;
    }
  }
  if (skipped == 0) return {};
  return "StoredPreferences: " + state.file.string() + ": skipped " + std::to_string(skipped) +
         " entries that are not an int, a float or a string (first: \"" + firstSkipped + "\")";
}

// Runs op on the loaded preferences under the lock. The persistent folder is asked for and
// problems are logged outside the lock, so a log listener may use the preferences too.
template <typename Operation>
auto WithPrefs(Operation op) {
  PrefsState& state = State();
  bool needFolder = false;
  {
    std::lock_guard lock(state.mutex);
    needFolder = !state.loaded;
  }
  const std::string folder = needFolder ? Application::PersistentDataPath() : std::string();

  std::string problem;
  std::unique_lock lock(state.mutex);
  if (!state.loaded) {
    state.file = fs::path(folder) / StoredPreferences::FileName;
    problem = LoadFile(state);
    state.loaded = true;
    state.dirty = false;
  }
  if constexpr (std::is_void_v<decltype(op(state))>) {
    op(state);
    lock.unlock();
    if (!problem.empty()) Debug::LogWarning(problem);
  } else {
    auto result = op(state);
    lock.unlock();
    if (!problem.empty()) Debug::LogWarning(problem);
    return result;
  }
}

template <typename Kind>
Kind GetAs(const std::string& key, Kind defaultValue) {
  return WithPrefs([&](PrefsState& state) {
    const auto found = state.values.find(key);
    if (found == state.values.end()) return defaultValue;
    const Kind* stored = std::get_if<Kind>(&found->second);
    return stored ? *stored : defaultValue;
  });
}

void Store(const std::string& key, Value value) {
  WithPrefs([&](PrefsState& state) {
    state.values.insert_or_assign(key, std::move(value));
    state.dirty = true;
  });
}

// Writes the text over the file, making its folder first. Returns "" or what went wrong.
std::string ReplaceFile(const fs::path& target, const std::string& text) {
  std::error_code ignored;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ignored);
  AtomicWriteError error;
  return WriteFileAtomically(target, text, error) ? std::string() : error.reason;
}

}  // namespace

int StoredPreferences::GetInt(const std::string& key, int defaultValue) {
  return GetAs<int>(key, defaultValue);
}

float StoredPreferences::GetFloat(const std::string& key, float defaultValue) {
  return GetAs<float>(key, defaultValue);
}

std::string StoredPreferences::GetString(const std::string& key, const std::string& defaultValue) {
  return GetAs<std::string>(key, defaultValue);
}

void StoredPreferences::SetInt(const std::string& key, int value) {
  Store(key, value);
}

void StoredPreferences::SetFloat(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning("StoredPreferences: SetFloat(\"" + key +
                      "\") with a value that is not finite ignored");
    return;
  }
  Store(key, value);
}

void StoredPreferences::SetString(const std::string& key, const std::string& value) {
  Store(key, value);
}

bool StoredPreferences::HasKey(const std::string& key) {
  return WithPrefs([&](PrefsState& state) { return state.values.count(key) != 0; });
}

void StoredPreferences::DeleteKey(const std::string& key) {
  WithPrefs([&](PrefsState& state) {
    if (state.values.erase(key) != 0) state.dirty = true;
  });
}

void StoredPreferences::DeleteAll() {
  WithPrefs([](PrefsState& state) {
    state.values.clear();
    state.dirty = true;
  });
}

bool StoredPreferences::Save() {
  PrefsState& state = State();
  std::lock_guard saving(state.saveMutex);
  fs::path file;
  std::string text;
  {
    std::lock_guard lock(state.mutex);
    if (!state.loaded || !state.dirty) return true;
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : state.values) {
      if (const float* number = std::get_if<float>(&value)) {
        document[key] = FloatForFile(*number);
      } else {
        // The slot is taken first: clang 14 cannot capture a structured binding.
        nlohmann::json& slot = document[key];
        std::visit([&slot](const auto& stored) { slot = stored; }, value);
      }
    }
    text = document.dump(2) + "\n";
    file = state.file;
    // Cleared now so changes made while the file is written are saved next time.
    state.dirty = false;
  }

  const std::string problem = ReplaceFile(file, text);
  if (problem.empty()) return true;
  {
    std::lock_guard lock(state.mutex);
    state.dirty = true;
  }
  Debug::LogError("StoredPreferences: cannot save " + file.string() + ": " + problem);
  return false;
}

void StoredPreferences::Reset() {
  PrefsState& state = State();
  std::lock_guard lock(state.mutex);
  state.loaded = false;
  state.dirty = false;
  state.values.clear();
  state.file.clear();
}

}  // namespace engine
