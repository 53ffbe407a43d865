#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/DateEx.h"
#include "core/settings/KToolTypes.h"
#include "core/settings/NewListValue.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/render/Shader.h"

namespace orvessa {

// The framework's tool functions: type lookup by name, child destruction, a short MD5 text, a
// folder write test, a shader cache, parenting with a transform reset, the two-level split
// texts of stored counters, and the conversion of a server time to a date.
class KTool {
 public:
  KTool() = delete;

  // A class found by name: an engine component type or one of the program's own classes.
  struct Type {
    const engine::TypeInfo* engineType = nullptr;
    const ProgramType* programType = nullptr;

    explicit operator bool() const { return engineType || programType; }
  };

  // The engine's type registry first, then the program's own classes (KToolTypes); none when
  // neither knows the name. The caller says what a miss means for it.
  static Type FindType(const std::string& qualifiedName);

  // Detaches and destroys every child of the object, first child first: at once in the editor
  // outside play mode, otherwise at the end of the frame.
  static void DestroySceneObjectChildren(engine::SceneObject* object);

  // The MD5 digest of the text encoded as UTF-16 little-endian (two bytes a code unit, no
  // byte-order mark).
  static std::array<uint8_t, 16> MD5_bytes(std::string_view text);
  // Digest bytes 4 to 11 as 16 upper-case hexadecimal digits.
  static std::string MD5_16bit(std::string_view text);

  // Creates a new file with a random name in the folder (failing when one exists), writes
  // "1", closes and deletes it: true when all of that succeeds.
  static bool HasWriteAccessToFolder(const std::string& folder);

  // A shader by name through the cache. A name looked up before answers from the cache, a
  // miss included (logged only the first time); a cached shader that has since been
  // destroyed is looked up again.
  static engine::Shader* FindShader(const std::string& name);
  // Shader name -> the shader found for it (none for a miss).
  static inline std::map<std::string, engine::Ref<engine::Shader>> CacheShaders;

  // Makes the child a child of the parent (keeping its world placement), then
  // ResetTransform. No child: an error line, no effect; no parent makes it a root.
  static void SetChild(engine::SceneObject* child, engine::SceneObject* parent,
                       bool keepRotation = false, bool keepScale = false);
  static void SetChild(engine::Transform* child, engine::Transform* parent,
                       bool keepRotation = false, bool keepScale = false);
  // Local position zero; local rotation zero unless kept; local scale one unless kept.
  static void ResetTransform(engine::Transform* transform, bool keepRotation = false,
                             bool keepScale = false);

  // The text split at the outer separator; each trimmed, non-empty piece split at the inner
  // separator; a piece of exactly two parts adds the entry, its parts converted to T and K by
  // ValueConvert. Other pieces are skipped; so, with an error line, are pieces whose parts do
  // not convert and pieces repeating a key (the first stays).
  template <class T, class K>
  static std::map<T, K> SplitToDict(std::string_view text, char outer, char inner) {
    std::map<T, K> table;
    for (const auto& [keyText, valueText] : SplitPairs(text, outer, inner)) {
      std::optional<std::pair<T, K>> entry;
      try {
        entry.emplace(ValueConvert::To<T>(keyText), ValueConvert::To<K>(valueText));
      } catch (const ValueConversionError& error) {
        Log::Error("KTool.SplitToDict: skipped '{0}{1}{2}': {3}", keyText, inner, valueText,
                   error.what());
        continue;
      }
      if (!table.insert(std::move(*entry)).second) {
        Log::Error("KTool.SplitToDict: skipped '{0}{1}{2}': the key is there already", keyText,
                   inner, valueText);
      }
    }
    return table;
  }

  // For each entry in table order: the key's text, the inner separator, the value's text
  // and the outer separator (so the text ends with one).
  template <class Table>
  static std::string DictToSplitStr(const Table& table, char outer, char inner) {
    std::string text;
    for (const auto& [key, value] : table) {
      text += Format("{0}", key);
      text += inner;
      text += Format("{0}", value);
      text += outer;
    }
    return text;
  }

  // 1970-01-01 00:00 (no zone) plus the milliseconds and the offset seconds; nothing, with an
  // error line, when that leaves the calendar.
  static std::optional<Date> GetDateTimeByUtcMilliseconds(int64_t milliseconds,
                                                          int64_t offsetSeconds);

 private:
  // The (key, value) texts of SplitToDict's pieces of exactly two parts.
  static std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view text,
                                                                     char outer, char inner);
};

}  // namespace orvessa
