/*
 * Loads extra fonts on demand for characters that fall in a table of code ranges, and appends them
 * to the root font's fallback list. ChangeExtenDefine fills the table; TryLoadExtenFont matches
 * text against it and starts the loads; OnFontLoaded takes each result and passes its font to
 * AddFontToFallbackList. A requested name moves from fontLoading_ to fontLoaded_, and a name in
 * either set is not requested again. Until the table is filled, no lookup finds a font.
 */
#include "sprites/fonts/FontExtenUtil.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "resources/cache/AssetContainer.h"
#include "resources/cache/ResourceMgr.h"
#include "ui/components/DynamicTextHelper.h"

namespace orvessa {

namespace {

// A range bound: hexadecimal digits of either case, spaces around allowed, at most FFFF.
std::optional<int> ParseBound(std::string_view field) {
  const auto first = field.find_first_not_of(' ');
  // An empty or blank field has no bound; going on would call substr with npos, which throws.
  if (first == std::string_view::npos) return std::nullopt;
  field = field.substr(first, field.find_last_not_of(' ') - first + 1);
  // Four digits at most keep the value within FFFF, so the sum below cannot overflow. Leading
  // zeros count as digits.
  if (field.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : field) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    // For "0e01" the value runs 0, 14, 224, 3585.
    value = value * 16 + digit;
  }
  return value;
}

// Cuts at each comma and keeps empty fields: "a,,b" gives three, an empty line gives one. The
// views point into the caller's line and must not outlive it.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    fields.push_back(
        line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

std::string TickText() {
  return Format("[{0}|{1}]", engine::Time::FrameCount(), engine::Time::RealtimeSinceStartup());
}

}  // namespace

const engine::TypeInfo& FontExtenUtil::StaticType() {
  // Built once, on first use; the lambda adds the field before the info becomes const.
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("FontExtenUtil", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FontExtenUtil>(); });
    info.AddField(engine::MakeField("rootFont", &FontExtenUtil::rootFont_));
    return info;
  }();
  return type;
}

void FontExtenUtil::ChangeExtenDefine(const std::vector<std::string>& lines) {
  fontCodePoints_.clear();
  codePoints2Font_.clear();
  for (const std::string& line : lines) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // A line with fewer than three fields is refused before its bounds are parsed; fields after
    // the third are ignored.
    const std::optional<int> start = fields.size() >= 3 ? ParseBound(fields[0]) : std::nullopt;
    const std::optional<int> end = fields.size() >= 3 ? ParseBound(fields[1]) : std::nullopt;
    if (!start || !end || *end < *start) {
      engine::Debug::LogWarning(Format(
          "FontExtenUtil: the range line '{0}' is not start,end,font with hexadecimal bounds "
          "(start not above end); left out",
          line));
      continue;
    }
    const Range range{*start, *end};
    // Only an identical start and end count as a duplicate; overlapping ranges are both kept. The
    // font name is taken as written, spaces included.
    if (!codePoints2Font_.emplace(range, std::string(fields[2])).second) {
      engine::Debug::LogWarning(
          Format("FontExtenUtil: the range {0},{1} is given twice; the first line stays, '{2}' is "
                 "left out",
                 fields[0], fields[1], line));
    }
  }
  for (const auto& [range, font] : codePoints2Font_) fontCodePoints_.push_back(range);
  std::stable_sort(fontCodePoints_.begin(), fontCodePoints_.end(),
                   [](const Range& a, const Range& b) { return a.first < b.first; });
  extenDefine_ = lines;
}

bool FontExtenUtil::TryLoadExtenFont(std::u16string_view codepoints) {
  fontWillLoad_.clear();
  // Matching works on single UTF-16 units, so a character above FFFF is seen as its two
  // surrogates.
  for (const char16_t point : codepoints) {
    for (const Range& range : fontCodePoints_) {
      if (point < range.first || point > range.second) continue;
      // The ranges were copied from this map's keys, so the lookup finds an entry and never
      // inserts one.
      const std::string& name = codePoints2Font_[range];
      if (fontLoaded_.count(name) || fontLoading_.count(name) || fontWillLoad_.count(name)) {
        continue;
      }
      // The search goes on after a match, since overlapping ranges may name several fonts for one
      // character.
      fontWillLoad_.insert(name);
    }
  }
  if (fontWillLoad_.empty()) return false;
  ResourceMgr* cache = ResourceMgr::Instance();
  for (const std::string& name : fontWillLoad_) {
    const std::string path = cache ? cache->FindPrefabFull(name) : std::string();
    // A name without a path enters neither set, so a later call looks it up again. The result is
    // still true, as a font was wanted.
    if (path.empty()) {
      engine::Debug::LogWarning("-- FindPrefabFull failed fntname:" + name + "\n");
      continue;
    }
    // Marked before the request, so that a completion running inside the call finds the name to
    // erase.
    fontLoading_.insert(name);
    if (AppDefine::UILog > 1) {
      engine::Debug::LogWarning(
          Format("{0} FontExtenUtil load font={1} path={2}\n", TickText(), name, path));
    }
    // The callback holds copies of the strings and no pointer to this component, which may be
    // destroyed before the load ends.
    cache->InstantiateAsync(path, [name, path](engine::Object* instance) {
      if (FontExtenUtil* self = FontExtenUtil::Instance()) {
        self->OnFontLoaded(name, path, instance);
        return;
      }
      // The singleton is gone: the instance has nowhere to go.
      if (instance && ResourceMgr::Instance()) ResourceMgr::Instance()->DestroyObj(instance);
    });
  }
  return true;
}

void FontExtenUtil::OnFontLoaded(const std::string& name, const std::string& path,
                                 engine::Object* instance) {
  if (AppDefine::UILog > 1) {
    engine::Debug::LogWarning(Format("{0} FontExtenUtil loaded font={1} instance={2}\n", TickText(),
                                     name, instance != nullptr));
  }
  fontLoading_.erase(name);
  // Recorded before the instance is examined, so a font that failed to load is not requested
  // again.
  fontLoaded_.insert(name);
  auto* loaded = dynamic_cast<engine::SceneObject*>(instance);
  if (!loaded) {
    engine::Debug::LogWarning("WARN:Load Prefab failed, url:" + path);
    if (instance && ResourceMgr::Instance()) ResourceMgr::Instance()->DestroyObj(instance);
    return;
  }
  loaded->GetTransform()->SetParent(GetSceneObject()->GetTransform(), false);
  if (const auto* container = loaded->GetComponent<AssetContainer>();
      container && container->font) {
    AddFontToFallbackList(container->font.Get());
    return;
  }
  engine::Debug::LogWarning("WARN:Not found font in Prefab, url:" + path);
  if (ResourceMgr* cache = ResourceMgr::Instance()) cache->DestroyObj(loaded);
}

void FontExtenUtil::AddFontToFallbackList(engine::text::FontAsset* newfont) {
  engine::text::FontAsset* root = rootFont_.Get();
  if (!root || !newfont) return;
  std::vector<engine::Ref<engine::text::FontAsset>>* list = root->GetFallbackFontAssetTable();
  // A font already in the list returns without moving the tick, so dynamic texts are not told to
  // set their text again for nothing.
  if (list && std::any_of(list->begin(), list->end(),
                          [newfont](const auto& entry) { return entry.Get() == newfont; })) {
    engine::Debug::Log("Found fond in fallbacklist\n");
    return;
  }
  if (list) {
    list->emplace_back(newfont);
  } else {
    engine::Debug::Log(Format("-- Add to fallback failed,list:{0}!\n", -1));
  }
  ++DynamicTextHelper::dynamic().pulseTick;
}

void FontExtenUtil::RefreshFontMap() {
  DynamicTextHelper::dynamic().RefreshFontMap();
}

}  // namespace orvessa
