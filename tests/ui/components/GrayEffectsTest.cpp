#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Lifecycle.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/materials/PreloadMaterialDict.h"
#include "sprites/materials/ReplaceSecTexture.h"
#include "ui/components/Anim_HighLight.h"
#include "ui/components/Anim_NGray.h"
#include "ui/components/Anim_NGrayWithText.h"
#include "ui/components/MariaterlGray.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::ui::Image;
using engine::ui::Outline;
using engine::ui::RawImage;
using engine::ui::Text;
using orvessa::Anim_HighLight;
using orvessa::Anim_NGray;
using orvessa::Anim_NGrayWithText;
using orvessa::MariaterlGray;
using orvessa::ReplaceSecTexture;

// One frame is 1/50 s.
constexpr int kHalfSecond = 25;

class GrayEffectsTest : public orvessa_testing::ScriptFixture {
 protected:
  GrayEffectsTest() {
    // A destroy while the previous player was quitting would release no variant.
    orvessa::KResourceModule::ApplicationIsQuitting = false;
    ReplaceSecTexture::ResetStatics();
    grey_ = NewMaterial("Grey");
  }
  ~GrayEffectsTest() override {
    engine::Resources::SetFolder("");
    orvessa::KResourceModule::ApplicationIsQuitting = false;
    ReplaceSecTexture::ResetStatics();
  }

  static Material* NewMaterial(const std::string& name) {
    Material* material = Material::Create(nullptr);
    material->SetName(name);
    return material;
  }
  static Image* ImageOn(SceneObject* object, Material* material) {
    auto* image = object->AddComponent<Image>();
    image->SetMaterial(material);
    return image;
  }
  static SpriteRenderer* RendererOn(SceneObject* object, Material* material) {
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSharedMaterial(material);
    return renderer;
  }
  static RawImage* RawOn(SceneObject* object, Material* material) {
    auto* raw = object->AddComponent<RawImage>();
    raw->SetMaterial(material);
    return raw;
  }
  static Text* TextOn(SceneObject* object, const Color& color) {
    auto* text = object->AddComponent<Text>();
    text->SetColor(color);
    return text;
  }
  static Material* Shown(const Image* image) { return image->GetMaterial().Get(); }
  static Material* Shown(const SpriteRenderer* renderer) {
    return renderer->GetSharedMaterial().Get();
  }
  static Material* Shown(const RawImage* raw) { return raw->GetMaterial().Get(); }

  Anim_NGray* PlainGrey(SceneObject* object, bool includeChild = true) {
    auto* grey = object->AddComponent<Anim_NGray>();
    grey->SetGrayMtl(grey_);
    grey->SetIncludeChild(includeChild);
    return grey;
  }
  Anim_NGrayWithText* TextGrey(SceneObject* object, const Color& fontColor) {
    auto* grey = object->AddComponent<Anim_NGrayWithText>();
    grey->SetGrayMtl(grey_);
    grey->SetColorDefault(fontColor);
    return grey;
  }

  // An image drawing through a grey-switch variant of the template "Building" on the mask
  // "mask", woken by its activation as a loaded template is.
  ReplaceSecTexture* SwitchedImage(SceneObject* parent) {
    SceneObject* object = Make("Switched", parent);
    object->SetActive(false);
    Material* building = Material::Create(engine::Shader::Find("UI/Default"));
    building->SetName("Building");
    ImageOn(object, building);
    auto* replace = object->AddComponent<ReplaceSecTexture>();
    replace->_matType = orvessa::MaterialType::UI_Gray;
    engine::Texture2D* mask = engine::Texture2D::Create(4, 4);
    mask->SetName("mask");
    replace->_maskTexture = mask;
    object->SetActive(true);
    return replace;
  }
  static std::string VariantOf(const ReplaceSecTexture* replace) {
    const Material* drawn = replace->GetComponent<Image>()->GetMaterial().Get();
    return drawn ? drawn->GetName() : "<none>";
  }

  Material* grey_ = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Anim_NGray

// An empty target becomes the own transform when the own object carries a graphic the
// component greys, else its parent; a text does not count.
TEST_F(GrayEffectsTest, AnEmptyTargetIsTheOwnObjectWithAGraphicElseItsParent) {
  const struct {
    const char* what;
    std::function<void(SceneObject*)> addGraphic;
    bool parent;
  } cases[] = {
      {"nothing", [](SceneObject*) {}, true},
      {"a text only", [](SceneObject* o) { o->AddComponent<Text>(); }, true},
      {"an image", [](SceneObject* o) { o->AddComponent<Image>(); }, false},
      {"a sprite renderer", [](SceneObject* o) { o->AddComponent<SpriteRenderer>(); }, false},
      {"a raw image", [](SceneObject* o) { o->AddComponent<RawImage>(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* panel = Make("Panel");
    Image* panelImage = ImageOn(panel, nullptr);
    SceneObject* own = Make("Own", panel);
    c.addGraphic(own);
    Anim_NGray* grey = PlainGrey(own);
    const Transform* expected = c.parent ? panel->GetTransform() : own->GetTransform();
    EXPECT_EQ(grey->TargetTransform.Get(), expected) << "resolved at wake";
    grey->DoAnim();
    EXPECT_EQ(Shown(panelImage), c.parent ? grey_ : nullptr);
  }

  // A set target stays; one emptied later is resolved again by DoAnim.
  SceneObject* elsewhere = Make("Elsewhere");
  Image* elsewhereImage = ImageOn(elsewhere, nullptr);
  SceneObject* holder = Make("Holder");
  Image* holderImage = ImageOn(holder, nullptr);
  Anim_NGray* grey = PlainGrey(holder);
  grey->SetTargetImg(elsewhere->GetTransform());
  grey->UpdateTarget();
  EXPECT_EQ(grey->TargetTransform.Get(), elsewhere->GetTransform());
  grey->TargetTransform = nullptr;
  grey->DoAnim();
  EXPECT_EQ(grey->TargetTransform.Get(), holder->GetTransform());
  EXPECT_EQ(Shown(holderImage), grey_);
  EXPECT_EQ(Shown(elsewhereImage), nullptr);

  // A root without graphics has no parent to fall back on: nothing to grey, nothing reported.
  Anim_NGray* lonely = PlainGrey(Make("Lonely"));
  lonely->DoAnim();
  lonely->RevertAnim();
  EXPECT_EQ(lonely->TargetTransform.Get(), nullptr);
  EXPECT_FALSE(lonely->IsEnabledGray());
  EXPECT_TRUE(log_.Errors().empty());
}

// The single-object pass greys only the target's own graphics. Over a target already showing
// the grey it changes nothing and keeps what the first pass recorded, so the restore brings back
// the original material, not the grey.
TEST_F(GrayEffectsTest, TheSingleObjectPassOverAGreyTargetChangesNothing) {
  Material* original = NewMaterial("Original");
  const struct {
    const char* what;
    std::function<std::function<Material*()>(SceneObject*, Material*)> add;
  } kinds[] = {
      {"image",
       [](SceneObject* o, Material* m) {
         Image* image = ImageOn(o, m);
         return std::function<Material*()>([image] { return Shown(image); });
       }},
      {"sprite renderer",
       [](SceneObject* o, Material* m) {
         SpriteRenderer* renderer = RendererOn(o, m);
         return std::function<Material*()>([renderer] { return Shown(renderer); });
       }},
      {"raw image",
       [](SceneObject* o, Material* m) {
         RawImage* raw = RawOn(o, m);
         return std::function<Material*()>([raw] { return Shown(raw); });
       }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.what);
    SceneObject* object = Make("Single");
    const std::function<Material*()> shown = kind.add(object, original);
    Image* childImage = ImageOn(Make("Child", object), original);
    Anim_NGray* grey = PlainGrey(object, false);
    grey->DoAnim();
    EXPECT_EQ(shown(), grey_);
    EXPECT_TRUE(grey->IsEnabledGray());
    EXPECT_EQ(Shown(childImage), original) << "children are left alone";
    grey->DoAnim();
    EXPECT_EQ(shown(), grey_);
    grey->RevertAnim();
    EXPECT_EQ(shown(), original);
    EXPECT_FALSE(grey->IsEnabledGray());
  }

  // One graphic already grey stops the pass before any other graphic of the object changes.
  SceneObject* object = Make("AlreadyGrey");
  Image* image = ImageOn(object, grey_);
  SpriteRenderer* renderer = RendererOn(object, original);
  Anim_NGray* grey = PlainGrey(object, false);
  grey->DoAnim();
  EXPECT_EQ(Shown(image), grey_);
  EXPECT_EQ(Shown(renderer), original);
  EXPECT_FALSE(grey->IsEnabledGray());
}

// The children pass covers the target and every descendant, inactive ones too; a second pass
// records nothing already grey, so one restore returns every graphic to its first material.
TEST_F(GrayEffectsTest, ChildrenGreyedTwiceComeBackWithOneRestore) {
  Material* a = NewMaterial("A");
  Material* b = NewMaterial("B");
  Material* c = NewMaterial("C");
  SceneObject* root = Make("Root");
  Image* rootImage = ImageOn(root, a);
  SceneObject* child = Make("Child", root);
  SpriteRenderer* renderer = RendererOn(child, b);
  Image* bare = ImageOn(child, nullptr);
  SceneObject* hidden = Make("Hidden", child);
  RawImage* raw = RawOn(hidden, c);
  hidden->SetActive(false);
  Anim_NGray* grey = PlainGrey(root);

  grey->DoAnim();
  grey->DoAnim();
  for (Material* shown : {Shown(rootImage), Shown(renderer), Shown(bare), Shown(raw)}) {
    EXPECT_EQ(shown, grey_);
  }
  EXPECT_TRUE(grey->IsEnabledGray());
  grey->RevertAnim();
  EXPECT_EQ(Shown(rootImage), a);
  EXPECT_EQ(Shown(renderer), b);
  EXPECT_EQ(Shown(bare), nullptr);
  EXPECT_EQ(Shown(raw), c);
  EXPECT_FALSE(grey->IsEnabledGray());
}

// A restore without a grey pass before it has no records: every graphic of the target ends with
// no material (in the single-object pass only the target's own).
TEST_F(GrayEffectsTest, ARestoreWithoutGreyLeavesNoMaterial) {
  Material* m = NewMaterial("M");
  for (bool includeChild : {true, false}) {
    SCOPED_TRACE(includeChild);
    SceneObject* root = Make("Root");
    Image* image = ImageOn(root, m);
    SpriteRenderer* renderer = RendererOn(root, m);
    RawImage* raw = RawOn(root, m);
    Image* childImage = ImageOn(Make("Child", root), m);
    PlainGrey(root, includeChild)->RevertAnim();
    EXPECT_EQ(Shown(image), nullptr);
    EXPECT_EQ(Shown(renderer), nullptr);
    EXPECT_EQ(Shown(raw), nullptr);
    EXPECT_EQ(Shown(childImage), includeChild ? nullptr : m);
  }
}

// The delay of each direction alone decides when its pass runs, in either mode.
TEST_F(GrayEffectsTest, TheChildrenComeBackHalfASecondAfterTheRestoreWhateverTheGreyDelay) {
  Material* m = NewMaterial("M");
  for (float changeDelay : {0.0f, 0.2f}) {
    SCOPED_TRACE(changeDelay);
    SceneObject* root = Make("Root");
    ImageOn(root, m);
    Image* child = ImageOn(Make("Child", root), m);
    Anim_NGray* grey = PlainGrey(root);
    grey->ChangeDelay = changeDelay;
    grey->RevertDelay = 0.5f;
    grey->DoAnim();
    EXPECT_EQ(Shown(child), changeDelay > 0 ? m : grey_) << "at once only for no delay";
    StepFrames(15);
    EXPECT_EQ(Shown(child), grey_);
    grey->RevertAnim();
    EXPECT_TRUE(grey->IsInvoking("RevertMaterialAll"));
    StepFrames(kHalfSecond - 2);
    EXPECT_EQ(Shown(child), grey_);
    StepFrames(3);
    EXPECT_EQ(Shown(child), m);
  }
}

// Each delayed pass is a call by its name on the component, so the names are what other code
// (and a cancel by name) sees.
TEST_F(GrayEffectsTest, DelayedPassesAreCalledByTheirNames) {
  const struct {
    const char* expected;
    std::function<engine::Behaviour*(SceneObject*)> start;
  } cases[] = {
      {"ChangeMaterialAll",
       [this](SceneObject* o) {
         Anim_NGray* g = PlainGrey(o);
         g->ChangeDelay = 1;
         g->DoAnim();
         return g;
       }},
      {"ChangeMaterial",
       [this](SceneObject* o) {
         Anim_NGray* g = PlainGrey(o, false);
         g->ChangeDelay = 1;
         g->DoAnim();
         return g;
       }},
      {"RevertMaterialAll",
       [this](SceneObject* o) {
         Anim_NGray* g = PlainGrey(o);
         g->RevertDelay = 1;
         g->RevertAnim();
         return g;
       }},
      {"RevertMaterial",
       [this](SceneObject* o) {
         Anim_NGray* g = PlainGrey(o, false);
         g->RevertDelay = 1;
         g->RevertAnim();
         return g;
       }},
      {"ChangeMaterial",
       [this](SceneObject* o) {
         Anim_NGrayWithText* g = TextGrey(o, Color::White());
         g->DoAnim();
         return g;
       }},
      {"RevertMaterial",
       [this](SceneObject* o) {
         Anim_NGrayWithText* g = TextGrey(o, Color::White());
         g->RevertAnim();
         return g;
       }},
      {"ChangeMaterial",
       [](SceneObject* o) {
         auto* g = o->AddComponent<Anim_HighLight>();
         g->DoAnim();
         return g;
       }},
      {"RevertMaterial",
       [](SceneObject* o) {
         auto* g = o->AddComponent<Anim_HighLight>();
         g->RevertAnim();
         return g;
       }},
  };
  for (const auto& c : cases) {
    SceneObject* object = Make("Object");
    engine::Behaviour* component = c.start(object);
    SCOPED_TRACE(std::string(component->TypeName()) + " " + c.expected);
    EXPECT_TRUE(component->IsInvoking(c.expected));
    component->CancelInvoke(c.expected);
    EXPECT_FALSE(component->IsInvoking(c.expected));
  }
}

// A delayed grey pass is not cancelled by a restore asked for before it falls due: the restore
// runs first, the grey after it, and the element ends grey.
TEST_F(GrayEffectsTest, AGreyPassDueAfterTheRestoreLeavesTheElementGrey) {
  Material* m = NewMaterial("M");
  const struct {
    const char* what;
    std::function<engine::Behaviour*(SceneObject*)> start;
  } cases[] = {
      {"Anim_NGray",
       [this](SceneObject* o) {
         Anim_NGray* g = PlainGrey(o);
         g->ChangeDelay = 0.5f;
         g->DoAnim();
         g->RevertAnim();
         return g;
       }},
      {"Anim_NGrayWithText",
       [this](SceneObject* o) {
         Anim_NGrayWithText* g = TextGrey(o, Color::White());
         g->ChangeDelay = 0.5f;
         g->DoAnim();
         g->RevertAnim();
         return g;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* object = Make("Object");
    Image* image = ImageOn(object, m);
    c.start(object);
    Step();
    EXPECT_EQ(Shown(image), nullptr) << "the restore without records came first";
    StepFrames(kHalfSecond);
    EXPECT_EQ(Shown(image), grey_);
  }
}

// An image that carries a ReplaceSecTexture is greyed through its switch and not recorded, so
// an object whose only graphics carry one reports no grey while it is grey.
TEST_F(GrayEffectsTest, AnImageWithAGreySwitchIsSwitchedAndNotRecorded) {
  const struct {
    const char* what;
    std::function<void(SceneObject*)> grey;
    std::function<void(SceneObject*)> restore;
    std::function<bool(SceneObject*)> isGrey;
  } cases[] = {
      {"Anim_NGray", [this](SceneObject* o) { PlainGrey(o)->DoAnim(); },
       [](SceneObject* o) { o->GetComponent<Anim_NGray>()->RevertAnim(); },
       [](SceneObject* o) { return o->GetComponent<Anim_NGray>()->IsEnabledGray(); }},
      {"Anim_NGrayWithText",
       [this](SceneObject* o) { TextGrey(o, Color::White())->ChangeMaterial(); },
       [](SceneObject* o) { o->GetComponent<Anim_NGrayWithText>()->RevertMaterial(); },
       [](SceneObject* o) { return o->GetComponent<Anim_NGrayWithText>()->IsEnabledGray(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReplaceSecTexture* replace = SwitchedImage(nullptr);
    SceneObject* root = replace->GetSceneObject();
    ASSERT_EQ(VariantOf(replace), "Building__tmask_gFalse");
    c.grey(root);
    EXPECT_EQ(VariantOf(replace), "Building__tmask_gTrue");
    EXPECT_FALSE(c.isGrey(root));
    EXPECT_FALSE(orvessa::PreloadMaterialDict::IsUsingGrey(root));
    c.restore(root);
    EXPECT_EQ(VariantOf(replace), "Building__tmask_gFalse");
  }
}

// ---------------------------------------------------------------------------------------------
// Anim_NGrayWithText

// The grey pass never runs inside DoAnim or RevertAnim, even with no delay.
TEST_F(GrayEffectsTest, TextGreyRunsOnTheNextFrameWithoutDelay) {
  SceneObject* root = Make("Root");
  Image* image = ImageOn(root, nullptr);
  Text* text = TextOn(root, Color(1, 0, 0, 1));
  Anim_NGrayWithText* grey = TextGrey(root, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(grey->TargetTransform.Get(), root->GetTransform()) << "the own transform at wake";
  grey->DoAnim();
  EXPECT_EQ(Shown(image), nullptr);
  EXPECT_FALSE(grey->IsEnabledGray());
  Step();
  EXPECT_EQ(Shown(image), grey_);
  EXPECT_EQ(text->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  grey->RevertAnim();
  EXPECT_TRUE(grey->IsEnabledGray());
  Step();
  EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
  EXPECT_FALSE(grey->IsEnabledGray());
}

// Images, texts and outlines under the target, inactive objects included, greyed twice and
// restored once, come back to their looks from before the first pass: a second pass keeps the
// records of the first (it would otherwise record the grey colours it finds).
TEST_F(GrayEffectsTest, TextGreyTwiceThenOneRestoreGivesTheOriginalsBack) {
  Material* m = NewMaterial("M");
  const Color red(1, 0, 0, 1);
  const Color green(0, 1, 0, 1);
  const Color shadow(0, 0, 0.2f, 0.5f);
  const Color font(0.6f, 0.6f, 0.6f, 1);
  const struct {
    const char* what;
    std::function<void(Anim_NGrayWithText*)> grey;
    std::function<void(Anim_NGrayWithText*)> restore;
  } ways[] = {
      {"called directly", [](Anim_NGrayWithText* g) { g->ChangeMaterial(); },
       [](Anim_NGrayWithText* g) { g->RevertMaterial(); }},
      {"through DoAnim",
       [this](Anim_NGrayWithText* g) {
         g->DoAnim();
         Step();
       },
       [this](Anim_NGrayWithText* g) {
         g->RevertAnim();
         Step();
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    SceneObject* root = Make("Root");
    Image* image = ImageOn(root, m);
    Text* title = TextOn(root, red);
    Outline* outline = root->AddComponent<Outline>();
    outline->SetEffectColor(shadow);
    SceneObject* hidden = Make("Hidden", root);
    Text* note = TextOn(hidden, green);
    hidden->SetActive(false);
    Anim_NGrayWithText* grey = TextGrey(root, font);

    way.grey(grey);
    way.grey(grey);
    EXPECT_EQ(Shown(image), grey_);
    EXPECT_EQ(title->GetColor(), font);
    EXPECT_EQ(note->GetColor(), font);
    EXPECT_EQ(outline->GetEffectColor(), Color(0.4f, 0.4f, 0.4f, 1));
    EXPECT_TRUE(grey->IsEnabledGray());
    way.restore(grey);
    EXPECT_EQ(Shown(image), m);
    EXPECT_EQ(title->GetColor(), red);
    EXPECT_EQ(note->GetColor(), green);
    EXPECT_EQ(outline->GetEffectColor(), shadow);
    EXPECT_FALSE(grey->IsEnabledGray());
  }
}

// Outlines take two thirds of the font colour's red, green and blue, and its alpha.
TEST_F(GrayEffectsTest, OutlinesTakeTwoThirdsOfTheFontColour) {
  const struct {
    Color font;
    Color outline;
  } cases[] = {
      {Color(0.6f, 0.6f, 0.6f, 1), Color(0.4f, 0.4f, 0.4f, 1)},
      {Color(0.3f, 0.9f, 0, 0.5f), Color(0.2f, 0.6f, 0, 0.5f)},
      {Color(1, 1, 1, 0), Color(2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.font.r));
    SceneObject* root = Make("Root");
    Outline* outline = Make("Label", root)->AddComponent<Outline>();
    TextGrey(root, c.font)->ChangeMaterial();
    const Color shown = outline->GetEffectColor();
    EXPECT_FLOAT_EQ(shown.r, c.outline.r);
    EXPECT_FLOAT_EQ(shown.g, c.outline.g);
    EXPECT_FLOAT_EQ(shown.b, c.outline.b);
    EXPECT_FLOAT_EQ(shown.a, c.outline.a);
  }
}

// A text that already shows the grey font colour is not recorded and so ends opaque white.
TEST_F(GrayEffectsTest, ATextAlreadyInTheGreyColourEndsWhite) {
  const Color font(0.3f, 0.3f, 0.3f, 0.8f);
  SceneObject* root = Make("Root");
  Text* greyText = TextOn(root, font);
  Text* blue = TextOn(Make("Blue", root), Color(0, 0, 1, 0.5f));
  Anim_NGrayWithText* grey = TextGrey(root, font);
  grey->ChangeMaterial();
  grey->RevertMaterial();
  EXPECT_EQ(greyText->GetColor(), Color::White());
  EXPECT_EQ(blue->GetColor(), Color(0, 0, 1, 0.5f));
}

// ---------------------------------------------------------------------------------------------
// Anim_HighLight

class HighLightTest : public GrayEffectsTest {
 protected:
  HighLightTest() {
    // The three materials the highlight loads at wake; the bright grey is marked grey itself,
    // the plain grey is not.
    const std::filesystem::path folder = Folder() / "resources";
    WriteMaterial(folder / "Resource/Materials/UI/ImageMat.mat", R"({"shader": "UI/Default"})");
    WriteMaterial(folder / "Resource/Materials/UI/ImageMatGrey.mat",
                  R"({"shader": "UI/Default", "floats": {"_BGrey": 1}})");
    WriteMaterial(folder / "Resource/Materials/UI/ImageGrey.mat", R"({"shader": "UI/Default"})");
    engine::Resources::SetFolder(folder.string());
    highlight_ = engine::Resources::Load<Material>("Resource/Materials/UI/ImageMat");
    bright_ = engine::Resources::Load<Material>("Resource/Materials/UI/ImageMatGrey");
    plainGrey_ = engine::Resources::Load<Material>("Resource/Materials/UI/ImageGrey");
    marked_ = NewMaterial("Marked");
    marked_->SetFloat("_BGrey", 1.0f);
    almost_ = NewMaterial("Almost");
    almost_->SetFloat("_BGrey", 0.999f);
    plain_ = NewMaterial("Plain");
  }

  static void WriteMaterial(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  Material* highlight_ = nullptr;
  Material* bright_ = nullptr;
  Material* plainGrey_ = nullptr;
  Material* marked_ = nullptr;
  Material* almost_ = nullptr;
  Material* plain_ = nullptr;
};

// The highlight passes run a frame later; images in inactive objects are untouched by both;
// images listed in otherGOS keep their material and write one line per matching entry; marked
// graphics get the bright grey and end with the plain grey; the others get their records back.
TEST_F(HighLightTest, HighlightSkipsInactiveObjectsAndListedImages) {
  ASSERT_NE(highlight_, nullptr);
  ASSERT_NE(bright_, nullptr);
  ASSERT_NE(plainGrey_, nullptr);
  SceneObject* root = Make("Root");
  Image* rootImage = ImageOn(root, plain_);
  Image* markedImage = ImageOn(Make("MarkedImage", root), marked_);
  Image* almostImage = ImageOn(Make("AlmostImage", root), almost_);
  Image* bareImage = ImageOn(Make("BareImage", root), nullptr);
  Image* listed = ImageOn(Make("Listed", root), plain_);
  SceneObject* hidden = Make("Hidden", root);
  Image* hiddenImage = ImageOn(hidden, plain_);
  hidden->SetActive(false);
  Text* markedText = Make("MarkedText", root)->AddComponent<Text>();
  markedText->SetMaterial(marked_);
  Text* bareText = Make("BareText", root)->AddComponent<Text>();
  Text* hiddenText = Make("HiddenText", hidden)->AddComponent<Text>();
  hiddenText->SetMaterial(plain_);

  auto* light = root->AddComponent<Anim_HighLight>();
  EXPECT_EQ(light->TargetTransform.Get(), root->GetTransform());
  light->otherGOS = {listed, nullptr, listed};
  light->DoAnim();
  EXPECT_EQ(Shown(rootImage), plain_) << "not inside the call";
  Step();
  EXPECT_EQ(Shown(rootImage), highlight_);
  EXPECT_EQ(Shown(markedImage), bright_);
  EXPECT_EQ(Shown(almostImage), highlight_) << "only exactly 1 marks a material";
  EXPECT_EQ(Shown(bareImage), highlight_);
  EXPECT_EQ(Shown(listed), plain_);
  EXPECT_EQ(Shown(hiddenImage), plain_);
  EXPECT_EQ(markedText->GetMaterial().Get(), bright_);
  EXPECT_EQ(bareText->GetMaterial().Get(), highlight_);
  EXPECT_EQ(hiddenText->GetMaterial().Get(), plain_);
  EXPECT_EQ(log_.CountContaining("image hachcode=" + std::to_string(listed->GetHashCode())), 2);
  EXPECT_EQ(log_.CountContaining("image hachcode="), 2);

  // An image that appears between the passes has no record and keeps what it shows.
  Image* late = ImageOn(Make("Late", root), almost_);
  light->RevertAnim();
  Step();
  EXPECT_EQ(Shown(rootImage), plain_);
  EXPECT_EQ(Shown(markedImage), plainGrey_) << "the bright grey is marked: the plain grey";
  EXPECT_EQ(Shown(almostImage), almost_);
  EXPECT_EQ(Shown(bareImage), nullptr);
  EXPECT_EQ(Shown(listed), plain_);
  EXPECT_EQ(Shown(hiddenImage), plain_);
  EXPECT_EQ(Shown(late), almost_);
  EXPECT_EQ(markedText->GetMaterial().Get(), plainGrey_);
  EXPECT_EQ(bareText->GetMaterial().Get(), nullptr);
  EXPECT_EQ(hiddenText->GetMaterial().Get(), plain_);
}

// The end of the highlight leaves no material on every graphic under UseDefaultMat, and on the
// graphics of the listed transforms; the tests come before the grey mark and the records.
TEST_F(HighLightTest, TheDefaultMaterialListsEndTheHighlightWithNoMaterial) {
  const struct {
    const char* what;
    bool useDefault;
    bool listFirst;
    bool firstNone;
    bool secondNone;
  } cases[] = {
      {"neither", false, false, false, false},
      {"UseDefaultMat", true, false, true, true},
      {"the first listed", false, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneObject* root = Make("Root");
    SceneObject* first = Make("First", root);
    Image* firstImage = ImageOn(first, marked_);
    Text* firstText = first->AddComponent<Text>();
    firstText->SetMaterial(plain_);
    Image* secondImage = ImageOn(Make("Second", root), plain_);
    auto* light = root->AddComponent<Anim_HighLight>();
    light->UseDefaultMat = c.useDefault;
    if (c.listFirst) light->listDefaultMat = {root->GetTransform(), first->GetTransform()};
    light->DoAnim();
    light->RevertAnim();
    StepFrames(2);
    EXPECT_EQ(Shown(firstImage), c.firstNone ? nullptr : plainGrey_);
    EXPECT_EQ(firstText->GetMaterial().Get(), c.firstNone ? nullptr : plain_);
    EXPECT_EQ(Shown(secondImage), c.secondNone ? nullptr : plain_);
  }
}

// ---------------------------------------------------------------------------------------------
// MariaterlGray

// The holder's material goes on the object's image and text for a shader name, and comes off
// both for an empty one; a missing object does nothing.
TEST_F(GrayEffectsTest, TheSharedMaterialGoesOnAndComesOffImageAndText) {
  SceneObject* holderObject = Make("GreyHolder");
  auto* holder = holderObject->AddComponent<MariaterlGray>();
  holder->material = grey_;
  SceneObject* label = Make("Label");
  Image* image = ImageOn(label, nullptr);
  Text* text = label->AddComponent<Text>();
  SceneObject* textOnly = Make("TextOnly");
  Text* lone = textOnly->AddComponent<Text>();
  lone->SetMaterial(grey_);
  Run(R"(
    local holder = MariaterlGray.Instance
    holder:SetMaterial(Label, "UI/Whatever")
    holder:SetMaterial(nil, "UI/Whatever")
  )");
  EXPECT_EQ(Shown(image), grey_);
  EXPECT_EQ(text->GetMaterial().Get(), grey_);
  Run(R"(MariaterlGray.Instance:SetMaterial(Label, "") MariaterlGray.Instance:SetMaterial(TextOnly, ""))");
  EXPECT_EQ(Shown(image), nullptr);
  EXPECT_EQ(text->GetMaterial().Get(), nullptr);
  EXPECT_EQ(lone->GetMaterial().Get(), nullptr);
  EXPECT_TRUE(reports_.empty());
}

// The first holder to wake is the instance until it is gone; then it reads nil, and the next
// holder to wake takes its place. Scripts may also set it.
TEST_F(GrayEffectsTest, TheFirstHolderToWakeIsTheInstanceUntilItIsGone) {
  auto* first = Make("First")->AddComponent<MariaterlGray>();
  EXPECT_EQ(MariaterlGray::Instance(), first);
  SceneObject* secondObject = Make("Second");
  secondObject->SetActive(false);
  auto* second = secondObject->AddComponent<MariaterlGray>();
  secondObject->SetActive(true);
  EXPECT_EQ(MariaterlGray::Instance(), first) << "a later holder does not replace it";
  engine::DestroyImmediate(first->GetSceneObject());
  EXPECT_TRUE(Run("return MariaterlGray.Instance == nil")[0].AsBool());
  auto* third = Make("Third")->AddComponent<MariaterlGray>();
  EXPECT_EQ(MariaterlGray::Instance(), third);
  state_.SetGlobal("second", lua::Value(second));
  Run("MariaterlGray.Instance = second");
  EXPECT_EQ(MariaterlGray::Instance(), second);
}

// ---------------------------------------------------------------------------------------------
// The script side

TEST_F(GrayEffectsTest, ScriptsSetTheFieldsAndRunThePasses) {
  Material* m = NewMaterial("M");
  SceneObject* root = Make("Root");
  Image* image = ImageOn(root, m);
  Image* child = ImageOn(Make("Child", root), m);
  Text* text = TextOn(root, Color(1, 0, 0, 1));
  state_.SetGlobal("grey", lua::Value(grey_));
  Run(R"(
    local plain = Anim_NGray.New(Root)
    plain.includeChild = false
    plain.ChangeDelay = 0.2
    plain:SetGrayMtl(grey)
    plain:DoAnim()
    local withText = Anim_NGrayWithText.New(Root)
    withText.ColorDefault = Color.New(0.5, 0.5, 0.5, 1)
    withText.TargetTransform = Child.Transform
    withText:SetGrayMtl(grey)
    withText:DoAnim()
    local light = Anim_HighLight.New(Root)
    light.otherGOS = { Root:GetComponent("Image") }
    light.UseDefaultMat = true
    result = { plain.TargetTransform == Root.Transform, plain.includeChild, plain.ChangeDelay,
               #light.otherGOS, light.UseDefaultMat, #light.listDefaultMat }
  )");
  const lua::LuaTable result = Global("result").AsTable();
  EXPECT_TRUE(result.Get(1).AsBool());
  EXPECT_FALSE(result.Get(2).AsBool());
  EXPECT_NEAR(result.Get(3).AsNumber(), 0.2, 1e-6);
  EXPECT_EQ(result.Get(4).AsInteger(), 1);
  EXPECT_TRUE(result.Get(5).AsBool());
  EXPECT_EQ(result.Get(6).AsInteger(), 0);
  Step();
  EXPECT_EQ(Shown(child), grey_) << "the text kind's target is the child";
  EXPECT_EQ(Shown(image), m) << "the plain kind waits 0.2 s";
  EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
  StepFrames(10);
  EXPECT_EQ(Shown(image), grey_);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
