#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/render/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextMetric.h"

namespace engine::ui {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
// Where the text sits in its box: upper, middle, lower row; left, centre, right column.
enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// An interface text label as data: the text, the font and how the text is set in the label's
// rectangle. Headless nothing is drawn; sizes come from the toolkit's text metric
// (TextMetric.h), which measures every font alike. Best fit picks the largest size from the
// minimum to the maximum at which the whole text fits the rectangle (the minimum when none
// does).
// Scene fields, besides the graphic's: "text" (empty when left out), "font" (an asset
// reference), "fontSize" (14), "fontStyle", "lineSpacing" (1), "supportRichText" (true),
// "alignment", "horizontalOverflow", "verticalOverflow", "resizeTextForBestFit",
// "resizeTextMinSize" (10), "resizeTextMaxSize" (40).
class Text : public Graphic {
  ENGINE_COMPONENT(Text)

 public:
  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // None when no font is set or the font was destroyed.
  const Ref<Font>& GetFont() const { return font_; }
  void SetFont(Ref<Font> font);

  int GetFontSize() const { return fontSize_; }
  // Sizes below 0 are taken as 0.
  void SetFontSize(int size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style) { fontStyle_ = style; }
  float GetLineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool GetSupportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool rich);
  TextAnchor GetAlignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  HorizontalWrapMode GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool GetResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit);
  int GetResizeTextMinSize() const { return bestFitMin_; }
  void SetResizeTextMinSize(int size);
  int GetResizeTextMaxSize() const { return bestFitMax_; }
  void SetResizeTextMaxSize(int size);

  // The width of the text on one line per line feed, and its height wrapped at the
  // rectangle's width (at no width when the label overflows sideways), at the font size.
  float GetPreferredWidth() const;
  float GetPreferredHeight() const;

  // How this label sets text in a box of `extents` (its rectangle's size for the label's own
  // layout): size, spacing, rich text, wrapping and cutting as the label is set.
  TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
  // The label's text laid out in its rectangle, at the best-fit size when best fit is on.
  TextLayout GetLayout() const;
  // The size the text is laid out at in its rectangle.
  int GetFontSizeUsedForBestFit() const;

 protected:
  // One quad a drawn character (TextMetric::PlaceGlyphs), in the label's colour: each as wide
  // as the character's advance and one line high, lines set in the rectangle by the alignment,
  // texture coordinates from (0, 0) to (1, 1). The placement is kept while the text and its
  // settings stay the same, so a label rebuilt with unchanged text lays nothing out again.
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  int BestFitSize(const Vector2& extents) const;
  Vector2 Extents() const;

  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool bestFit_ = false;
  int bestFitMin_ = 10;
  int bestFitMax_ = 40;

  // The placement of the last rebuild and what it was made of.
  std::string placedText_;
  TextGenerationSettings placedSettings_;
  TextLayout placedLayout_;
  std::vector<PlacedGlyph> placedGlyphs_;
  bool placed_ = false;
};

}  // namespace engine::ui
