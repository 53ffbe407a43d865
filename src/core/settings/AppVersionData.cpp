/*
 * Composes the version text from the build record, the local-version reader and the developer flag
 * letters, as they stand at the moment of the call.
 */
#include "core/settings/AppVersionData.h"

#include <iterator>

#include "core/helper/TextFormat.h"
#include "core/settings/BuildVersionRecord.h"
#include "core/settings/SimpleConfig.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/assets/TextAsset.h"

namespace orvessa {

namespace {

constexpr const char* kUnknownBuild = "unkown";
constexpr const char* kDefaultAppVersion = "0.1.0";

AppVersionData::LocalVersionReader& Reader() {
  // Created on first use, so a reader can be installed however early registration runs.
  static AppVersionData::LocalVersionReader reader;
  return reader;
}

}  // namespace

std::string AppVersionData::GetAppVersion() {
  std::string buildName = kUnknownBuild;
  std::string appVersion = kDefaultAppVersion;
  if (engine::TextAsset* record = LoadBuildVersionRecord()) {
    SimpleConfig config;
    if (config.LoadString(record->GetText(), kBuildVersionRecord)) {
      buildName = config.Get("BuildName", kUnknownBuild);
      // The build name is read first because it is the fallback here: a record with only
      // BuildName=rc1 gives "rc1_rc1_10000 " with no reader and no flags.
      appVersion = config.Get("AppVersionNum", buildName);
    } else {
      engine::Debug::LogWarning(
          Format("AppVersionData: the build record '{0}' is empty; the default version is used\n",
                 kBuildVersionRecord));
    }
  }
  std::optional<int32_t> localVersion;
  // Calling an empty std::function would throw, hence the test.
  if (Reader()) localVersion = Reader()();
  return Format("{0}_{1}_{2} {3}", appVersion, buildName, localVersion.value_or(defalutValue),
                devflag);
}

void AppVersionData::ChangeDevFlag(DevFlag flag, bool enabled) {
  const auto bits = static_cast<int32_t>(flag);
  flagTotal = enabled ? (flagTotal | bits) : (flagTotal & ~bits);
  constexpr struct {
    DevFlag flag;
    char letter;
  } kLetters[] = {
      {DevFlag::EnableDev, 'd'}, {DevFlag::EnableFullFlow, 'f'}, {DevFlag::EnableDebug, 'g'}};
  // Room for the space and one character per table entry. With flagTotal 5 the text is " dg";
  // clearing EnableDev leaves 4 and " g", and clearing the last flag leaves the single space.
  char text[1 + std::size(kLetters)] = {' '};
  size_t length = 1;
  for (const auto& entry : kLetters) {
    if (flagTotal & static_cast<int32_t>(entry.flag)) text[length++] = entry.letter;
  }
  devflag.assign(text, length);
}

void AppVersionData::SetLocalVersionReader(LocalVersionReader reader) {
  Reader() = std::move(reader);
}

}  // namespace orvessa
