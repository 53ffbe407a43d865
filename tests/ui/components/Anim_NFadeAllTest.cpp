/*
 * Fades everything visible under a target and checks alphas, label texts and the pool of rich text
 * records behind them. While a label fades, its colour tags are taken out and the original text is
 * kept in a pooled record; a finished fade-in puts the text back and returns the record. The other
 * tests cover which parts the option flags include, where a delayed fade starts from, and the
 * direct reset to either end. Fades here last 0.4 s, or twenty frames, and are mostly checked
 * after 10 and 21.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/components/Anim_NFadeAll.h"
#include "ui/components/TweenKindFixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::ui::Text;
using orvessa::Anim_NFadeAll;

// The stripped form loses the tags only; the words between and after them stay.
constexpr const char* kTagged = "<color=#ffcc00>Gold</color> x5";
constexpr const char* kStripped = "Gold x5";

class Anim_NFadeAllTest : public orvessa_testing::TweenKindFixture {
 protected:
  // Every child hangs directly under the target. Parts added to an inactive one are skipped unless
  // the fade is told to include them.
  SceneObject* Child(const char* name, bool active = true) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(target_->GetTransform(), false);
    child->SetActive(active);
    return child;
  }

  Text* TextOn(SceneObject* object, const char* content) {
    auto* text = object->AddComponent<Text>();
    text->SetText(content);
    return text;
  }

  // Callers set further options on the result before activating its object, because activation
  // starts the play or its delay.
  Anim_NFadeAll* MakeFade(float start, float end) {
    auto* fade = MakeKind<Anim_NFadeAll>("FadeAll");
    fade->StartValue = start;
    fade->EndValue = end;
    fade->Duration = 0.4f;
    return fade;
  }

  // The same pool the component draws from, shared by all fades, so tests compare its counts with
  // a baseline taken beforehand.
  static orvessa::GenericPool<orvessa::fadeall_detail::RichTextRecordPtr>& Pool() {
    return orvessa::fadeall_detail::ListPool();
  }
};

TEST_F(Anim_NFadeAllTest, RichTextLosesItsColourTagsWhileFadingAndAFadeInPutsThemBack) {
  struct Case {
    const char* name;
    float start;
    float end;
    const char* after;
  };
  // Both directions strip the tags, but only the fade-in ends on a visible label and restores
  // them.
  const Case cases[] = {{"FadeIn", 0.0f, 1.0f, kTagged}, {"FadeOut", 1.0f, 0.0f, kStripped}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* rich = TextOn(Child("Rich"), kTagged);
    Text* plain = TextOn(Child("Plain"), kTagged);
    // With rich text switched off the tags are ordinary characters, so this label must keep them
    // throughout.
    plain->SetSupportRichText(false);
    Anim_NFadeAll* fade = MakeFade(c.start, c.end);
    fade->GetSceneObject()->SetActive(true);
    EXPECT_EQ(rich->GetText(), kStripped);
    StepFrames(10);
    EXPECT_EQ(rich->GetText(), kStripped);
    EXPECT_NEAR(rich->GetColor().a, 0.5f, 0.01f);
    StepFrames(11);
    EXPECT_FLOAT_EQ(rich->GetColor().a, c.end);
    EXPECT_EQ(rich->GetText(), c.after);
    EXPECT_EQ(plain->GetText(), kTagged);
    // The labels are removed as well, so the next case does not fade leftovers of this one.
    engine::DestroyImmediate(fade->GetSceneObject());
    engine::DestroyImmediate(rich->GetSceneObject());
    engine::DestroyImmediate(plain->GetSceneObject());
  }
}

// Putting the text back is allowed only while the label still shows the stripped text of that
// play. Otherwise the end of the fade would overwrite what was set in the meantime.
TEST_F(Anim_NFadeAllTest, ALabelWhoseTextChangesDuringTheFadeKeepsItsNewText) {
  Text* rich = TextOn(Child("Rich"), kTagged);
  Anim_NFadeAll* fade = MakeFade(0.0f, 1.0f);
  fade->GetSceneObject()->SetActive(true);
  StepFrames(5);
  // Set at frame 5 of 20, while the record still holds the Gold text.
  rich->SetText("<color=red>Silver</color> x2");
  StepFrames(16);
  EXPECT_FALSE(fade->AnimSequence());
  EXPECT_EQ(rich->GetText(), "<color=red>Silver</color> x2");

  // A later fade-out does not bring the text of an earlier play back either.
  Anim_NFadeAll* fadeOut = MakeFade(1.0f, 0.0f);
  fadeOut->GetSceneObject()->SetActive(true);
  StepFrames(21);
  // The fade-out stripped the new text, so its record was made from Silver and not from the first
  // play.
  EXPECT_EQ(rich->GetText(), "Silver x2");
  // Changed between two plays of one component: the replay must drop the Silver record and not
  // write it back.
  rich->SetText("Copper");
  fadeOut->Replay();
  StepFrames(21);
  EXPECT_EQ(rich->GetText(), "Copper");
}

TEST_F(Anim_NFadeAllTest, RecordsComeFromTheSharedPoolAndGoBackWhenRestoredOrDestroyed) {
  TextOn(Child("First"), kTagged);
  TextOn(Child("Second"), kTagged);
  const int freeBefore = Pool().FreeCount();
  const int usedBefore = Pool().UsedCount();

  Anim_NFadeAll* fadeIn = MakeFade(0.0f, 1.0f);
  fadeIn->GetSceneObject()->SetActive(true);
  // One record for each of the two labels.
  EXPECT_EQ(Pool().UsedCount(), usedBefore + 2);
  StepFrames(21);
  EXPECT_EQ(Pool().UsedCount(), usedBefore);
  EXPECT_EQ(Pool().FreeCount(), freeBefore);

  // A fade-out never restores: its records stay until the component goes.
  Anim_NFadeAll* fadeOut = MakeFade(1.0f, 0.0f);
  fadeOut->GetSceneObject()->SetActive(true);
  StepFrames(21);
  // The count stays raised after the fade has ended, since a fade-out keeps its records.
  EXPECT_EQ(Pool().UsedCount(), usedBefore + 2);
  // Destroying the component is what returns them; without that, each discarded fade-out would
  // hold on to its records.
  engine::DestroyImmediate(fadeOut->GetSceneObject());
  EXPECT_EQ(Pool().UsedCount(), usedBefore);
  EXPECT_EQ(Pool().FreeCount(), freeBefore);
  // Records come back emptied.
  std::vector<orvessa::fadeall_detail::RichTextRecordPtr> taken;
  while (Pool().FreeCount() > 0) taken.push_back(Pool().Get());
  // The free records were all taken out first, so each is looked at once. Putting them back leaves
  // the pool as it was found.
  for (const auto& record : taken) {
    EXPECT_TRUE(record->original.empty());
    EXPECT_TRUE(record->stripped.empty());
    EXPECT_FALSE(record->text);
    Pool().Put(record);
  }
  EXPECT_EQ(Pool().FreeCount(), freeBefore);
}

// Covers a canvas group, graphics, an outline, a sprite and a mesh material, spread over two
// levels, once without and once with inactive objects.
TEST_F(Anim_NFadeAllTest, EveryVisiblePartUnderTheTargetFades) {
  for (bool includeInactive : {false, true}) {
    SCOPED_TRACE(includeInactive ? "IncludeInactive" : "ActiveOnly");
    SceneObject* parts = Child("Parts");
    auto* group = parts->AddComponent<engine::ui::CanvasGroup>();
    auto* raw = parts->AddComponent<engine::ui::RawImage>();
    // Distinct channel values show later that the fade writes alpha and leaves the colour alone.
    raw->SetColor(Color{0.2f, 0.4f, 0.6f, 1.0f});
    auto* outline = parts->AddComponent<engine::ui::Outline>();
    SceneObject* nested = SceneObject::Create("Nested");
    nested->GetTransform()->SetParent(parts->GetTransform(), false);
    auto* sprite = nested->AddComponent<engine::SpriteRenderer>();
    auto* mesh = nested->AddComponent<engine::MeshRenderer>();
    engine::Material* tinted = engine::Material::Create(nullptr);
    tinted->SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
    mesh->SetMaterial(tinted);
    auto* plainMesh = Child("PlainMesh")->AddComponent<engine::MeshRenderer>();
    // Created without a main colour, unlike the tinted one, on which SetColor was called.
    engine::Material* plain = engine::Material::Create(nullptr);
    plainMesh->SetMaterial(plain);
    SceneObject* hidden = Child("Hidden", false);
    auto* hiddenImage = hidden->AddComponent<engine::ui::Image>();
    auto* hiddenText = TextOn(hidden, kTagged);

    Anim_NFadeAll* fade = MakeFade(0.0f, 1.0f);
    fade->includeInactived = includeInactive;
    fade->GetSceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(tinted->GetColor().a, 0.0f);
    StepFrames(10);
    for (float alpha : {group->GetAlpha(), raw->GetColor().a, outline->GetEffectColor().a,
                        sprite->GetColor().a, tinted->GetColor().a}) {
      EXPECT_NEAR(alpha, 0.5f, 0.01f);
    }
    StepFrames(11);
    EXPECT_FLOAT_EQ(raw->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(raw->GetColor().g, 0.4f);
    EXPECT_FLOAT_EQ(tinted->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(tinted->GetColor().a, 1.0f);
    // A material without a main colour gets none.
    EXPECT_FALSE(plain->HasProperty("_Color"));
    if (includeInactive) {
      EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 1.0f);
      EXPECT_EQ(hiddenText->GetText(), kTagged);
    } else {
      // The image already had the fade's end alpha of 1, so it is moved to 0.25 to show that a
      // whole replay passes it by.
      hiddenImage->SetColor(Color{1.0f, 1.0f, 1.0f, 0.25f});
      fade->Replay();
      StepFrames(21);
      EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 0.25f);
    }
    engine::DestroyImmediate(fade->GetSceneObject());
    engine::DestroyImmediate(parts);
    // This mesh hangs under the target and not under Parts, so it needs its own removal.
    engine::DestroyImmediate(plainMesh->GetSceneObject());
    engine::DestroyImmediate(hidden);
  }
}

TEST_F(Anim_NFadeAllTest, OnlyUseCanvasGroupAndExcludeTextLeaveTheirPartsAlone) {
  struct Case {
    const char* name;
    bool onlyGroups;
    bool excludeText;
    float imageAlpha;
    float textAlpha;
    const char* textDuring;
  };
  // Everything starts at alpha 0.7, which no fading part has half way. A reading of 0.7 therefore
  // means untouched and 0.5 means faded from 0. Labels left out of the fade must keep their tags
  // too.
  const Case cases[] = {{"OnlyUseCanvasGroup", true, false, 0.7f, 0.7f, kTagged},
                        {"ExcludeText", false, true, 0.5f, 0.7f, kTagged},
                        {"Everything", false, false, 0.5f, 0.5f, kStripped}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* parts = Child("Parts");
    auto* group = parts->AddComponent<engine::ui::CanvasGroup>();
    auto* image = parts->AddComponent<engine::ui::Image>();
    image->SetColor(Color{1.0f, 1.0f, 1.0f, 0.7f});
    // The label stands beside Parts, not below it.
    Text* text = TextOn(Child("Label"), kTagged);
    text->SetColor(Color{1.0f, 1.0f, 1.0f, 0.7f});
    Anim_NFadeAll* fade = MakeFade(0.0f, 1.0f);
    fade->onlyUseCanvasGroup = c.onlyGroups;
    fade->excludeText = c.excludeText;
    fade->GetSceneObject()->SetActive(true);
    StepFrames(10);
    EXPECT_NEAR(group->GetAlpha(), 0.5f, 0.01f);
    EXPECT_NEAR(image->GetColor().a, c.imageAlpha, 0.01f);
    EXPECT_NEAR(text->GetColor().a, c.textAlpha, 0.01f);
    EXPECT_EQ(text->GetText(), c.textDuring);
    engine::DestroyImmediate(fade->GetSceneObject());
    engine::DestroyImmediate(parts);
    engine::DestroyImmediate(text->GetSceneObject());
  }
}

// The start alpha is put on the parts as soon as the play is asked for, before the 0.2 s delay.
// The sequence built after the delay then takes each part's alpha of that moment as its start.
TEST_F(Anim_NFadeAllTest, StartByCurrentAlphaPutsTheStartOnActivePartsWhenPlayIsAsked) {
  auto* group = target_->AddComponent<engine::ui::CanvasGroup>();
  auto* image = Child("Picture")->AddComponent<engine::ui::Image>();
  Text* text = TextOn(Child("Label"), "plain");
  auto* hiddenImage = Child("Hidden", false)->AddComponent<engine::ui::Image>();
  Anim_NFadeAll* fade = MakeFade(0.2f, 1.0f);
  fade->StartByCurrentAlpha = true;
  fade->includeInactived = true;
  fade->excludeText = true;
  fade->InvokeTime = 0.2f;
  fade->GetSceneObject()->SetActive(true);
  EXPECT_FLOAT_EQ(group->GetAlpha(), 0.2f);
  EXPECT_FLOAT_EQ(image->GetColor().a, 0.2f);
  // Texts take the start too, though they do not fade.
  EXPECT_FLOAT_EQ(text->GetColor().a, 0.2f);
  // Inactive parts do not take the early start, even though includeInactived lets them fade later.
  EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 1.0f);

  image->SetColor(Color{1.0f, 1.0f, 1.0f, 0.6f});
  hiddenImage->SetColor(Color{1.0f, 1.0f, 1.0f, 0.4f});
  while (!fade->AnimSequence()) Step();
  // The frame that built the sequence was its first step, so nine more make ten, half of the play.
  StepFrames(9);
  // Each fades from where it stood when the sequence was built.
  EXPECT_NEAR(image->GetColor().a, 0.8f, 0.01f);
  // Midway from 0.4 to 1. The group, which nobody moved during the wait, goes from 0.2 and stands
  // at 0.6.
  EXPECT_NEAR(hiddenImage->GetColor().a, 0.7f, 0.01f);
  EXPECT_NEAR(group->GetAlpha(), 0.6f, 0.01f);
  StepFrames(11);
  EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
  // Still the start alpha, because excluded texts receive it but are not faded back up.
  EXPECT_FLOAT_EQ(text->GetColor().a, 0.2f);
}

TEST_F(Anim_NFadeAllTest, ResetValuePutsEveryPartAtTheEndOrStartAndWithoutTargetWarns) {
  auto* group = target_->AddComponent<engine::ui::CanvasGroup>();
  Text* text = TextOn(Child("Label"), "plain");
  auto* hiddenImage = Child("Hidden", false)->AddComponent<engine::ui::Image>();
  auto* mesh = Child("Mesh")->AddComponent<engine::MeshRenderer>();
  engine::Material* material = engine::Material::Create(nullptr);
  material->SetColor(Color{0.5f, 0.5f, 0.5f, 1.0f});
  mesh->SetMaterial(material);
  // Neither end is 0 or 1, so a part that was not reset cannot pass by its default alpha.
  Anim_NFadeAll* fade = MakeFade(0.25f, 0.75f);
  fade->PlayOnStart = false;
  fade->includeInactived = true;
  fade->excludeText = true;
  fade->GetSceneObject()->SetActive(true);
  fade->ResetValue(true);
  EXPECT_FLOAT_EQ(group->GetAlpha(), 0.75f);
  EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 0.75f);
  EXPECT_FLOAT_EQ(material->GetColor().a, 0.75f);
  // excludeText holds for the reset too, so the label keeps its full alpha.
  EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
  fade->ResetValue(false);
  EXPECT_FLOAT_EQ(group->GetAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(hiddenImage->GetColor().a, 0.25f);
  EXPECT_FLOAT_EQ(material->GetColor().r, 0.5f);

  fade->SetTarget(nullptr);
  fade->ResetValue(true);
  EXPECT_TRUE(log_.Contains("Missing Target in ResetValue."));
  // Still the start value from the previous reset; the call without a target only logs.
  EXPECT_FLOAT_EQ(group->GetAlpha(), 0.25f);
}

}  // namespace
