/*
 * Keeps a list of names as one joined string in the engine's stored preferences, holding no copy
 * in memory between calls. Save appends to that string directly, while DeleteKey splits it, drops
 * one name and joins the rest. Whether a list exists is decided by HasKey.
 */
#include "core/settings/PrefesDataStore.h"

#include "core/helper/Log.h"
#include "platform/engine/app/StoredPreferences.h"

namespace orvessa {
namespace {

std::optional<std::string> Stored() {
  if (!engine::StoredPreferences::HasKey(PrefesDataStore::PrefsKey)) return std::nullopt;
  return engine::StoredPreferences::GetString(PrefesDataStore::PrefsKey);
}

// Empty pieces are kept, so Join rebuilds the same text: "a##b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(PrefesDataStore::Separator, start);
    names.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return names;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += PrefesDataStore::Separator;
    text += names[i];
  }
  return text;
}

}  // namespace

// Names and lists are passed as arguments of the log format, never as the format itself, so a
// name holding braces is logged as it is.
std::string PrefesDataStore::Save(const std::string& name) {
  Log::Info("PrefesDataStore Save .... key ===  {0}", name);
  const std::optional<std::string> stored = Stored();
  // With "a#b" stored, saving "c" writes "a#b#c"; with no list the name stands alone, without a
  // leading separator.
  const std::string text = stored ? *stored + Separator + name : name;
  engine::StoredPreferences::SetString(PrefsKey, text);
  Log::Info("PrefesDataStore Save .... key ===  {0}", name);
  // Reads the store again after writing; the text built here is the fallback when the key is not
  // found.
  return Get().value_or(text);
}

std::optional<std::string> PrefesDataStore::Get() {
  std::optional<std::string> stored = Stored();
  if (stored) Log::Info("PrefesDataStore Get .... list ===  {0}", *stored);
  return stored;
}

std::optional<std::vector<std::string>> PrefesDataStore::DeleteKey(const std::string& name) {
  const std::optional<std::string> stored = Stored();
  if (!stored) return std::nullopt;
  std::vector<std::string> names = Split(*stored);
  for (auto it = names.begin(); it != names.end(); ++it) {
    if (*it == name) {
      names.erase(it);
      // Later duplicates stay, and the loop has to end here because erase invalidates the
      // iterator.
      break;
    }
  }
  const std::string text = Join(names);
  engine::StoredPreferences::SetString(PrefsKey, text);
  Log::Info("PrefesDataStore DeleteKey .... sb ===  {0}", text);
  return names;
}

void PrefesDataStore::Clear() {
  engine::StoredPreferences::DeleteKey(PrefsKey);
}

}  // namespace orvessa
