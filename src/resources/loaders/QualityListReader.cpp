/*
 * Installs a reader that loads a quality list as a text asset through the resource module and
 * returns its text, or nothing when no text came.
 */
#include "resources/loaders/QualityListReader.h"

#include <memory>
#include <optional>
#include <string>

#include "core/settings/QualityServices.h"
#include "platform/engine/assets/TextAsset.h"
#include "resources/loaders/AssetFileLoader.h"
#include "resources/loaders/KResourceModule.h"

namespace orvessa {

void InstallQualityListReader() {
  SetQualityListReader([](const std::string& path) -> std::optional<std::string> {
    bool finished = false;
    std::string text;
    bool loaded = false;
    std::shared_ptr<AssetFileLoader> loader = KResourceModule::LoadBundle(
        path, [&finished, &text, &loaded](bool isOk, engine::Object* asset) {
          finished = true;
          // The cast gives null for a null asset as well as for one that is not a text, so both
          // leave `loaded` false.
          const auto* textAsset = dynamic_cast<const engine::TextAsset*>(asset);
          if (isOk && textAsset) {
            loaded = true;
            text = textAsset->GetText();
          }
        });
    // The callback copied the text, so the string does not depend on the loader released here.
    if (loader) loader->Release();
    // A load that finished without a text counts as a missing list.
    if (!finished || !loaded) return std::nullopt;
    return text;
  });
}

}  // namespace orvessa
