#pragma once

#include <memory>
#include <string>
#include <variant>

#include "core/Internal.h"
#include "core/helper/ByteArray.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace engine::http {
class Download;
}

namespace orvessa {

class AbstractResourceLoader;

// What a loader finished with: nothing, an engine object (an asset, a bundle, a component),
// the bytes of a file, a text, another loader, a download, or the sprites of a sheet. A result is
// null when it holds nothing, an engine object that has been destroyed since, or an empty handle; a
// text always counts as a result.
class ORVESSA_INTERNAL LoaderResult {
 public:
  // The sprites of a sprite sheet in load order; an empty place stays none.
  using SharedSprites = std::shared_ptr<const std::vector<engine::Ref<engine::Sprite>>>;
  using Value = std::variant<std::monostate, engine::Ref<engine::Object>, SharedBytes, std::string,
                             std::shared_ptr<AbstractResourceLoader>,
                             std::shared_ptr<engine::http::Download>, SharedSprites>;

  LoaderResult() = default;
  LoaderResult(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null reads naturally
  template <class T>
  requires std::is_base_of_v<engine::Object, T> LoaderResult(
      T* object)  // NOLINT(google-explicit-constructor)
      : value_(object ? Value(engine::Ref<engine::Object>(object)) : Value()) {}
  LoaderResult(SharedBytes bytes);  // NOLINT(google-explicit-constructor)
  LoaderResult(std::string text);   // NOLINT(google-explicit-constructor)
  template <class T>
  requires std::is_base_of_v<AbstractResourceLoader, T> LoaderResult(
      std::shared_ptr<T> loader)  // NOLINT(google-explicit-constructor)
      : value_(loader ? Value(std::shared_ptr<AbstractResourceLoader>(std::move(loader)))
                      : Value()) {}
  LoaderResult(std::shared_ptr<engine::http::Download> download);  // NOLINT
  LoaderResult(SharedSprites sprites);                             // NOLINT

  bool IsNull() const;
  explicit operator bool() const { return !IsNull(); }

  // The engine object held, or nullptr (also for a destroyed one).
  engine::Object* Object() const;
  template <class T>
  T* ObjectAs() const {
    return dynamic_cast<T*>(Object());
  }
  // The bytes held, or an empty handle.
  SharedBytes AsBytes() const;
  // The text held, or nullptr.
  const std::string* Text() const;
  std::shared_ptr<AbstractResourceLoader> Loader() const;
  std::shared_ptr<engine::http::Download> AsDownload() const;
  // The sprites held, or an empty handle.
  SharedSprites Sprites() const;

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

}  // namespace orvessa
