/*
 * Stores one loader outcome in a variant and hands it back by kind. The constructors here turn an
 * empty handle into the empty state, and the accessors return null when another kind is held, so a
 * caller can probe a result without knowing its kind first.
 */
#include "resources/loaders/LoaderResult.h"

#include <utility>

namespace orvessa {

LoaderResult::LoaderResult(SharedBytes bytes) : value_(bytes ? Value(std::move(bytes)) : Value()) {}

// An empty string is kept as a text, so the result is not null.
LoaderResult::LoaderResult(std::string text) : value_(std::move(text)) {}

LoaderResult::LoaderResult(std::shared_ptr<engine::http::Download> download)
    : value_(download ? Value(std::move(download)) : Value()) {}

LoaderResult::LoaderResult(SharedSprites sprites)
    : value_(sprites ? Value(std::move(sprites)) : Value()) {}

bool LoaderResult::IsNull() const {
  return std::visit(
      [](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return true;
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return false;
        } else {
          // An engine reference empties when its object is destroyed, so a result can become null
          // later without being changed.
          return !held;
        }
      },
      value_);
}

engine::Object* LoaderResult::Object() const {
  const auto* object = std::get_if<engine::Ref<engine::Object>>(&value_);
  return object ? object->Get() : nullptr;
}

SharedBytes LoaderResult::AsBytes() const {
  const auto* bytes = std::get_if<SharedBytes>(&value_);
  return bytes ? *bytes : nullptr;
}

const std::string* LoaderResult::Text() const {
  // Points into this result, so it is valid only while the result lives and keeps its text.
  return std::get_if<std::string>(&value_);
}

std::shared_ptr<AbstractResourceLoader> LoaderResult::Loader() const {
  const auto* loader = std::get_if<std::shared_ptr<AbstractResourceLoader>>(&value_);
  return loader ? *loader : nullptr;
}

std::shared_ptr<engine::http::Download> LoaderResult::AsDownload() const {
  const auto* download = std::get_if<std::shared_ptr<engine::http::Download>>(&value_);
  return download ? *download : nullptr;
}

LoaderResult::SharedSprites LoaderResult::Sprites() const {
  const auto* sprites = std::get_if<SharedSprites>(&value_);
  return sprites ? *sprites : nullptr;
}

}  // namespace orvessa
