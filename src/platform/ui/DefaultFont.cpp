#include "platform/ui/DefaultFont.h"

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Font.h"
#include "platform/ui/TextMetric.h"

namespace engine::ui {

Font* DefaultFont() {
  static Ref<Font> font;
  // A font of an earlier store reads as none once that store is cleared.
  if (!font || !ObjectStore::Current() || !ObjectStore::Current()->Owns(font.Get())) {
    font = Ref<Font>(TextMetric::CreateSystemFont(DefaultFontName, DefaultFontSize));
  }
  return font.Get();
}

}  // namespace engine::ui
