#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvessa::app {

// The deployment's secrets and limits: the check-code salts shared with the game server, the
// device-id salt, the key of the enciphered scripts, the chat-translation service and its
// signing key, and the size, count and time limits of outside data. They come
// from a JSON file of their own (named by player.json's "deployment" or by --deployment), so
// that a build can keep them out of the game folder. Nothing here is ever logged.
//
//   { "checkCodeSaltA": "...", "checkCodeSaltB": "...", "uuidSalt": "...",
//     "scriptKeyFile": "keys/launcher-key.xml", "maxDecodedBytes": 268435456,
//     "maxInflatedMessageBytes": 16777216, "maxQueuedMessages": 10000,
//     "httpRequestTimeoutSeconds": 60, "maxWebPictureSide": 4096, "maxWebPictureBytes": 16777216,
//     "maxHttpAnswerBytes": 16777216,
//     "translationHost": "...", "translationSignKey": "...", "actionRecordsKey": "<16 hex>" }
//
// Every member is optional; a missing one keeps its built-in value (empty salts, no key).
// "scriptKeyFile" is relative to the deployment file's folder.
//
// Reads the file and applies every setting, before the first scene loads. On a problem returns
// false with `error` naming the file and the member; nothing is applied then.
bool ApplyDeploymentSettings(const std::filesystem::path& file, std::string& error);

}  // namespace orvessa::app
