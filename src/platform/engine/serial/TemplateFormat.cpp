/*
 * Turns template JSON into a detached object tree and a tree back into JSON. Load makes a context
 * and calls Read, which parses the text, checks the document's members and builds the tree. Each
 * stage records its errors in that shared context and reports failure through false or nullptr;
 * the log line is written in Load alone. Writing notes the tree in the context first, then writes
 * it and wraps it with the version.
 */
#include "platform/engine/serial/TemplateFormat.h"

#include <exception>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/JsonValues.h"
#include "platform/engine/serial/ObjectFormat.h"
#include "platform/engine/serial/SerializationSteps.h"

namespace engine {

using nlohmann::json;

bool TemplateFormat::ParseDocument(std::string_view text, json& out,
                                   SerializationContext& context) {
  std::string error;
  if (!json_values::Parse(text, out, error)) {
    context.Error(error);
    return false;
  }
  return true;
}

bool TemplateFormat::CheckDocument(const json& document, const char* member,
                                   SerializationContext& context) {
  if (!document.is_object()) {
    context.Error("the document must be a JSON object, got " + json_values::KindName(document));
    return false;
  }
  auto format = document.find("format");
  if (format == document.end()) {
    context.Error("the document has no \"format\"");
    return false;
  }
  // The kind is tested first because get<int> throws on a value such as a string.
  if (!json_values::IsInt(*format) || format->get<int>() != kVersion) {
    context.Error("unsupported format " + format->dump() + " (this build reads format " +
                  std::to_string(kVersion) + ")");
    return false;
  }
  // Unknown members are looked for before the missing one, so {"format": 1, "rot": {}} read with
  // member "root" is reported as unknown "rot", which points at the typing slip.
  for (const auto& [key, value] : document.items()) {
    if (key != "format" && key != member) {
      context.Error("unknown member \"" + key + "\" in the document");
      return false;
    }
  }
  if (!document.contains(member)) {
    context.Error(std::string("the document has no \"") + member + "\"");
    return false;
  }
  return true;
}

SceneObject* TemplateFormat::Read(std::string_view text, SerializationContext& context) {
  json document;
  if (!ParseDocument(text, document, context)) return nullptr;
  return ReadDocument(document, context);
}

SceneObject* TemplateFormat::ReadDocument(const json& document, SerializationContext& context) {
  if (!CheckDocument(document, "root", context)) return nullptr;
  // Indexing a const document needs the key to exist; CheckDocument has just established that.
  return ReadTree(document["root"], context);
}

SceneObject* TemplateFormat::ReadTree(const json& object, SerializationContext& context) {
  // Taken before anything is built, so the tree's first object can still be found when the context
  // already holds others.
  const int firstNode = context.ObjectCount();
  SceneObject* root = nullptr;
  try {
    root = object_format::Read(object, nullptr, nullptr, context);
    // References wait until the whole tree has been read, since a field may name an object that
    // comes later.
    if (!context.HasErrors()) context.ResolveDeferred();
  } catch (const std::exception& failure) {
    context.Error(std::string("malformed data (") + failure.what() + ")");
    // The first object built is the root of whatever was made before the throw.
    if (!root) root = context.FindNode(firstNode);
  }
  // Errors can be recorded without a throw, so a non-null root does not mean success. A context
  // that already has errors on entry also makes this read fail.
  if (context.HasErrors()) {
    if (root) DestroyImmediate(root);
    return nullptr;
  }
  // Reached only when no error was recorded, so these steps do not see a partial tree.
  SerializationSteps::AfterLoad(context, firstNode);
  return root;
}

json TemplateFormat::WriteTree(const SceneObject& root, SerializationContext& context) {
  // Noting comes first so that the context knows the whole tree before any reference in it is
  // written.
  object_format::NoteTree(root, "", context);
  return object_format::Write(root, context);
}

json TemplateFormat::Write(const SceneObject& root, SerializationContext& context) {
  return json{{"format", kVersion}, {"root", WriteTree(root, context)}};
}

SceneObject* TemplateFormat::Load(const std::string& sourceName, std::string_view text,
                                  AssetResolver assetResolver) {
  SerializationContext context(sourceName, std::move(assetResolver));
  SceneObject* root = Read(text, context);
  if (!root) Debug::LogError("Cannot load " + context.Summary());
  return root;
}

}  // namespace engine
