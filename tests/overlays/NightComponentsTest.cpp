/*
 * Checks how night components follow the day and night switch. A component registers with the
 * manager when it is enabled; SetDrak passes the new state to the registered ones at once, and
 * each then reacts after a delay of its own, so the tests step frames before they look at the
 * result. The tests share one manager made by the fixture, and cover the list's upkeep, repeated
 * switches, a refused list change, a component without a manager and the swap of a sprite's
 * material.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraRigScene.h"
#include "core/lua/ScriptFixture.h"
#include "overlays/DarkCtrl.h"
#include "overlays/DaynightMgr.h"
#include "overlays/DaynightMgrAccess.h"
#include "overlays/DrakGlow.h"
#include "overlays/DrakMask.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Texture2D.h"
#include "resources/loaders/KResourceModule.h"
#include "sprites/materials/ReplaceSecTexture.h"

namespace orvessa {

// Sets the night and day templates of a mask component.
struct DrakMaskAccess {
  // Night comes first and day second; both are the same pointer type, so swapped arguments would
  // compile and reverse the variants.
  static void SetMaterials(DrakMask& mask, engine::Material* night, engine::Material* day) {
    mask._materialDrak = night;
    mask._material = day;
  }
};

// A night component kind that touches the manager's list from inside the night switch, as a
// kind whose reaction registers or unregisters another component would.
class ListTouchingCtrl : public DarkCtrl {
  ENGINE_COMPONENT(ListTouchingCtrl)

 public:
  DarkCtrl* other = nullptr;
  // Off until the test turns it on, so that until then the override just forwards to DarkCtrl.
  bool touch = false;

  void SetDarkOn(bool isOn) override {
    if (touch) {
      // Both calls run while the manager is walking its list inside SetDrak, which is when it
      // refuses to change it.
      DaynightMgr::Instance()->AddController(other);
      DaynightMgr::Instance()->RemoveController(this);
    }
    DarkCtrl::SetDarkOn(isOn);
  }
};

const engine::TypeInfo& ListTouchingCtrl::StaticType() {
  // Naming DarkCtrl's type as the parent keeps this kind in the DarkCtrl family; the lambda is the
  // factory for new instances.
  static const engine::TypeInfo type("ListTouchingCtrl", &DarkCtrl::StaticType(),
                                     [] { return std::make_unique<ListTouchingCtrl>(); });
  return type;
}

}  // namespace orvessa

namespace {

using orvessa::DarkCtrl;
using orvessa::DaynightMgr;
using orvessa::DaynightMgrAccess;
using orvessa::DrakGlow;

class NightComponentsTest : public orvessa_testing::ScriptFixture {
 protected:
  NightComponentsTest() {
    // A fixed seed makes the drawn delays the same on every run, which the comparison of two
    // components' delays relies on.
    engine::Random::InitState(46);
    // The manager has to exist before a test adds a night component, since one enabled without a
    // manager does not register.
    daynight_ = Make("Daynight")->AddComponent<DaynightMgr>();
  }
  ~NightComponentsTest() override {
    // A static that one test sets to 0; put back so the next test gets its one-second delays.
    DarkCtrl::DrakEnableDelayTime = 1.0f;
    orvessa::ReplaceSecTexture::ResetStatics();
  }

  // An object with a glow mesh and its night component.
  DrakGlow* MakeGlow(const std::string& name) {
    engine::SceneObject* object = Make(name);
    object->AddComponent<engine::MeshRenderer>();
    return object->AddComponent<DrakGlow>();
  }

  DaynightMgr* daynight_ = nullptr;
};

TEST_F(NightComponentsTest, EachComponentReactsAfterItsOwnDelayAndDestroyedOnesLeaveTheList) {
  std::vector<DrakGlow*> glows = {MakeGlow("GlowA"), MakeGlow("GlowB"), MakeGlow("GlowC")};
  Step();
  for (DrakGlow* glow : glows) {
    ASSERT_TRUE(glow->glowMesh);
    EXPECT_FALSE(glow->glowMesh->IsEnabled()) << "switched off when it wakes";
  }
  ASSERT_EQ(DaynightMgrAccess::Controllers(*daynight_), 3u);
  engine::DestroyImmediate(glows[1]->GetSceneObject());
  // Drops the pointer to the destroyed glow, so the loops below touch living components.
  glows.erase(glows.begin() + 1);

  Run("DaynightMgr.Instance:SetDrak(true)");
  EXPECT_EQ(DaynightMgrAccess::Controllers(*daynight_), 2u) << "the destroyed entry is dropped";
  // -1 means not lit yet; the first lit frame replaces it and later frames leave it alone.
  std::vector<int> reacted(glows.size(), -1);
  for (int frame = 1; frame <= 51; ++frame) {
    Step();
    for (size_t i = 0; i < glows.size(); ++i) {
      if (reacted[i] < 0 && glows[i]->glowMesh->IsEnabled()) reacted[i] = frame;
    }
  }
  for (size_t i = 0; i < glows.size(); ++i) {
    EXPECT_GE(reacted[i], 1) << "glow " << i << " reacts within a second";
  }
  EXPECT_NE(reacted[0], reacted[1]) << "the delays are drawn for each component";

  // Back to day: each switches its glow off again; the same value twice does nothing.
  daynight_->SetDrak(false);
  daynight_->SetDrak(false);
  StepFrames(51);
  for (DrakGlow* glow : glows) EXPECT_FALSE(glow->glowMesh->IsEnabled());
}

TEST_F(NightComponentsTest, TheLastSwitchHoldsWhateverTheDelays) {
  std::vector<DrakGlow*> glows;
  glows.reserve(10);
  for (int i = 0; i < 10; ++i) glows.push_back(MakeGlow("Glow" + std::to_string(i)));
  Step();
  struct Case {
    std::vector<bool> switches;  // in one frame
    bool lit;
  };
  // The last value wins: true then false in one frame must end dark even if the delay drawn for
  // true is the longer one. The third case starts lit from the second, so its single false has
  // something to switch off.
  const Case cases[] = {{{true, false}, false}, {{true, false, true}, true}, {{false}, false}};
  for (const Case& c : cases) {
    for (const bool night : c.switches) daynight_->SetDrak(night);
    StepFrames(51);
    for (DrakGlow* glow : glows) EXPECT_EQ(glow->glowMesh->IsEnabled(), c.lit) << glow->GetName();
  }
}

TEST_F(NightComponentsTest, APlainComponentHidesItsObjectByDayAndSoLeavesTheList) {
  // Without a delay the component reacts in the next step instead of up to a second later.
  DarkCtrl::DrakEnableDelayTime = 0.0f;
  engine::SceneObject* lamp = Make("Lamp");
  lamp->AddComponent<DarkCtrl>();
  EXPECT_EQ(DaynightMgrAccess::Controllers(*daynight_), 1u) << "registered when enabled";
  Step();
  EXPECT_FALSE(lamp->ActiveSelf()) << "day when it registered";
  // Hiding the object disables the component on it, which takes it off the list.
  EXPECT_EQ(DaynightMgrAccess::Controllers(*daynight_), 0u);
  // Night does not bring it back: nothing tells a component that is not registered.
  daynight_->SetDrak(true);
  StepFrames(2);
  EXPECT_FALSE(lamp->ActiveSelf());
  // Enabled again at night, it registers and stays shown.
  lamp->SetActive(true);
  StepFrames(2);
  EXPECT_TRUE(lamp->ActiveSelf());
  EXPECT_EQ(DaynightMgrAccess::Controllers(*daynight_), 1u);
}

TEST_F(NightComponentsTest, TheListCannotChangeWhileNightIsSwitched) {
  auto* toucher = Make("Toucher")->AddComponent<orvessa::ListTouchingCtrl>();
  DrakGlow* late = MakeGlow("Late");
  // Disabling takes the glow off the list, leaving the toucher as the one entry and giving it
  // something to add.
  late->SetEnabled(false);
  Step();
  ASSERT_EQ(DaynightMgrAccess::Controllers(*daynight_), 1u);
  toucher->other = late;
  toucher->touch = true;
  log_.Clear();
  daynight_->SetDrak(true);
  // One message for the add and one for the remove. The count below would be 1 as well if both had
  // gone through, so the messages tell the two outcomes apart.
  EXPECT_EQ(log_.CountContaining("Useing _nightCtrls list, can't not resize it!"), 2);
  EXPECT_EQ(DaynightMgrAccess::Controllers(*daynight_), 1u) << "neither added nor removed";
  EXPECT_TRUE(daynight_->IsDrak());
}

TEST_F(NightComponentsTest, AComponentEnabledWithoutAManagerDoesNotRegister) {
  // Removes the fixture's manager before the glow is made; daynight_ must not be used after this.
  engine::DestroyImmediate(daynight_->GetSceneObject());
  DrakGlow* glow = MakeGlow("Glow");
  Step();
  auto* later = Make("Later")->AddComponent<DaynightMgr>();
  Step();
  // A manager made later does not look for components that are already enabled, so the glow stays
  // unknown to it.
  EXPECT_EQ(DaynightMgrAccess::Controllers(*later), 0u);
  later->SetDrak(true);
  StepFrames(51);
  EXPECT_FALSE(glow->glowMesh->IsEnabled());
}

TEST_F(NightComponentsTest, AMaskComponentSwapsItsSpritesMaterialVariant) {
  // This flag and the statics below are shared by the whole process, so the test sets them rather
  // than rely on what ran before.
  orvessa::KResourceModule::ApplicationIsQuitting = false;
  orvessa::ReplaceSecTexture::ResetStatics();
  auto material = [](const std::string& name) {
    engine::Material* made = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    made->SetName(name);
    return made;
  };
  engine::Material* own = material("Own");
  engine::Material* day = material("Day");
  engine::Material* night = material("Night");
  engine::Texture2D* maskTexture = engine::Texture2D::Create(4, 4);
  maskTexture->SetName("mask");

  struct Case {
    bool withMask;
    const char* byDay;  // the drawn material's name begins so
    const char* atNight;
  };
  // With a mask texture the drawn material is a variant named after the day or night template;
  // without one the sprite keeps its own material through both.
  const Case cases[] = {{true, "Day__t", "Night__t"}, {false, "Own", "Own"}};
  for (const Case& c : cases) {
    // The previous case ends at night, so each case first goes back to day.
    daynight_->SetDrak(false);
    engine::SceneObject* sign = Make("Sign");
    // Kept inactive while it is put together, so the components wake with the mask texture and
    // both templates already set.
    sign->SetActive(false);
    auto* renderer = sign->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(own);
    auto* replace = sign->AddComponent<orvessa::ReplaceSecTexture>();
    if (c.withMask) replace->_maskTexture = maskTexture;
    orvessa::DrakMaskAccess::SetMaterials(*sign->AddComponent<orvessa::DrakMask>(), night, day);
    sign->SetActive(true);
    const auto drawn = [renderer] { return renderer->GetSharedMaterial()->GetName(); };
    // Searching backwards from position 0 can match nowhere but at the start, so this is a prefix
    // test. No step is needed before it: the day material is in place as soon as the object is
    // activated.
    EXPECT_EQ(drawn().rfind(c.byDay, 0), 0u) << drawn();
    daynight_->SetDrak(true);
    StepFrames(51);
    EXPECT_EQ(drawn().rfind(c.atNight, 0), 0u) << drawn();
    engine::DestroyImmediate(sign);
  }
}

}  // namespace
