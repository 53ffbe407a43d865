#include "resources/obb/ObbMsgboxHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "resources/obb/ObbStepFixture.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/window/DelayClickButton.h"

namespace obb_test {
namespace {

using orvessa::ObbMsgboxHelper;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The message box of the step's scene ("Root/ObbDownloadHelper/MsgBox"), bound on its own.
class ObbMsgboxHelperTest : public ObbStepFixture {
 protected:
  ObbMsgboxHelperTest() {
    LoadStep(std::nullopt);
    Part("MsgBox")->SetActive(true);
    // The step's own box, built at its wake, let go of the buttons: only the box under test
    // acts on them.
    Part("MsgBox/Ok")->GetComponent<engine::ui::Button>()->OnClick().RemoveAllListeners();
  }
  static engine::Transform* BoxRoot() { return Part("MsgBox")->GetTransform(); }
};

TEST_F(ObbMsgboxHelperTest, ThePartsAreBoundByNameAndOkHidesTheBox) {
  ObbMsgboxHelper box(BoxRoot());
  EXPECT_EQ(box.root.Get(), BoxRoot());
  EXPECT_EQ(box.textMsg.Get(), Part("MsgBox/Msg")->GetComponent<engine::ui::Text>());
  EXPECT_EQ(box.textTitle.Get(), Part("MsgBox/Title")->GetComponent<engine::ui::Text>());
  EXPECT_EQ(box.textContent.Get(), Part("MsgBox/Content")->GetComponent<engine::ui::Text>());
  EXPECT_EQ(box.btnOk.Get(), Part("MsgBox/Ok")->GetComponent<engine::ui::Button>());
  EXPECT_EQ(box.btnYes.Get(), Part("MsgBox/Yes")->GetComponent<engine::ui::Button>());
  EXPECT_EQ(box.btnNo.Get(), Part("MsgBox/No")->GetComponent<engine::ui::Button>());
  EXPECT_FALSE(Shown("MsgBox/Title"));
  EXPECT_FALSE(Shown("MsgBox/Yes"));
  EXPECT_FALSE(Shown("MsgBox/No"));
  EXPECT_TRUE(Shown("MsgBox/Ok"));
  EXPECT_TRUE(Shown("MsgBox"));
  box.btnOk->OnClick().Invoke();
  EXPECT_FALSE(Shown("MsgBox"));
}

// The OK button's action holds the root, not the helper, so it still works once the helper
// is gone.
TEST_F(ObbMsgboxHelperTest, OkWorksAfterTheHelperIsGone) {
  auto* ok = Part("MsgBox/Ok")->GetComponent<engine::ui::Button>();
  { ObbMsgboxHelper box(BoxRoot()); }
  ok->OnClick().Invoke();
  EXPECT_FALSE(Shown("MsgBox"));
}

TEST_F(ObbMsgboxHelperTest, TheTwoShowFormsPickTheirLabels) {
  ObbMsgboxHelper box(BoxRoot());
  box.Hide();
  EXPECT_FALSE(Shown("MsgBox"));
  box.Show("Title text", "Content text");
  EXPECT_TRUE(Shown("MsgBox"));
  EXPECT_EQ(Label("MsgBox/Title"), "Title text");
  EXPECT_EQ(Label("MsgBox/Content"), "Content text");
  EXPECT_TRUE(Shown("MsgBox/Title"));
  EXPECT_FALSE(Shown("MsgBox/Msg"));
  box.Hide();
  box.Show("Just a message");
  EXPECT_TRUE(Shown("MsgBox"));
  EXPECT_EQ(Label("MsgBox/Msg"), "Just a message");
  EXPECT_TRUE(Shown("MsgBox/Msg"));
  EXPECT_FALSE(Shown("MsgBox/Title"));
}

TEST_F(ObbMsgboxHelperTest, AddClickAddsToTheButtonsClickEvent) {
  ObbMsgboxHelper box(BoxRoot());
  int clicks = 0;
  ObbMsgboxHelper::AddClick(box.btnYes.Get(), [&clicks] { ++clicks; });
  ObbMsgboxHelper::AddClick(nullptr, [&clicks] { ++clicks; });
  ObbMsgboxHelper::AddClick(box.btnNo.Get(), nullptr);
  box.btnYes->OnClick().Invoke();
  box.btnNo->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(box.btnNo->OnClick().ListenerCount(), 0);
}

// A button that carries a click companion answers through it: the companion's click event is
// emptied and takes the action, the delayed one before the no-double-click one.
TEST_F(ObbMsgboxHelperTest, AddClickGoesToTheButtonsClickCompanion) {
  enum class Target { Button, Delayed, Single };
  struct Case {
    bool delayed;
    bool single;
    Target target;
  } cases[] = {{false, false, Target::Button},
               {true, false, Target::Delayed},
               {false, true, Target::Single},
               {true, true, Target::Delayed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.delayed << c.single);
    engine::SceneObject* object = engine::SceneObject::Create("Companions");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* delayed = c.delayed ? object->AddComponent<orvessa::DelayClickButton>() : nullptr;
    auto* single = c.single ? object->AddComponent<orvessa::NoContinueClickButton>() : nullptr;
    int stale = 0;
    if (delayed) delayed->onClick.AddListener([&stale] { ++stale; });
    if (single) single->onClick.AddListener([&stale] { ++stale; });

    int clicks = 0;
    ObbMsgboxHelper::AddClick(button, [&clicks] { ++clicks; });
    engine::Event<>& expected = c.target == Target::Delayed  ? delayed->onClick
                                : c.target == Target::Single ? single->onClick
                                                             : button->OnClick();
    EXPECT_EQ(expected.ListenerCount(), 1);
    if (c.target != Target::Button) {
      EXPECT_EQ(button->OnClick().ListenerCount(), 0);
    }
    expected.Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stale, 0);
    engine::DestroyImmediate(object);
  }
}

// A root without its outlet binds nothing and still shows; without a root the message is not
// lost but goes to a warning.
TEST_F(ObbMsgboxHelperTest, MissingPartsLeaveAWarningAndNoCrash) {
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  ObbMsgboxHelper unbound(bare->GetTransform());
  EXPECT_EQ(unbound.btnOk.Get(), nullptr);
  bare->SetActive(false);
  unbound.Show("shown anyway");
  EXPECT_TRUE(bare->ActiveSelf());

  ObbMsgboxHelper rootless(nullptr);
  rootless.Show("Title", "lost?");
  rootless.Hide();
  EXPECT_THAT(log_.Warnings(),
              ElementsAre(HasSubstr("Bare has no UILuaOutlet"), HasSubstr("Title: lost?")));
}

}  // namespace
}  // namespace obb_test
