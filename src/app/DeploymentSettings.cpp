#include "DeploymentSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/helper/CheckCodeSettings.h"
#include "core/lua/ToolkitSettings.h"
#include "core/lua/TranslationSettings.h"
#include "core/net/NetworkHttpSettings.h"
#include "core/net/NetworkSettings.h"
#include "resources/codecs/CodecSettings.h"

namespace orvessa::app {

namespace {

using nlohmann::json;

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies an optional member of the expected kind; the first problem is kept.
template <class T>
void Take(const json& root, const char* key, T& out, std::string& problem) {
  if (!problem.empty() || !root.contains(key)) return;
  try {
    out = root.at(key).get<T>();
  } catch (const json::exception&) {
    problem = std::string("'") + key + "' has the wrong kind of value";
  }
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
  } catch (const json::parse_error&) {
    // The parser's message may quote the text, which holds secrets.
    error = file.string() + ": not valid JSON";
    return false;
  }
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
  std::string scriptKeyFile;
  std::string problem;
  Take(root, "checkCodeSaltA", checkCodes.saltA, problem);
  Take(root, "checkCodeSaltB", checkCodes.saltB, problem);
  Take(root, "uuidSalt", toolkit.uuidSalt, problem);
  Take(root, "scriptKeyFile", scriptKeyFile, problem);
  Take(root, "maxDecodedBytes", codecs.maxDecodedBytes, problem);
  Take(root, "maxInflatedMessageBytes", network.maxInflatedBodyBytes, problem);
  Take(root, "maxQueuedMessages", network.maxQueuedMessages, problem);
  Take(root, "httpRequestTimeoutSeconds", http.requestTimeoutSeconds, problem);
  Take(root, "translationHost", translation.host, problem);
  Take(root, "translationSignKey", translation.signKey, problem);
  if (problem.empty() && codecs.maxDecodedBytes == 0)
    problem = "'maxDecodedBytes' must be positive";
  if (problem.empty() && network.maxInflatedBodyBytes == 0) {
    problem = "'maxInflatedMessageBytes' must be positive";
  }
  if (problem.empty() && network.maxQueuedMessages == 0) {
    problem = "'maxQueuedMessages' must be positive";
  }
  if (problem.empty() && !scriptKeyFile.empty()) {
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
  CheckCodeSettings::Apply(std::move(checkCodes));
  ToolkitSettings::Apply(std::move(toolkit));
  CodecSettings::Apply(std::move(codecs));
  NetworkSettings::Apply(network);
  NetworkHttpSettings::Apply(http);
  TranslationSettings::Apply(std::move(translation));
  return true;
}

}  // namespace orvessa::app
