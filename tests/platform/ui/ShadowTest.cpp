/*
 * Checks that shadow and outline components load their settings from a template, and that the
 * default font is shared and can be made again. The first test loads one object with both effects
 * and reads them back by type, relying on outlines also counting as shadows. The second destroys
 * the shared font between two requests for it.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/ui/DefaultFont.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/UiTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::Outline;
using engine::ui::Shadow;

class ShadowTest : public testing_support::PlayerFixture {
 protected:
  // Registration has to come first, because the template below names its component types by
  // string.
  ShadowTest() { engine::ui::RegisterUiTypes(); }
};

// The outline sets only its alpha flag, so its colour and distance show the defaults. The shadow
// does the reverse and shows the flag's default of true.
TEST_F(ShadowTest, ShadowsAndOutlinesReadTheSameFieldsFromTemplates) {
  engine::SceneObject* root = engine::TemplateFormat::Load("effects", R"({"format": 1, "root": {
      "name": "Label", "components": [
        {"type": "Shadow", "fields": {"effectColor": [0, 0, 0, 1], "effectDistance": [2, -2]}},
        {"type": "Outline", "fields": {"useGraphicAlpha": false}}]}})",
                                                           {});
  ASSERT_NE(root, nullptr) << log_.Errors().size();
  const auto* outline = root->GetComponent<Outline>();
  ASSERT_NE(outline, nullptr);
  EXPECT_FALSE(outline->GetUseGraphicAlpha());
  EXPECT_EQ(outline->GetEffectColor(), Color(0.0f, 0.0f, 0.0f, 0.5f)) << "the default";
  EXPECT_EQ(outline->GetEffectDistance(), Vector2(1.0f, -1.0f)) << "the default";

  // An outline is a kind of shadow: a shadow lookup finds the shadow first.
  const auto* shadow = root->GetComponent<Shadow>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->GetEffectColor(), Color::Black());
  EXPECT_EQ(shadow->GetEffectDistance(), Vector2(2.0f, -2.0f));
  EXPECT_TRUE(shadow->GetUseGraphicAlpha());
  // The lookup by base type gathers the outline as well, so code that wants plain shadows only
  // cannot rely on this call alone.
  EXPECT_EQ(root->GetComponents<Shadow>().size(), 2u);
}

TEST_F(ShadowTest, TheDefaultFontIsOneObjectWhileItLives) {
  engine::Font* font = engine::ui::DefaultFont();
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetName(), engine::ui::DefaultFontName);
  EXPECT_EQ(font->GetFontSize(), engine::ui::DefaultFontSize);
  EXPECT_EQ(engine::ui::DefaultFont(), font);

  // The pointer must not be used after this. The next request has to notice that the shared font
  // is gone instead of handing out the dead object.
  engine::DestroyImmediate(font);
  engine::Font* again = engine::ui::DefaultFont();
  ASSERT_NE(again, nullptr) << "a destroyed default font is made anew";
  EXPECT_EQ(again->GetName(), engine::ui::DefaultFontName);
}

}  // namespace
