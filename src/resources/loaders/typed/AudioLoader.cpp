/*
 * Wraps the caller's callback so that it receives the result as an AudioClip; the loading itself
 * is left to AssetBridgeLoader.
 */
#include "resources/loaders/typed/AudioLoader.h"

namespace orvessa {

std::shared_ptr<AudioLoader> AudioLoader::Load(const std::string& url,
                                               const AudioClipCallback& callback) {
  // Stays empty when no callback is given.
  LoaderDelgate delegate;
  if (callback) {
    delegate = [callback](bool isOk, const LoaderResult& result) {
      callback(isOk, result.ObjectAs<engine::AudioClip>());
    };
  }
  return AutoNew<AudioLoader>(url, delegate);
}

}  // namespace orvessa
