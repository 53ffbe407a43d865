#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/serial/SerializationContext.h"

namespace engine {

class SceneObject;

// A template document: {"format": 1, "root": <object>} (objects as in ObjectFormat.h).
//
// Reading builds the whole tree detached (no callbacks), reads every field, resolves every
// reference, and only then hands the tree back, so whoever attaches it to a scene or a parent
// wakes objects whose references are already set. On any error the partial tree is destroyed
// at once and nullptr comes back; nothing is left anywhere.
class TemplateFormat {
 public:
  static constexpr int kVersion = 1;

  // These record errors in the context and log nothing.
  static SceneObject* Read(std::string_view text, SerializationContext& context);
  static SceneObject* ReadDocument(const nlohmann::json& document, SerializationContext& context);
  // One object tree (the document's "root").
  static SceneObject* ReadTree(const nlohmann::json& object, SerializationContext& context);

  // The document of a live or detached tree; `root` becomes the document's root, whatever
  // its parents. References outside the tree go into the context's side table (see
  // SerializationContext) unless its asset path finder names them.
  static nlohmann::json Write(const SceneObject& root, SerializationContext& context);
  static nlohmann::json WriteTree(const SceneObject& root, SerializationContext& context);

  // Reads a template; on error logs one line naming `sourceName` and what is wrong.
  static SceneObject* Load(const std::string& sourceName, std::string_view text,
                           AssetResolver assetResolver);

  // Shared with scene files: parses the text and checks {"format": 1, ...} with exactly the
  // given members besides "format". Records what is wrong.
  static bool ParseDocument(std::string_view text, nlohmann::json& out,
                            SerializationContext& context);
  static bool CheckDocument(const nlohmann::json& document, const char* member,
                            SerializationContext& context);
};

}  // namespace engine
