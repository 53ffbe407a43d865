#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/routine/Routine.h"
#include "platform/text/DistanceFieldText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "support/ScopedSettings.h"
#include "ui/components/InitFontSize.h"
#include "ui/components/TextLanguage.h"
#include "ui/components/TextLanguageForSdf.h"
#include "ui/components/TextSetting.h"
#include "ui/i18n/I18NModule.h"
#include "ui/i18n/KEI18NHelper.h"
#include "ui/i18n/LanguageFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectTransform;
using engine::ui::Text;
using orvessa::I18NModule;

// Texts under a root object, sized by the toolkit's text metric (at size 20 a character is 10
// wide and a line 24 high), with the language table of an English file.
class LocalisedTextTest : public language_test::LanguageFixture {
 protected:
  // Only names the language; the file is read at the first lookup, so a test may still pack other
  // files before that.
  LocalisedTextTest() {
    PackLanguages({{"en", "h\nh\nTitle\tCastle\nOther\tTower\n"}});
    I18NModule::SetLang("en");
    root_ = SceneObject::Create("Window");
    root_->AddComponent<RectTransform>();
  }

  // A text object below `parent` with a rectangle of `size` and the font size.
  static Text* MakeText(SceneObject* parent, const std::string& name, Vector2 size, int fontSize,
                        bool active = true) {
    SceneObject* object = SceneObject::Create(name);
    // Comes before any component is added, so that with active false nothing wakes until the test
    // activates the object.
    object->SetActive(active);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    object->AddComponent<RectTransform>()->SetSizeDelta(size);
    Text* text = object->AddComponent<Text>();
    text->SetFontSize(fontSize);
    return text;
  }
  static Vector2 SizeOf(const Text* text) { return text->GetRectTransform()->GetSizeDelta(); }

  // Parent of the texts. Its name is the first part of the object path in the rectangle warning.
  SceneObject* root_ = nullptr;
};

TEST_F(LocalisedTextTest, ALanguageTextShowsItsKeysTextOnWake) {
  struct Case {
    const char* what;
    const char* key;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {"a key of the table", "Title", "Castle"},
      {"a key the table lacks shows itself", "Missing", "Missing"},
      {"no key leaves the text as it was", "", "as designed"},
  };
  for (const Case& c : cases) {
    // Built asleep because the key is read on waking: on an active object the component would wake
    // before LanguageId is set.
    Text* text = MakeText(root_, c.what, {200, 40}, 20, /*active=*/false);
    // A text set beforehand tells the two fallbacks apart: a key the table lacks overwrites it,
    // while an empty key leaves it alone.
    text->SetText("as designed");
    text->GetSceneObject()->AddComponent<orvessa::TextLanguage>()->LanguageId = c.key;
    text->GetSceneObject()->SetActive(true);  // wakes now
    EXPECT_EQ(text->GetText(), c.shown) << c.what;
  }

  // The distance-field variant sets its label the same way.
  SceneObject* sign = SceneObject::Create("Sign");
  sign->SetActive(false);
  auto* label = sign->AddComponent<engine::text::DistanceFieldText>();
  sign->AddComponent<orvessa::TextLanguageForSdf>()->LanguageId = "Other";
  sign->SetActive(true);
  EXPECT_EQ(label->GetText(), "Tower");
}

TEST_F(LocalisedTextTest, TheFirstTickWarnsAboutARectangleTooLowForItsFont) {
  struct Case {
    int fontSize;
    bool bestFit;
    bool warned;
  };
  // 30 - 14 = 16: below 20, not below 16; best fit leaves the size to the text.
  const std::vector<Case> cases = {{20, false, true}, {16, false, false}, {20, true, false}};
  for (const Case& c : cases) {
    // Two cases share the name Label20, so without this the best-fit case would find the warning
    // of the first one.
    log_.Clear();
    Text* text = MakeText(root_, "Label" + std::to_string(c.fontSize), {120, 30}, c.fontSize);
    text->SetResizeTextForBestFit(c.bestFit);
    text->GetSceneObject()->AddComponent<orvessa::TextLanguage>();
    // The warning comes from a tick and not from waking, so frames have to pass before the log is
    // checked.
    StepFrames(2);
    const std::string line =
        "Text not preferred display! rsz:30 sz:30 fntsz:" + std::to_string(c.fontSize) +
        " Window\\Label" + std::to_string(c.fontSize) + " \n";
    EXPECT_EQ(log_.Contains(line), c.warned) << c.fontSize << (c.bestFit ? " best fit" : "");
    // The labels of earlier cases stay under the root and keep ticking. A count of exactly 1 or 0
    // therefore also shows that they do not warn again.
    EXPECT_EQ(log_.CountContaining("Text not preferred display!"), c.warned ? 1 : 0);
  }
}

TEST_F(LocalisedTextTest, TextSettingSizesTheRectangleBetweenItsWidths) {
  struct Case {
    const char* what;
    std::string content;
    Vector2 size;
  };
  // At font size 20 the contents measure 80, 300 and 900 wide. The first two fit on one line and
  // keep the height of 30; only the wrapped one grows, to 2 × 24 = 48.
  const std::vector<Case> cases = {
      {"80 wide: no wider than the minimum", std::string(8, 'a'), {40, 30}},
      {"300 wide: the width follows", std::string(30, 'a'), {300, 30}},
      // 90 characters wrap at 500 into two lines of 24.
      {"900 wide: the maximum, and the wrapped height", std::string(90, 'a'), {500, 48}},
  };
  for (const Case& c : cases) {
    Text* text = MakeText(root_, c.what, {40, 30}, 20);
    auto* setting = text->GetSceneObject()->AddComponent<orvessa::TextSetting>();
    // Called directly, so the text and the size must be right at once, with no frame in between.
    setting->SetTextSize(text, c.content);
    EXPECT_EQ(text->GetText(), c.content) << c.what;
    EXPECT_FLOAT_EQ(SizeOf(text).x, c.size.x) << c.what;
    EXPECT_FLOAT_EQ(SizeOf(text).y, c.size.y) << c.what;
  }
  // On its first tick it sizes its own text to that text's content; no text, no effect.
  Text* own = MakeText(root_, "Own", {40, 30}, 20);
  // 25 characters of 10 make the 250 expected below.
  own->SetText(std::string(25, 'b'));
  own->GetSceneObject()->AddComponent<orvessa::TextSetting>();
  StepFrames(2);
  EXPECT_FLOAT_EQ(SizeOf(own).x, 250.0f);
  // The root has no Text of its own and none is passed in, so the call has to return without
  // touching anything.
  root_->AddComponent<orvessa::TextSetting>()->SetTextSize(nullptr, "ignored");
}

// Waking records the starting font size and rectangle, and the ticks after it do the shrinking.
// The fields therefore have to be set while the object is still inactive.
TEST_F(LocalisedTextTest, InitFontSizeShrinksTheFontUntilTheTextFitsItsWakeRectangle) {
  struct Case {
    const char* what;
    bool adaptive;
    orvessa::InitFontSize::StartAxisType axis;
    std::string content;
    Vector2 size;
    int fontSize;
  };
  using Axis = orvessa::InitFontSize::StartAxisType;
  // An exact fit counts as fitting: size 10 makes the horizontal text 100 wide in a width of 100.
  // In the last case no size fits a width of 0, so only the lower bound of 1 ends the search.
  const std::vector<Case> cases = {
      {"adaptive off changes nothing",
       false,
       Axis::Horizontal,
       std::string(20, 'a'),
       {100, 30},
       20},
      // 20 characters at size s are 10 s wide: 100 wide fits at 10.
      {"horizontal", true, Axis::Horizontal, std::string(20, 'a'), {100, 30}, 10},
      // Wrapped at 100: at 13, 15 characters a line, two lines of 15.6 are 31.2 high; at 12,
      // two lines of 14.4 are 28.8.
      {"vertical", true, Axis::Vertical, std::string(20, 'a'), {100, 30}, 12},
      {"never below 1", true, Axis::Horizontal, std::string(20, 'a'), {0, 30}, 1},
  };
  for (const Case& c : cases) {
    Text* text = MakeText(root_, c.what, c.size, 20, /*active=*/false);
    text->SetText(c.content);
    auto* fit = text->GetSceneObject()->AddComponent<orvessa::InitFontSize>();
    fit->mAdaptiveSize = c.adaptive;
    fit->mStartAxis = c.axis;
    text->GetSceneObject()->SetActive(true);
    // Checked before any frame runs, so these are the values from waking. They are recorded even
    // when adaptive sizing is off.
    EXPECT_EQ(fit->mBeginFontSize, 20) << c.what;
    EXPECT_EQ(fit->mRectSize.x, c.size.x) << c.what;
    StepFrames(2);
    EXPECT_EQ(text->GetFontSize(), c.fontSize) << c.what;
  }
}

// The reset reaches texts that are inactive and have never woken, and it leaves a text without a
// key alone.
TEST_F(LocalisedTextTest, TheResetAppliesLanguageTextsBelowEveryLoadedWindowInactiveOnesToo) {
  PackLanguages({{"en", "h\nh\nTitle\tCastle\nOther\tTower\n"},
                 {"fr", "h\nh\nTitle\tChateau\nOther\tTour\n"}});
  // Keeps the whole window asleep while it is built, so that no language text wakes before it has
  // its key.
  root_->SetActive(false);
  Text* shown = MakeText(root_, "Shown", {200, 40}, 20);
  Text* hidden = MakeText(root_, "Hidden", {200, 40}, 20, /*active=*/false);
  Text* keyless = MakeText(root_, "Keyless", {200, 40}, 20);
  shown->GetSceneObject()->AddComponent<orvessa::TextLanguage>()->LanguageId = "Title";
  hidden->GetSceneObject()->AddComponent<orvessa::TextLanguage>()->LanguageId = "Other";
  keyless->GetSceneObject()->AddComponent<orvessa::TextLanguage>();
  keyless->SetText("kept");
  root_->SetActive(true);
  ASSERT_EQ(shown->GetText(), "Castle");
  // Its own object stays inactive when the root wakes, so the reset is the first thing to give it
  // a text.
  ASSERT_EQ(hidden->GetText(), "");  // asleep

  // Another language is chosen and the language files changed: the environment reset re-reads
  // the table and lets the texts below every loaded window take their new texts.
  I18NModule::SetLang("fr");
  // This flag asks the reset for the language step, and the reset clears it again, as the last
  // check shows. The other two flags stay off so that only the language part is asked for.
  testing_support::ScopedValue<bool> updated{orvessa::DownLoadHelper::IsUpdatedI18N, true};
  testing_support::ScopedValue<bool> manifest{orvessa::DownLoadHelper::IsUpdatedManifest, false};
  testing_support::ScopedValue<bool> reload{orvessa::DownLoadHelper::IsReloadLuaModule, false};
  orvessa::ResetEnvServices& services = orvessa::ResetEnvServices::Installed();
  // Taken before the window list is replaced below, because the installed services are shared
  // beyond this test.
  testing_support::ScopedValue<orvessa::ResetEnvServices> saved{services};
  engine::Ref<engine::Component> window(root_->GetComponent<RectTransform>());
  // Reports the test's root as the only loaded window; the reset looks for language texts below
  // the windows in this list. The lambda holds its own copy of the reference.
  services.windows = [window] { return std::vector<orvessa::ResetEnvWindow>{{"Window", window}}; };
  engine::Routine reset = orvessa::ResetEnv();
  // The limit of 10 keeps a reset that never finishes from hanging the test.
  ASSERT_TRUE(reset.RunToEnd(10));
  EXPECT_EQ(shown->GetText(), "Chateau");
  EXPECT_EQ(hidden->GetText(), "Tour");
  EXPECT_EQ(keyless->GetText(), "kept");
  EXPECT_FALSE(orvessa::DownLoadHelper::IsUpdatedI18N);
}

// The test never calls Reset itself, so the new text shows that the helper also has the table read
// again. Its language need not be one of the configured en, fr and de.
TEST_F(LocalisedTextTest, ALanguageHelperMakesItsLanguageCurrentAndReadsItOnWake) {
  PackLanguages({{"en", "h\nh\nTitle\tCastle\n"}, {"cn", "h\nh\nTitle\tChengbao\n"}});
  I18NModule::SetLang("en");
  // Loads the English table first; otherwise the later lookup would read the Chinese file anyway
  // and prove nothing about a re-read.
  ASSERT_EQ(I18NModule::Str(std::string("Title")), "Castle");
  // Its language when the template names none is "cn".
  root_->AddComponent<orvessa::KEI18NHelper>();
  // The root is active, so the helper woke as it was added and no frame is needed.
  EXPECT_EQ(I18NModule::Lang(), "cn");
  EXPECT_EQ(I18NModule::Str(std::string("Title")), "Chengbao");
  // A number without a text gives an empty string, unlike Str, which shows a missing key.
  EXPECT_EQ(orvessa::KEI18NHelper::GetTextByLangId(3), "");
}

}  // namespace
