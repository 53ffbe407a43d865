/*
 * Turns a label's text, size, spacing and overflow modes into TextMetric settings, and emits one
 * quad for each drawn character. The setters store a limited value and mark the graphic dirty.
 * OnPopulateMesh then takes the rectangle's size, searches for the font size and lays the text out
 * again only when the text or settings differ from the last placement. GetLayout uses the same
 * settings and search but leaves that stored placement alone.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/serial/FieldBinding.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

const TypeInfo& Text::StaticType() {
  // Built once, on the first call. Fields bound as properties go through their setters, so a
  // fontSize of -3 in a scene is stored as 0; those bound with MakeField write the member and run
  // no setter.
  static const TypeInfo type = [] {
    TypeInfo info("Text", &Graphic::StaticType(), [] { return std::make_unique<Text>(); });
    info.AddField(MakeProperty("text", &Text::GetText, &Text::SetText))
        .AddField(MakeProperty("font", &Text::GetFont, &Text::SetFont))
        .AddField(MakeProperty("fontSize", &Text::GetFontSize, &Text::SetFontSize))
        .AddField(MakeField("fontStyle", &Text::fontStyle_))
        .AddField(MakeProperty("lineSpacing", &Text::GetLineSpacing, &Text::SetLineSpacing))
        .AddField(MakeField("supportRichText", &Text::supportRichText_))
        .AddField(MakeField("alignment", &Text::alignment_))
        .AddField(MakeProperty("horizontalOverflow", &Text::GetHorizontalOverflow,
                               &Text::SetHorizontalOverflow))
        .AddField(MakeProperty("verticalOverflow", &Text::GetVerticalOverflow,
                               &Text::SetVerticalOverflow))
        .AddField(MakeField("resizeTextForBestFit", &Text::bestFit_))
        .AddField(MakeProperty("resizeTextMinSize", &Text::GetResizeTextMinSize,
                               &Text::SetResizeTextMinSize))
        .AddField(MakeProperty("resizeTextMaxSize", &Text::GetResizeTextMaxSize,
                               &Text::SetResizeTextMaxSize));
    return info;
  }();
  return type;
}

void Text::SetText(std::string text) {
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFont(Ref<Font> font) {
  font_ = std::move(font);
  SetAllDirty();
}

void Text::SetFontSize(int size) {
  fontSize_ = std::max(size, 0);
  SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
  // A NaN never equals itself, so SameSettings would fail on every rebuild. Zero and negative
  // factors are kept; BestFitSize and Generate test for them before they divide.
  lineSpacing_ = std::isfinite(spacing) ? spacing : 1.0f;
  SetVerticesDirty();
}

void Text::SetSupportRichText(bool rich) {
  supportRichText_ = rich;
  SetVerticesDirty();
}

// Anything but the overflow value wraps (cuts); a mode number read from a file cannot leave
// the label between the two.
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  horizontalOverflow_ = mode == HorizontalWrapMode::Overflow ? HorizontalWrapMode::Overflow
                                                             : HorizontalWrapMode::Wrap;
  SetVerticesDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  verticalOverflow_ =
      mode == VerticalWrapMode::Overflow ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate;
  SetVerticesDirty();
}

void Text::SetResizeTextForBestFit(bool bestFit) {
  bestFit_ = bestFit;
  SetVerticesDirty();
}

void Text::SetResizeTextMinSize(int size) {
  bestFitMin_ = std::max(size, 0);
  SetVerticesDirty();
}

void Text::SetResizeTextMaxSize(int size) {
  bestFitMax_ = std::max(size, 0);
  SetVerticesDirty();
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
  TextGenerationSettings settings;
  // This is the set size, not the fitted one: BestFitSize itself calls this method, so callers
  // overwrite fontSize afterwards.
  settings.fontSize = fontSize_;
  settings.lineSpacing = lineSpacing_;
  settings.richText = supportRichText_;
  settings.extents = extents;
  settings.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  settings.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  return settings;
}

float Text::GetPreferredWidth() const {
  return TextMetric::PreferredWidth(text_, GetGenerationSettings(Vector2::Zero()));
}

float Text::GetPreferredHeight() const {
  const float width = horizontalOverflow_ == HorizontalWrapMode::Wrap ? Extents().x : 0.0f;
  return TextMetric::PreferredHeight(text_, GetGenerationSettings({width, 0.0f}));
}

TextLayout Text::GetLayout() const {
  const Vector2 extents = Extents();
  TextGenerationSettings settings = GetGenerationSettings(extents);
  settings.fontSize = BestFitSize(extents);
  return TextMetric::Generate(text_, settings);
}

int Text::GetFontSizeUsedForBestFit() const {
  return BestFitSize(Extents());
}

int Text::BestFitSize(const Vector2& extents) const {
  if (!bestFit_) return fontSize_;
  // With a minimum of 50 and a maximum of 40, low is 40 and high at most 40, so the loop is
  // skipped and 40 returned.
  const int low = std::min(bestFitMin_, bestFitMax_);
  // Sizes whose one line is higher than the box, or whose one unit is wider, never fit: the
  // search starts below them, so a huge maximum costs nothing.
  const auto below = [](float limit) { return static_cast<int>(std::min(limit, 2.0e9f)) + 1; };
  int high = bestFitMax_;
  // For a box 50 high at spacing 1, 50 / 1.2 cuts to 41 and the added 1 starts the search at 42,
  // which leaves room for the 0.001 tolerance below. The cap of 2.0e9 keeps the cast and the
  // addition inside int.
  if (extents.y > 0.0f && lineSpacing_ > 0.0f) {
    high = std::min(high, below(extents.y / TextMetric::LineHeight(1, lineSpacing_)));
  }
  // Text without width, such as an empty one or tags alone, fits sideways at any size, so the
  // width must not lower the maximum.
  if (extents.x > 0.0f && TextMetric::PreferredWidth(text_, GetGenerationSettings({})) > 0.0f) {
    high = std::min(high, below(extents.x / TextMetric::UnitAdvance(1)));
  }
  // Each step lays the whole text out again, and the first size that fits is the largest. low is
  // returned untested and may overflow the box.
  for (int size = high; size > low; --size) {
    TextGenerationSettings settings = GetGenerationSettings(extents);
    settings.fontSize = size;
    settings.truncate = false;
    const TextLayout layout = TextMetric::Generate(text_, settings);
    const bool fitsWide = extents.x <= 0.0f || layout.width <= extents.x + 0.001f;
    const bool fitsHigh = extents.y <= 0.0f || layout.height <= extents.y + 0.001f;
    if (fitsWide && fitsHigh) return size;
  }
  return low;
}

Vector2 Text::Extents() const {
  const RectTransform* rect = GetRectTransform();
  return rect ? rect->GetRectSize() : Vector2::Zero();
}

namespace {

bool SameSettings(const TextGenerationSettings& a, const TextGenerationSettings& b) {
  // A field added to TextGenerationSettings has to be compared here too, or a change to it leaves
  // the label with a stale placement.
  return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
         a.extents.Equals(b.extents) && a.wrap == b.wrap && a.truncate == b.truncate;
}

}  // namespace

void Text::OnPopulateMesh(VertexHelper& mesh) {
  const RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const Vector2 extents = Extents();
  TextGenerationSettings settings = GetGenerationSettings(extents);
  settings.fontSize = BestFitSize(extents);
  // Colour, alignment and the rectangle's position are not compared, since they are applied below
  // on every rebuild to glyphs placed relative to their line.
  if (!placed_ || placedText_ != text_ || !SameSettings(placedSettings_, settings)) {
    placedText_ = text_;
    placedSettings_ = settings;
    placedLayout_ = TextMetric::Generate(text_, settings);
    TextMetric::PlaceGlyphs(text_, settings, placedLayout_, placedGlyphs_);
    placed_ = true;
  }
  const Rect r = rect->GetRect();
  const float lineHeight = TextMetric::LineHeight(settings.fontSize, settings.lineSpacing);
  // Anchors are numbered row by row: MiddleRight is 5, so column 2 and row 1.
  const int column = static_cast<int>(alignment_) % 3;
  const int row = static_cast<int>(alignment_) / 3;
  const float textHeight = static_cast<float>(placedLayout_.visibleLineCount) * lineHeight;
  const float top = r.y + r.height - (r.height - textHeight) * 0.5f * static_cast<float>(row);
  const Color32 color = GetColor();
  for (const PlacedGlyph& glyph : placedGlyphs_) {
    const float lineWidth = placedLayout_.lineWidths[static_cast<size_t>(glyph.line)];
    const float left = r.x + (r.width - lineWidth) * 0.5f * static_cast<float>(column) + glyph.x;
    const float high = top - lineHeight * static_cast<float>(glyph.line);
    const float low = high - lineHeight;
    const float right = left + glyph.advance;
    const UIVertex quad[4] = {
        UIVertex::Make({left, low, 0.0f}, color, {0.0f, 0.0f}),
        UIVertex::Make({left, high, 0.0f}, color, {0.0f, 1.0f}),
        UIVertex::Make({right, high, 0.0f}, color, {1.0f, 1.0f}),
        UIVertex::Make({right, low, 0.0f}, color, {1.0f, 0.0f}),
    };
    mesh.AddUIVertexQuad(quad);
  }
}

}  // namespace engine::ui
