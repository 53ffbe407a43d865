#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "support/PlayerFixture.h"

namespace {

using engine::Material;
using engine::SceneObject;
using orvessa::PreloadMaterialDict;

// A player and an empty registry.
class PreloadMaterialDictTest : public testing_support::PlayerFixture {
 protected:
  PreloadMaterialDictTest() { PreloadMaterialDict::ResetStatics(); }
  ~PreloadMaterialDictTest() override { PreloadMaterialDict::ResetStatics(); }

  static Material* NewMaterial(const std::string& name) {
    Material* material = Material::Create(nullptr);
    material->SetName(name);
    return material;
  }
};

// A name keeps its first material; a twin registered again replaces the earlier twin and is
// reachable by its own name too; none is no registration.
TEST_F(PreloadMaterialDictTest, FirstMaterialAndLastTwinAreKept) {
  Material* first = NewMaterial("Button");
  Material* second = NewMaterial("Button");
  PreloadMaterialDict::AddDefine(first);
  PreloadMaterialDict::AddDefine(second);
  PreloadMaterialDict::AddDefine(nullptr);
  EXPECT_EQ(PreloadMaterialDict::GetByName("Button"), first);
  EXPECT_EQ(PreloadMaterialDict::GetByName("Button (Instance)"), nullptr) << "exact names only";

  Material* greyA = NewMaterial("ButtonGreyA");
  Material* greyB = NewMaterial("ButtonGreyB");
  PreloadMaterialDict::AddGreyDefine("Button", greyA);
  PreloadMaterialDict::AddGreyDefine("Button", greyB);
  EXPECT_EQ(PreloadMaterialDict::GetGreyMaterial("Button"), greyB);
  EXPECT_EQ(PreloadMaterialDict::GetByName("ButtonGreyA"), greyA);
  EXPECT_EQ(PreloadMaterialDict::GetByName("ButtonGreyB"), greyB);
  EXPECT_EQ(PreloadMaterialDict::GetGreyMaterial("Other"), nullptr);
}

TEST_F(PreloadMaterialDictTest, FixNameRemovesCloneThenInstance) {
  const struct {
    const char* name;
    const char* fixed;
  } cases[] = {
      {"Btn", "Btn"},
      {"Btn(Clone)", "Btn"},
      {"Btn (Instance)", "Btn"},
      {"Btn (Instance)(Clone)", "Btn"},
      {"Btn(Clone) (Instance)", "Btn(Clone)"},
      {"Btn (Instance) (Instance)", "Btn (Instance)"},
      {"(Clone)", ""},
      {"", ""},
  };
  Material* twin = NewMaterial("BtnGrey");
  PreloadMaterialDict::AddGreyDefine("Btn", twin);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PreloadMaterialDict::FixName(c.name), c.fixed);
    EXPECT_EQ(PreloadMaterialDict::GetGreyMaterial(c.name) == twin, std::string(c.fixed) == "Btn");
  }
}

// The twin of the object's material, the last of image, sprite renderer and raw image that
// has one naming it; the given grey material when there is no twin or no object.
TEST_F(PreloadMaterialDictTest, FindGreyMaterialUsesTheLastTargetWithAMaterial) {
  Material* fallback = NewMaterial("DefaultGrey");
  Material* imageTwin = NewMaterial("ImageGrey");
  Material* rawTwin = NewMaterial("RawGrey");
  PreloadMaterialDict::AddGreyDefine("ImageMat", imageTwin);
  PreloadMaterialDict::AddGreyDefine("RawMat", rawTwin);

  EXPECT_EQ(PreloadMaterialDict::FindGreyMaterial(nullptr, fallback), fallback);

  SceneObject* object = SceneObject::Create("Icon");
  EXPECT_EQ(PreloadMaterialDict::FindGreyMaterial(object, fallback), fallback);
  auto* image = object->AddComponent<engine::ui::Image>();
  image->SetMaterial(engine::Ref<Material>(NewMaterial("ImageMat (Instance)")));
  EXPECT_EQ(PreloadMaterialDict::FindGreyMaterial(object, fallback), imageTwin);
  auto* raw = object->AddComponent<engine::ui::RawImage>();
  EXPECT_EQ(PreloadMaterialDict::FindGreyMaterial(object, fallback), imageTwin)
      << "a raw image without a material names nothing";
  raw->SetMaterial(engine::Ref<Material>(NewMaterial("RawMat")));
  EXPECT_EQ(PreloadMaterialDict::FindGreyMaterial(object, fallback), rawTwin);
  // GetByObj goes the other way: the image's material first.
  EXPECT_EQ(PreloadMaterialDict::GetByObj(object), image->GetMaterial().Get());
  EXPECT_EQ(PreloadMaterialDict::GetByObj(nullptr), nullptr);

  // A renderer is read through its shared material: reading makes no instance of its own.
  SceneObject* unit = SceneObject::Create("Unit");
  auto* renderer = unit->AddComponent<engine::SpriteRenderer>();
  Material* shared = NewMaterial("ImageMat");
  renderer->SetMaterial(engine::Ref<Material>(shared));
  EXPECT_EQ(PreloadMaterialDict::FindGreyMaterial(unit, fallback), imageTwin);
  EXPECT_EQ(PreloadMaterialDict::GetByObj(unit), shared);
  EXPECT_EQ(renderer->GetSharedMaterial().Get(), shared);
}

// An object that is not greyed gets exactly the material it is given, even with a twin.
TEST_F(PreloadMaterialDictTest, ChangeMaterialOnAnObjectNotGreyedKeepsTheGivenMaterial) {
  Material* normal = NewMaterial("Btn");
  PreloadMaterialDict::AddGreyDefine("Btn", NewMaterial("BtnGrey"));
  SceneObject* object = SceneObject::Create("Icon");
  auto* image = object->AddComponent<engine::ui::Image>();
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();

  PreloadMaterialDict::ChangeMaterial(image, normal);
  PreloadMaterialDict::ChangeMaterial(renderer, normal);
  EXPECT_EQ(image->GetMaterial().Get(), normal);
  EXPECT_EQ(renderer->GetSharedMaterial().Get(), normal);
  PreloadMaterialDict::ChangeMaterial(image, nullptr);
  EXPECT_EQ(image->GetMaterial().Get(), nullptr);
}

// The singleton's authored list is registered on its first tick, first name wins, none
// skipped; with the debug switch every registration but those writes a line.
TEST_F(PreloadMaterialDictTest, AuthoredListIsRegisteredOnTheFirstTick) {
  Material* first = NewMaterial("Gold");
  Material* second = NewMaterial("Gold");
  Material* silver = NewMaterial("Silver");
  PreloadMaterialDict::enableDebug = true;
  auto* dict = SceneObject::Create("Materials")->AddComponent<PreloadMaterialDict>();
  dict->materiallist = {engine::Ref<Material>(first), engine::Ref<Material>(),
                        engine::Ref<Material>(second), engine::Ref<Material>(silver)};
  EXPECT_EQ(PreloadMaterialDict::GetByName("Gold"), nullptr) << "not before its first tick";
  Step();
  EXPECT_EQ(PreloadMaterialDict::GetByName("Gold"), first);
  EXPECT_EQ(PreloadMaterialDict::GetByName("Silver"), silver);
  EXPECT_EQ(log_.CountContaining("-- Define1-1"), 0);

  PreloadMaterialDict::AddDefine(NewMaterial("Bronze"));
  EXPECT_EQ(log_.CountContaining("-- Define1-1 Bronze Bronze\n"), 1);
}

TEST_F(PreloadMaterialDictTest, PrintAllMaterailsListsMaterialsThenTwinsWithShaders) {
  PreloadMaterialDict::AddDefine(NewMaterial("Plain"));
  PreloadMaterialDict::AddGreyDefine("Plain", NewMaterial("PlainGrey"));
  PreloadMaterialDict::PrintAllMaterails();
  EXPECT_EQ(log_.CountContaining(
                "-- Normal:\nPlain:missing\nPlainGrey:missing\n-- Grey:\nPlain:missing\n"),
            1);
}

}  // namespace
