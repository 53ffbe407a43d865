/*
 * Loads the deployment's JSON file into the settings objects of the codec, network, script and
 * update code. The text is read whole, parsed and copied through a SettingsReader into local
 * settings objects, each starting from its built-in values. Two members need further work: the
 * action records key is decoded from hexadecimal, and the script key is fetched from a second
 * file. The Apply calls come last, once no step can fail any more, so a refused file changes no
 * setting.
 */
#include "DeploymentSettings.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "SettingsReader.h"

#include "core/codecs/CodecSettings.h"
#include "core/helper/CheckCodeSettings.h"
#include "core/lua/ToolkitSettings.h"
#include "core/lua/TranslationSettings.h"
#include "core/net/ActionRecordsSettings.h"
#include "core/net/NetworkHttpSettings.h"
#include "core/net/NetworkSettings.h"
#include "resources/update/UnpackSettings.h"
#include "resources/update/UpdateRequestSettings.h"
#include "sprites/web/WebSpriteSettings.h"

namespace orvessa::app {

namespace {

using nlohmann::json;

// An empty file gives an empty string, while nullopt means that the file could not be opened.
// Binary mode keeps the bytes as they are, without line-end translation.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The byte limits of outside data: at least one byte, at most 4 GiB.
constexpr int64_t kMostLimitBytes = int64_t{1} << 32;
// A day: a request that may take longer has no limit worth the name (0 means none).
constexpr double kMostRequestSeconds = 86400.0;
// The cap on waiting received messages: at least one; a billion is the most that may be set.
constexpr int64_t kMostQueuedMessages = 1000000000;

// Exactly 16 hexadecimal digits, most significant first.
std::optional<uint64_t> HexKey(const std::string& text) {
  // Sixteen digits of four bits fill the 64-bit key exactly, so the shifts below never push a
  // digit out.
  if (text.size() != 16) return std::nullopt;
  uint64_t key = 0;
  for (const char digit : text) {
    // Stays -1 unless one of the three digit ranges matches, so a sign, a space or an "0x" prefix
    // is refused.
    int value = -1;
    if (digit >= '0' && digit <= '9') value = digit - '0';
    if (digit >= 'a' && digit <= 'f') value = digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') value = digit - 'A' + 10;
    if (value < 0) return std::nullopt;
    // Each digit moves the earlier ones up by four bits: a text ending in "ff" after fourteen
    // zeros gives 15, then 15 * 16 + 15 = 255.
    key = (key << 4) | static_cast<uint64_t>(value);
  }
  return key;
}

}  // namespace

bool ApplyDeploymentSettings(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadWhole(file);
  if (!text) {
    error = file.string() + ": cannot be read";
    return false;
  }
  json root;
  try {
    root = json::parse(*text);
  } catch (const json::exception&) {
    // A syntax error, or a number too large for any type (1e400). The parser's message may
    // quote the text, which holds secrets.
    error = file.string() + ": not valid JSON";
    return false;
  }
  // Valid JSON may still be a list or a bare number, which has no members to look up.
  if (!root.is_object()) {
    error = file.string() + ": the top level must be an object";
    return false;
  }

  CheckCodeSettings checkCodes;
  ToolkitSettings toolkit;
  CodecSettings codecs;
  NetworkSettings network;
  NetworkHttpSettings http;
  TranslationSettings translation;
  UpdateRequestSettings updateRequests;
  UnpackSettings unpack;
  WebSpriteSettings webSprites;
  ActionRecordsSettings actionRecords;
  std::string scriptKeyFile;
  std::string actionRecordsKey;
  // The prefix is empty because the file name is put in front of the problem at the end, for the
  // reader's problems and the later ones alike.
  SettingsReader reader(root, "");
  reader.Get("checkCodeSaltA", checkCodes.saltA);
  reader.Get("checkCodeSaltB", checkCodes.saltB);
  reader.Get("uuidSalt", toolkit.uuidSalt);
  reader.Get("scriptKeyFile", scriptKeyFile);
  reader.Whole("maxDecodedBytes", codecs.maxDecodedBytes, 1, kMostLimitBytes);
  reader.Whole("maxInflatedMessageBytes", network.maxInflatedBodyBytes, 1, kMostLimitBytes);
  reader.Whole("maxQueuedMessages", network.maxQueuedMessages, 1, kMostQueuedMessages);
  reader.Number("httpRequestTimeoutSeconds", http.requestTimeoutSeconds, 0.0, kMostRequestSeconds);
  reader.Get("translationHost", translation.host);
  reader.Get("translationSignKey", translation.signKey);
  reader.Get("requestSignSalt", updateRequests.requestSignSalt);
  reader.Whole("maxHttpAnswerBytes", updateRequests.maxAnswerBytes, 1, kMostLimitBytes);
  reader.Whole("maxUnpackedBytes", unpack.maxUnpackedBytes, 1, kMostLimitBytes);
  reader.Whole("maxWebPictureSide", webSprites.maxPictureSide, 1,
               WebSpriteSettings::MostPictureSide);
  reader.Whole("maxWebPictureBytes", webSprites.maxPictureBytes, 1, kMostLimitBytes);
  reader.Get("actionRecordsKey", actionRecordsKey);
  std::string problem = reader.Problem();
  // An empty text counts as a missing member and leaves the built-in cipherKey. Testing `problem`
  // first keeps the earliest problem from being overwritten.
  if (problem.empty() && !actionRecordsKey.empty()) {
    if (const std::optional<uint64_t> key = HexKey(actionRecordsKey)) {
      actionRecords.cipherKey = *key;
    } else {
      problem = "'actionRecordsKey' must be 16 hexadecimal digits";
    }
  }
  if (problem.empty() && !scriptKeyFile.empty()) {
    // The base is the deployment file's folder, not the working directory: "keys/a.xml" named by
    // "/srv/d/deploy.json" means "/srv/d/keys/a.xml". An absolute path replaces the folder, as
    // path's operator/ does.
    const std::filesystem::path keyPath = file.parent_path() / scriptKeyFile;
    const std::optional<std::string> key = ReadWhole(keyPath);
    if (key) {
      codecs.r1PrivateKeyXml = *key;
    } else {
      problem = "'scriptKeyFile': " + keyPath.string() + " cannot be read";
    }
  }
  if (!problem.empty()) {
    error = file.string() + ": " + problem;
    return false;
  }
  // Nothing from here on returns false. A new check belongs above this point, or a refused file
  // would leave part of the settings applied.
  CheckCodeSettings::Apply(std::move(checkCodes));
  ToolkitSettings::Apply(std::move(toolkit));
  CodecSettings::Apply(std::move(codecs));
  NetworkSettings::Apply(network);
  NetworkHttpSettings::Apply(http);
  TranslationSettings::Apply(std::move(translation));
  UpdateRequestSettings::Apply(std::move(updateRequests));
  UnpackSettings::Apply(unpack);
  WebSpriteSettings::Apply(webSprites);
  ActionRecordsSettings::Apply(actionRecords);
  return true;
}

}  // namespace orvessa::app
