/*
 * Checks how material variants are built, shared, counted and released by the component that puts
 * a mask texture, colours or a grey state on a template material. A variant is found by a key made
 * of the template's base name, the mask name and the values of the component's type, and objects
 * with equal keys draw with the same material. Each application acquires the variant once, and
 * destroying the object gives its acquisitions back. The tests follow this through the drawn
 * material's name and the cache's counts. Both the cache and the colour numbers are static, so the
 * fixture resets them around each test.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MaterialPropertyBlock.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/ui/Image.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/materials/ReplaceSecTexture.h"
#include "support/PlayerFixture.h"

namespace sprites_test {
namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::SpriteRenderer;
using orvessa::MaterialType;
using orvessa::ReplaceSecTexture;
using orvessa::sprites_detail::CachedVariant;
using orvessa::sprites_detail::CachedVariantCount;
using orvessa::sprites_detail::FindCachedVariant;
using ::testing::HasSubstr;

// Red is also the template's group colour. Tests that author blue can therefore tell a value
// written by the component from one copied with the template.
const Color kRed(1, 0, 0, 1);
const Color kBlue(0, 0, 1, 1);

// World objects whose sprite renderers draw with the template material "Building" (group
// colour red, no roof colour), each with a variant component on the mask texture "mask".
class ReplaceSecTextureTest : public testing_support::PlayerFixture {
 protected:
  ReplaceSecTextureTest() {
    orvessa::app::RegisterSubsystems();
    // An earlier player's quit notice leaves the quitting flag set, and a destroy while
    // quitting releases nothing.
    orvessa::KResourceModule::ApplicationIsQuitting = false;
    // Keys contain colour numbers, and numbers depend on which colours were seen before. With
    // fresh statics the first colour of a test is 100, the next 101.
    ReplaceSecTexture::ResetStatics();
    template_ = Material::Create(engine::Shader::Find("Sprites/Default"));
    template_->SetName("Building");
    template_->SetColor(ReplaceSecTexture::Color1Name, kRed);
    mask_ = engine::Texture2D::Create(4, 4);
    mask_->SetName("mask");
  }
  ~ReplaceSecTextureTest() override {
    // Cleared again so that a quitting flag set inside a test does not outlast it.
    orvessa::KResourceModule::ApplicationIsQuitting = false;
    ReplaceSecTexture::ResetStatics();
  }

  // Tests name just the fields that differ from these defaults. Designated initialisers must
  // follow the order of declaration here, so moving a field can break the calls.
  struct Authored {
    MaterialType type = MaterialType::World_Color1;
    Color color1 = Color::White();
    Color color2 = Color::White();
    bool manualUpdate = false;
    bool withMask = true;
  };

  // An object authored with these values, woken by its activation as a loaded template is.
  ReplaceSecTexture* Add(const Authored& authored, Material* material = nullptr) {
    SceneObject* object = SceneObject::Create("House");
    // The object stays inactive while its component is filled in, so the wake caused by
    // SetActive(true) finds the type, colours, mask and update mode already in place.
    object->SetActive(false);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // Set as the shared material, so the renderer still points at the template itself until the
    // component applies something. Tests of the skipped wake compare against that pointer.
    renderer->SetSharedMaterial(material ? material : template_);
    auto* replace = object->AddComponent<ReplaceSecTexture>();
    replace->_matType = authored.type;
    replace->_color1 = authored.color1;
    replace->_color2 = authored.color2;
    if (authored.withMask) replace->_maskTexture = mask_;
    replace->SetEnableManualUpdate(authored.manualUpdate);
    object->SetActive(true);
    return replace;
  }
  // Reads the shared material, because reading must not give the renderer an instance of its own
  // and so change what is being checked. The object must have a sprite renderer.
  static Material* DrawnWith(const ReplaceSecTexture* replace) {
    return replace->GetComponent<SpriteRenderer>()->GetSharedMaterial().Get();
  }
  static std::string DrawnName(const ReplaceSecTexture* replace) {
    Material* material = DrawnWith(replace);
    // A readable placeholder makes a missing material fail the comparison instead of dereferencing
    // null.
    return material ? material->GetName() : "<none>";
  }
  static int Count(const std::string& key) { return FindCachedVariant(key).refCount; }
  static void Destroy(ReplaceSecTexture* replace) {
    // Destroys at once, so the release has already happened when the next line reads the count.
    // The component pointer must not be used afterwards.
    engine::DestroyImmediate(replace->GetSceneObject());
  }

  Material* template_ = nullptr;
  engine::Texture2D* mask_ = nullptr;
};

TEST_F(ReplaceSecTextureTest, AlikeObjectsShareOneVariantWhoseCountFallsAsTheyGo) {
  ReplaceSecTexture* first = Add({.color1 = kBlue});
  ReplaceSecTexture* second = Add({.color1 = kBlue});
  // The key reads as template "Building", mask "mask" after "__t", and colour 1 with number 100,
  // since blue is the first colour this test uses.
  const std::string key = "Building__tmask_c1100";

  ASSERT_EQ(DrawnName(first), key) << "the variant is named with its key";
  Material* variant = DrawnWith(first);
  EXPECT_EQ(DrawnWith(second), variant);
  EXPECT_EQ(Count(key), 2);
  EXPECT_EQ(variant->GetTexture(ReplaceSecTexture::MaskName), mask_);
  EXPECT_EQ(variant->GetColor(ReplaceSecTexture::Color1Name), kBlue);
  EXPECT_EQ(variant->GetShader(), template_->GetShader());
  EXPECT_EQ(template_->GetColor(ReplaceSecTexture::Color1Name), kRed) << "template untouched";

  log_.Clear();
  first->PrintMaterailInfo();
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_THAT(log_.Warnings()[0],
              HasSubstr(key + " : 2, mat:" + key + "  shader:Sprites/Default  "));

  Destroy(first);
  // The count goes from 2 to 1 and the entry stays for the second object; the next release brings
  // it to 0 and removes the entry.
  EXPECT_EQ(Count(key), 1);
  Destroy(second);
  EXPECT_FALSE(FindCachedVariant(key).cached);
  EXPECT_EQ(CachedVariantCount(), 0u);
}

TEST_F(ReplaceSecTextureTest, AnAuthoredTemplateAppliesItsVariantWhenInstantiated) {
  const char* text = R"({"format": 1, "root": {"name": "House", "components": [
      {"type": "SpriteRenderer", "fields": {"material": {"asset": "materials/building"}}},
      {"type": "ReplaceSecTexture", "fields": {"_matType": 2, "_maskTexture": {"asset": "mask"},
                                               "_color1": "#0000FF", "_color2": [1, 0, 0, 1]}}]}})";
  // The resolver stands between the asset paths in the text and the fixture's objects, so the
  // instances use the very template and mask that the checks compare with.
  engine::SceneObject* house = engine::TemplateAsset::Load(
      "house", "template 'house'", text, [&](const std::string& path) -> engine::Object* {
        if (path == "materials/building") return template_;
        if (path == "mask") return mask_;
        return nullptr;
      });
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(CachedVariantCount(), 0u) << "a loaded template is not woken";
  engine::SceneObject* first = engine::Instantiate(house);
  engine::SceneObject* second = engine::Instantiate(house);
  ASSERT_TRUE(first && second);
  auto* replace = first->GetComponent<ReplaceSecTexture>();
  ASSERT_NE(replace, nullptr);
  EXPECT_EQ(replace->_matType, MaterialType::World_Color2);
  // Blue from "#0000FF" is numbered first and gets 100, then red from the list form gets 101. Both
  // spellings of a colour must parse for this key to come out.
  EXPECT_EQ(DrawnName(replace), "Building__tmask_c1100_c2101");
  EXPECT_EQ(DrawnWith(replace)->GetColor(ReplaceSecTexture::Color2Name), kRed);
  EXPECT_EQ(Count("Building__tmask_c1100_c2101"), 2);
  EXPECT_EQ(template_->GetName(), "Building") << "each renderer copied the template for itself";
}

TEST_F(ReplaceSecTextureTest, EachTypeHasItsKeyAndItsValues) {
  const Color green(0, 1, 0, 1);
  struct Case {
    MaterialType type;
    std::string key;
    float grey;  // -1: not set
    bool hasColor1;
    bool hasColor2;
  };
  // Colours are numbered as first seen: blue (100) on the first colour object, green (101).
  const Case cases[] = {
      {MaterialType::UI_Gray, "Building__tmask_gFalse", 0.0f, false, false},
      {MaterialType::World_Color1, "Building__tmask_c1100", -1, true, false},
      {MaterialType::World_Color2, "Building__tmask_c1100_c2101", -1, true, true},
      {MaterialType::World_Mask, "Building__tmask", -1, false, false},
  };
  // The order of the cases matters because the colour numbers carry over from one to the next. The
  // objects are also left alive, so their four entries are still cached when the total is checked.
  for (const Case& c : cases) {
    ReplaceSecTexture* replace = Add({.type = c.type, .color1 = kBlue, .color2 = green});
    ASSERT_EQ(DrawnName(replace), c.key);
    EXPECT_EQ(Count(c.key), 1) << c.key;
    Material* variant = DrawnWith(replace);
    EXPECT_EQ(variant->GetTexture(ReplaceSecTexture::MaskName), mask_) << c.key;
    if (c.grey >= 0) {
      // The grey value of this case is 0, so the property's presence is checked separately to tell
      // a written 0 from a value that was never set.
      EXPECT_TRUE(variant->HasProperty(ReplaceSecTexture::GrayName)) << c.key;
      EXPECT_EQ(variant->GetFloat(ReplaceSecTexture::GrayName), c.grey) << c.key;
    }
    // Types without colours leave the group colour as copied from the template, which is red.
    EXPECT_EQ(variant->GetColor(ReplaceSecTexture::Color1Name), c.hasColor1 ? kBlue : kRed)
        << c.key;
    // The template has no roof colour, so the property exists on a variant only if the component
    // wrote it.
    EXPECT_EQ(variant->HasProperty(ReplaceSecTexture::Color2Name), c.hasColor2) << c.key;
    if (c.hasColor2) {
      EXPECT_EQ(variant->GetColor(ReplaceSecTexture::Color2Name), green);
    }
  }
  EXPECT_EQ(CachedVariantCount(), 4u);
}

TEST_F(ReplaceSecTextureTest, ColoursAreNumberedInTheOrderFirstSeen) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The smallest float above 1. A comparison with a tolerance would merge this colour with red and
  // return 101 instead of 102.
  const Color oneStep(std::nextafter(1.0f, 2.0f), 0, 0, 1);
  struct Case {
    Color color;
    int number;
    const char* what;
  };
  // These rows are one sequence, not separate cases: each new colour takes the next number, so
  // moving or inserting a row shifts the numbers after it. NaN needs its own rows because it does
  // not compare equal to itself, and a plain equality lookup would add an entry on each call.
  const Case cases[] = {
      {Color(0.3f, 0.3f, 0.3f, 1), 100, "the first colour, whatever its value"},
      {kRed, 101, "the second"},
      {Color(0.3f, 0.3f, 0.3f, 1), 100, "a colour keeps its number"},
      {oneStep, 102, "one step away in one channel is another colour"},
      {Color(0, 0, 0, 0), 103, "clear"},
      {Color(-0.0f, 0, 0, 0), 103, "-0 is 0"},
      {Color(nan, 0, 0, 1), 104, "a NaN channel"},
      {Color(nan, 0, 0, 1), 104, "NaN is one value, so the table does not grow"},
      {kRed, 101, "still the second"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceSecTexture::GetColorHash(c.color), c.number) << c.what;
  }
}

TEST_F(ReplaceSecTextureTest, AGreySwitchToTheOtherStateAcquiresWithoutReleasing) {
  ReplaceSecTexture* replace = Add({.type = MaterialType::UI_Gray});
  const std::string normal = "Building__tmask_gFalse";
  const std::string grey = "Building__tmask_gTrue";
  // The wake has already acquired the variant for the state that is not grey, which is where the
  // counts below start.
  ASSERT_EQ(Count(normal), 1);

  replace->SetGray(false);  // the state it has: nothing happens
  EXPECT_EQ(Count(normal), 1);
  EXPECT_EQ(CachedVariantCount(), 1u);

  replace->SetGray(true);
  EXPECT_EQ(DrawnName(replace), grey);
  EXPECT_EQ(DrawnWith(replace)->GetFloat(ReplaceSecTexture::GrayName), 1.0f);
  EXPECT_EQ(Count(normal), 1) << "the first variant is still held";
  EXPECT_EQ(Count(grey), 1);

  replace->SetGray(false);
  EXPECT_EQ(DrawnName(replace), normal);
  EXPECT_EQ(Count(normal), 2) << "every application is one more acquisition";

  // The component now holds three acquisitions, two of the normal variant and one of the grey one.
  // Releasing just the variant it draws with would leave an entry behind.
  Destroy(replace);
  EXPECT_EQ(CachedVariantCount(), 0u) << "all acquisitions go together";
}

TEST_F(ReplaceSecTextureTest, TheKeyStartsWithTheTemplatesBaseName) {
  struct Case {
    std::string name;
    std::string base;
  };
  // The instance suffix is removed however often it is repeated, and so is the generated part that
  // starts with "__tmask". A double underscore alone, as in "Road__x", is part of the name and
  // stays.
  const Case cases[] = {
      {"Building", "Building"},
      {"Building (Instance)", "Building"},
      {"Building  (Instance) (Instance)", "Building"},
      {"Building__tmask_c1100", "Building"},
      {"Building__tmask_c1100 (Instance)", "Building"},
      {"Road__x", "Road__x"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceSecTexture::GetMaterialBaseName(c.name), c.base) << c.name;
  }

  // A renderer draws with its own instance, " (Instance)" on the template's name: the key
  // leaves it out (every test here relies on that). A generated variant used as a template
  // maps back to its template's family, with an error about it.
  Material* generated = Material::CreateCopy(*template_);
  // If the generated part were not cut off, the new key would be
  // "Building__tmask_c1100__tmask_c1100", and keys would grow with each reuse.
  generated->SetName("Building__tmask_c1100");
  ReplaceSecTexture* replace = Add({.color1 = kBlue}, generated);
  EXPECT_EQ(DrawnName(replace), "Building__tmask_c1100");
  EXPECT_EQ(CachedVariantCount(), 1u);
  EXPECT_EQ(log_.CountContaining("Found auto make material, by template using! "
                                 "Building__tmask_c1100 (Instance)"),
            1);
}

TEST_F(ReplaceSecTextureTest, ATypeOutsideTheFourUsesTheTemplateAndCachesNothing) {
  // The numbers just past either end of the range 0 to 3, and one far outside it.
  for (int number : {4, -1, 1000}) {
    log_.Clear();
    ReplaceSecTexture* replace = Add({.type = static_cast<MaterialType>(number)});
    // The instance suffix shows that the renderer did take its own copy of the template, even
    // though no variant was made from it.
    EXPECT_EQ(DrawnName(replace), "Building (Instance)") << number;
    EXPECT_EQ(CachedVariantCount(), 0u) << number;
    EXPECT_EQ(log_.CountContaining("is not one of 0 to 3"), 1) << number;
    replace->SetGray(true);
    EXPECT_EQ(DrawnName(replace), "Building (Instance)") << number;
    Destroy(replace);
  }
}

TEST_F(ReplaceSecTextureTest, ManualUpdateSkipsTheWakeOnlyAndASwapKeepsTheOwnTemplate) {
  Material* night = Material::CreateCopy(*template_);
  night->SetName("BuildingNight");
  night->SetColor(ReplaceSecTexture::Color1Name, kBlue);

  ReplaceSecTexture* replace = Add({.type = MaterialType::World_Color2, .manualUpdate = true});
  EXPECT_EQ(DrawnWith(replace), template_) << "the wake applies nothing";
  EXPECT_EQ(CachedVariantCount(), 0u);

  replace->ChangeMaterialFormCache(night);
  // Both colours are the default white, and equal colours share a number, so 100 appears twice.
  EXPECT_EQ(DrawnName(replace), "BuildingNight__tmask_c1100_c2100");
  EXPECT_EQ(DrawnWith(replace)->GetColor(ReplaceSecTexture::Color1Name), Color::White())
      << "the object's values, not the night template's";

  // The object's own template was captured by the swap: its values read back from it (the
  // roof colour it lacks defaults to white, with a warning).
  replace->_color1 = kBlue;
  replace->_color2 = kBlue;
  log_.Clear();
  // Reads from the template that the renderer had before the swap, which is why colour 1 becomes
  // red and not the night template's blue.
  replace->InitFieldValue();
  EXPECT_EQ(replace->_color1, kRed);
  EXPECT_EQ(replace->_color2, Color::White());
  EXPECT_EQ(log_.CountContaining("Not found Property '_RoofColor' in materail Building (Instance)"),
            1);

  replace->SetGray(true);  // a grey switch applies in manual mode, from the own template
  // White kept 100 and red is the second colour to be numbered, so it gets 101. The blue assigned
  // in between took no number because nothing was applied while it was set.
  EXPECT_EQ(DrawnName(replace), "Building__tmask_c1101_c2100");
  replace->UpdateRenderTex();
  // The grey switch and the explicit update each acquired the same variant once.
  EXPECT_EQ(Count("Building__tmask_c1101_c2100"), 2);
}

TEST_F(ReplaceSecTextureTest, InitFieldValueReadsOnlyColourTypesFromAHeldTemplate) {
  struct Case {
    MaterialType type;
    Color color1;
    int warnings;
  };
  const Case cases[] = {
      {MaterialType::World_Color1, kRed, 0},
      {MaterialType::World_Color2, kRed, 1},  // no roof colour on the template
      {MaterialType::UI_Gray, kBlue, 0},
      {MaterialType::World_Mask, kBlue, 0},
  };
  for (const Case& c : cases) {
    ReplaceSecTexture* replace = Add({.type = c.type, .color1 = kBlue, .color2 = kBlue});
    // Adding the object may log as well, so the log is emptied to count the warnings of
    // InitFieldValue alone.
    log_.Clear();
    // Blue was authored and the template is red, so red afterwards means the field was read back
    // and blue means it was left alone.
    replace->InitFieldValue();
    EXPECT_EQ(replace->_color1, c.color1) << static_cast<int>(c.type);
    EXPECT_EQ(static_cast<int>(log_.Warnings().size()), c.warnings) << static_cast<int>(c.type);
  }
  // Nothing is held before the first use: the values stay as authored.
  ReplaceSecTexture* unused = Add({.color1 = kBlue, .manualUpdate = true});
  // With manual update the wake applied nothing, so the component has captured no template to read
  // from.
  unused->InitFieldValue();
  EXPECT_EQ(unused->_color1, kBlue);
}

TEST_F(ReplaceSecTextureTest, SetColorGoesThroughThePropertyBlockAndMakesNoMaterial) {
  ReplaceSecTexture* replace = Add({.color1 = kBlue});
  Material* variant = DrawnWith(replace);
  replace->SetColor("_TintColor", kRed);
  replace->SetColor(ReplaceSecTexture::Color1Name, Color::Green());
  // The second value for the same name replaces the first, while the group colour set in between
  // has to survive. Each call must therefore add to the renderer's block and not start an empty
  // one.
  replace->SetColor("_TintColor", Color::Black());

  engine::MaterialPropertyBlock block;
  replace->GetComponent<SpriteRenderer>()->GetPropertyBlock(block);
  EXPECT_EQ(block.GetColor("_TintColor"), Color::Black());
  EXPECT_EQ(block.GetColor(ReplaceSecTexture::Color1Name), Color::Green()) << "values add up";
  EXPECT_EQ(DrawnWith(replace), variant);
  // The variant may be shared with other objects, so a colour for one object must not reach the
  // material.
  EXPECT_EQ(variant->GetColor(ReplaceSecTexture::Color1Name), kBlue);
  EXPECT_EQ(CachedVariantCount(), 1u);

  // An interface image has no property block: refused with a line.
  SceneObject* object = SceneObject::Create("Icon");
  object->AddComponent<engine::ui::Image>();
  auto* onImage = object->AddComponent<ReplaceSecTexture>();
  log_.Clear();
  onImage->SetColor("_TintColor", kRed);
  EXPECT_EQ(log_.CountContaining("no sprite renderer"), 1);
}

TEST_F(ReplaceSecTextureTest, AnInterfaceImageGetsTheVariantWhenItHasAMaterial) {
  SceneObject* object = SceneObject::Create("Icon");
  // Inactive until the image has its material and the component its mask, since the wake needs
  // both to apply the variant.
  object->SetActive(false);
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetMaterial(template_);
  auto* replace = object->AddComponent<ReplaceSecTexture>();
  replace->_matType = MaterialType::UI_Gray;
  replace->_maskTexture = mask_;
  object->SetActive(true);
  ASSERT_TRUE(image->GetMaterial());
  EXPECT_EQ(image->GetMaterial()->GetName(), "Building__tmask_gFalse");
  replace->SetGray(true);
  EXPECT_EQ(image->GetMaterial()->GetName(), "Building__tmask_gTrue");
  // The image was given the template directly, so an unchanged name shows that the variant's name
  // and values went to a copy.
  EXPECT_EQ(template_->GetName(), "Building");
}

TEST_F(ReplaceSecTextureTest, NothingIsReleasedWhileTheApplicationQuits) {
  ReplaceSecTexture* first = Add({});
  ReplaceSecTexture* second = Add({});
  const std::string key = "Building__tmask_c1100";
  ASSERT_EQ(Count(key), 2);
  orvessa::KResourceModule::ApplicationIsQuitting = true;
  Destroy(first);
  // The first object is gone, but its acquisition stays counted because the flag was set when it
  // was destroyed.
  EXPECT_EQ(Count(key), 2);
  orvessa::KResourceModule::ApplicationIsQuitting = false;
  Destroy(second);
  // The second object gives back its own acquisition, 2 to 1. The one left by the first has no
  // holder any more and is not made up for.
  EXPECT_EQ(Count(key), 1);
}

TEST_F(ReplaceSecTextureTest, ReleasingTwiceReleasesOnce) {
  ReplaceSecTexture* first = Add({});
  ReplaceSecTexture* second = Add({});
  const std::string key = "Building__tmask_c1100";
  first->RemoveMaterialRef();
  // The first call must forget what it gave back. Otherwise this call, or the destroy below, would
  // take away the acquisition that belongs to the second object.
  first->RemoveMaterialRef();
  EXPECT_EQ(Count(key), 1) << "the other holder keeps the entry";
  Destroy(first);
  EXPECT_EQ(Count(key), 1);
  Destroy(second);
  EXPECT_FALSE(FindCachedVariant(key).cached);
}

TEST_F(ReplaceSecTextureTest, AVariantDestroyedWhileCachedIsMadeAgainForItsNewHolders) {
  ReplaceSecTexture* old = Add({});
  const std::string key = "Building__tmask_c1100";
  // The material is destroyed behind the cache's back, while its entry still has a count of 1 from
  // the old object.
  engine::DestroyImmediate(DrawnWith(old));
  ReplaceSecTexture* fresh = Add({});
  ASSERT_EQ(DrawnName(fresh), key);
  // The count starts over for the new material; a 2 would mean that the dead variant's holder had
  // been carried along.
  EXPECT_EQ(Count(key), 1);
  Destroy(old);  // its release belongs to the destroyed variant
  EXPECT_EQ(Count(key), 1);
  // Compared by pointer as well, since the old and the new variant have the same key and name.
  EXPECT_EQ(FindCachedVariant(key).material, DrawnWith(fresh));
  Destroy(fresh);
  EXPECT_FALSE(FindCachedVariant(key).cached);
}

TEST_F(ReplaceSecTextureTest, ACachedVariantThatLostItsShaderIsUsedWithAWarning) {
  struct Case {
    MaterialType type;
    int warnings;
  };
  const Case cases[] = {
      {MaterialType::World_Mask, 1},
      {MaterialType::World_Color2, 1},
      {MaterialType::World_Color1, 0},
      {MaterialType::UI_Gray, 0},
  };
  for (const Case& c : cases) {
    ReplaceSecTexture* first = Add({.type = c.type});
    // The material is shared through the cache, so the second object with the same key meets it
    // without a shader.
    DrawnWith(first)->SetShader(nullptr);
    log_.Clear();
    ReplaceSecTexture* second = Add({.type = c.type});
    // The cached material is handed out either way; the type decides only whether a warning is
    // written. Each type has a key of its own, so the objects left over from earlier rows do not
    // affect later ones.
    EXPECT_EQ(DrawnWith(second), DrawnWith(first)) << static_cast<int>(c.type);
    EXPECT_EQ(log_.CountContaining("Cache materal missing shader!"), c.warnings)
        << static_cast<int>(c.type);
  }
}

TEST_F(ReplaceSecTextureTest, WithoutATargetMaterialOrMaskNothingIsApplied) {
  // No renderer and no image.
  SceneObject* bare = SceneObject::Create("Bare");
  auto* none = bare->AddComponent<ReplaceSecTexture>();
  none->_maskTexture = mask_;
  none->UpdateRenderTex();
  none->ChangeMaterialFormCache(template_);
  none->SetGray(true);
  EXPECT_EQ(CachedVariantCount(), 0u);
  // One line for each of the three calls above. The component was added before it had a mask, and
  // that added no such line.
  EXPECT_EQ(log_.CountContaining("no sprite renderer or image"), 3);

  // A renderer without a material: a warning naming the object's path.
  SceneObject* parent = SceneObject::Create("Town");
  SceneObject* object = SceneObject::Create("House");
  // The parent is there so that the warning has a path to show, written with a backslash between
  // the names.
  object->GetTransform()->SetParent(parent->GetTransform());
  object->AddComponent<SpriteRenderer>();
  auto* noMaterial = object->AddComponent<ReplaceSecTexture>();
  noMaterial->_maskTexture = mask_;
  log_.Clear();
  noMaterial->UpdateRenderTex();
  EXPECT_EQ(log_.CountContaining("Not found materail in Renderer Town\\House"), 1);
  EXPECT_FALSE(object->GetComponent<SpriteRenderer>()->GetSharedMaterial());

  // No mask texture: the wake applies nothing, and a later update is skipped with a line.
  ReplaceSecTexture* unmasked = Add({.withMask = false});
  // The same pointer, not just the same name: without a mask the renderer does not even get its
  // own copy of the template.
  EXPECT_EQ(DrawnWith(unmasked), template_);
  log_.Clear();
  unmasked->SetGray(true);
  EXPECT_EQ(log_.CountContaining("no mask texture"), 1);
  EXPECT_EQ(CachedVariantCount(), 0u);

  // A swap to no template.
  ReplaceSecTexture* replace = Add({});
  Material* before = DrawnWith(replace);
  // A null template leaves both the drawn material and its count as they were, so nothing is
  // released before the swap is refused.
  replace->ChangeMaterialFormCache(nullptr);
  EXPECT_EQ(DrawnWith(replace), before);
  EXPECT_EQ(Count("Building__tmask_c1100"), 1);
}

}  // namespace
}  // namespace sprites_test
