#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Internal.h"
#include "core/settings/ComponentSingleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/text/FontAsset.h"

namespace engine {
class Object;
}

namespace orvessa {

// Extension fonts for the characters no font of a text's chain can provide: a table of
// UTF-16 ranges, each naming an extension font (a template carrying one font asset in an
// AssetContainer), loaded on demand and appended to the root font's fallback list. Each font
// is tried once per process. The table is empty until the scripts give it range lines
// ("start,end,font", bounds hexadecimal) through ChangeExtenDefine.
// Scene field: "rootFont" (a reference).
class FontExtenUtil : public ComponentSingleton<FontExtenUtil> {
  ENGINE_COMPONENT(FontExtenUtil)

 public:
  using Range = std::pair<int, int>;

  // Replaces the range table with the lines; lines that cannot be applied are left out with a
  // warning. Fonts already loaded stay loaded.
  void ChangeExtenDefine(const std::vector<std::string>& lines);
  // Starts loading the extension fonts whose ranges hold one of the code points and that were
  // neither loaded, tried nor are loading; false when there was none to load.
  bool TryLoadExtenFont(std::u16string_view codepoints);
  // Appends the font to the root font's fallback list (once), and tells dynamic texts to set
  // their text again.
  void AddFontToFallbackList(engine::text::FontAsset* newfont);
  // Maps every font of the dynamic texts' glyph manager again.
  void RefreshFontMap();

  engine::text::FontAsset* RootFont() const { return rootFont_.Get(); }
  void SetRootFont(engine::text::FontAsset* font) { rootFont_ = font; }
  // The ranges, sorted by start, and the font each names.
  ORVESSA_PROPERTY const std::vector<Range>& FontCodePoints() const { return fontCodePoints_; }
  ORVESSA_PROPERTY const std::map<Range, std::string>& CodePoints2Font() const {
    return codePoints2Font_;
  }
  // The range lines last applied.
  ORVESSA_PROPERTY const std::vector<std::string>& ExtenDefine() const { return extenDefine_; }
  ORVESSA_PROPERTY const std::set<std::string>& FontLoading() const { return fontLoading_; }
  ORVESSA_PROPERTY const std::set<std::string>& FontLoaded() const { return fontLoaded_; }

 private:
  void OnFontLoaded(const std::string& name, const std::string& path, engine::Object* instance);

  engine::Ref<engine::text::FontAsset> rootFont_;
  std::vector<Range> fontCodePoints_;
  std::map<Range, std::string> codePoints2Font_;
  // The game's own lines, kept as the starting record; nothing applies them before the first
  // command.
  std::vector<std::string> extenDefine_{"0e01,0e5b,main_sdf_d2", "0600,06FF,main_sdf_d2"};
  std::set<std::string> fontLoading_;
  std::set<std::string> fontWillLoad_;
  std::set<std::string> fontLoaded_;
};

}  // namespace orvessa
