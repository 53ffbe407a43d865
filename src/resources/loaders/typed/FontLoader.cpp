/*
 * Adapts a font callback to the general loader delegate by casting the result to Font, and leaves
 * the loading to AssetBridgeLoader.
 */
#include "resources/loaders/typed/FontLoader.h"

namespace orvessa {

std::shared_ptr<FontLoader> FontLoader::Load(const std::string& path,
                                             const FontCallback& callback) {
  // Without a callback this remains empty.
  LoaderDelgate delegate;
  if (callback) {
    delegate = [callback](bool isOk, const LoaderResult& result) {
      callback(isOk, result.ObjectAs<engine::Font>());
    };
  }
  return AutoNew<FontLoader>(path, delegate);
}

}  // namespace orvessa
