/*
 * Copies object trees with Instantiate and InstantiateComponent and compares each copy with its
 * source. Sources are either live objects built by Make or templates parsed from JSON text, and
 * they go through the same copying calls. The tests follow references, names, active and enabled
 * states, placement and the order of wake callbacks. Callback order is read from the fixture's
 * shared Journal, so tests that check it clear it just before copying.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SerialFixture.h"
#include "platform/engine/math/MathTestSupport.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using testing_support::FieldProbe;
using testing_support::SerialFixture;

class CloneTest : public SerialFixture {
 protected:
  // A live object with a probe.
  static SceneObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    object->AddComponent<FieldProbe>();
    if (parent) object->GetTransform()->SetParent(parent, false);
    return object;
  }
  static bool Noted(const std::string& entry) {
    return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
  }
};

// A reference is remapped when its target lies within the copied tree and kept when it lies
// outside. The test covers object fields, component fields, listener targets and list elements,
// since each of these has to follow the rule.
TEST_F(CloneTest, OutsideReferencesStayInsideOnesFollow) {
  SceneObject* outside = Make("Outside");
  SceneObject* original = Make("Original");
  SceneObject* child = Make("Child", original->GetTransform());
  Probe(original)->other = outside;
  Probe(original)->peer = Probe(outside);
  Probe(original)->clicked.AddPersistentListener({Probe(outside), "Ping", {}, {}});
  Probe(original)->changed.AddPersistentListener({Probe(child), "Take", {}, {}});
  Probe(child)->other = original;
  // One list mixes both kinds, so its elements must be decided one by one: the first stays on
  // outside, the second moves to the copied child.
  Probe(child)->items = {outside, child};

  SceneObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  SceneObject* copiedChild = Child(copy, "Child");
  EXPECT_EQ(Probe(copy)->other.Get(), outside);
  EXPECT_EQ(Probe(copy)->peer.Get(), Probe(outside));
  EXPECT_EQ(Probe(copy)->clicked.GetPersistentListener(0).target.Get(), Probe(outside));
  EXPECT_EQ(Probe(copy)->changed.GetPersistentListener(0).target.Get(), Probe(copiedChild));
  EXPECT_EQ(Probe(copiedChild)->other.Get(), copy);
  ASSERT_EQ(Probe(copiedChild)->items.size(), 2u);
  EXPECT_EQ(Probe(copiedChild)->items[0].Get(), outside);
  EXPECT_EQ(Probe(copiedChild)->items[1].Get(), copiedChild);
}

// An ancestor of the copied object is not part of the copy and therefore counts as outside. The
// probe's reference to itself does move to the copy.
TEST_F(CloneTest, CopyOfASubtreeKeepsReferencesToItsAncestors) {
  SceneObject* holder = Make("Holder");
  SceneObject* original = Make("Item", holder->GetTransform());
  Probe(original)->other = holder;
  Probe(original)->peer = Probe(original);

  SceneObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  // Without a parent argument the copy becomes a root, although its source sits under Holder.
  EXPECT_EQ(copy->GetTransform()->GetParent(), nullptr);
  EXPECT_EQ(Probe(copy)->other.Get(), holder);
  EXPECT_EQ(Probe(copy)->peer.Get(), Probe(copy));
}

TEST_F(CloneTest, NamingActiveStatesAndEnabledFlags) {
  SceneObject* hero = Make("Hero");
  SceneObject* weapon = Make("Weapon", hero->GetTransform());
  Make("Gem", weapon->GetTransform());
  // Only Weapon is switched off itself; Gem is inactive through its parent.
  weapon->SetActive(false);
  Probe(hero)->SetEnabled(false);
  // Forget whatever building the hero recorded, so that the exact comparison below sees just the
  // copy's callbacks.
  Journal().clear();

  SceneObject* copy = engine::Instantiate(hero);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Hero(Clone)");
  SceneObject* copiedWeapon = Child(copy, "Weapon");
  ASSERT_NE(copiedWeapon, nullptr);
  ASSERT_NE(Child(copy, "Weapon/Gem"), nullptr) << "children keep their names";
  EXPECT_FALSE(copiedWeapon->ActiveSelf());
  EXPECT_FALSE(Probe(copy)->IsEnabled());
  EXPECT_TRUE(Probe(copy)->HasWoken());
  EXPECT_FALSE(Probe(copiedWeapon)->HasWoken());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Hero(Clone):wake"}))
      << "a disabled behaviour wakes but is not enabled; inactive children stay asleep";

  // An inactive root passes its state on to the copy, so this time nothing wakes and the journal
  // stays empty.
  hero->SetActive(false);
  Journal().clear();
  SceneObject* inactiveCopy = engine::Instantiate(hero);
  ASSERT_NE(inactiveCopy, nullptr);
  EXPECT_FALSE(inactiveCopy->ActiveSelf());
  EXPECT_TRUE(Journal().empty());
}

// The source has local position (1, 2, 3) under a holder at x = 5, which puts it at (6, 2, 3) in
// the world. The four copies below tell apart keeping local values, keeping the world pose, having
// no parent and being given a pose. The new parent's offset and scale make a mix-up of these
// visible.
TEST_F(CloneTest, PlacementUnderAParent) {
  SceneObject* holder = SceneObject::Create("Holder");
  holder->GetTransform()->SetPosition({5, 0, 0});
  SceneObject* original = Make("Item", holder->GetTransform());
  engine::Transform& source = *original->GetTransform();
  source.SetLocalPosition({1, 2, 3});
  source.SetLocalRotation(Quaternion::Euler(0, 90, 0));
  source.SetLocalScale({2, 2, 2});
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 2});

  // With false the local values are carried over unchanged, so in the world this copy lands
  // elsewhere: x becomes 10 + 2 * 1 = 12.
  SceneObject* local = engine::Instantiate(original, parent->GetTransform(), false);
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->GetTransform()->GetParent(), parent->GetTransform());
  EXPECT_TRUE(math_test::Near(local->GetTransform()->LocalPosition(), {1, 2, 3}, 1e-5f));
  EXPECT_TRUE(math_test::Near(local->GetTransform()->LocalScale(), {2, 2, 2}, 1e-5f));
  EXPECT_TRUE(math_test::SameRotation(local->GetTransform()->LocalRotation(),
                                      Quaternion::Euler(0, 90, 0), 1e-3f));

  // With true the world pose is kept and the local values are recomputed. The parent already
  // scales by 2, so the local scale drops from 2 to 1 to keep a world scale of 2.
  SceneObject* world = engine::Instantiate(original, parent->GetTransform(), true);
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(math_test::Near(world->GetTransform()->Position(), {6, 2, 3}, 1e-4f));
  EXPECT_TRUE(math_test::Near(world->GetTransform()->LossyScale(), {2, 2, 2}, 1e-4f));
  EXPECT_TRUE(math_test::Near(world->GetTransform()->LocalScale(), {1, 1, 1}, 1e-4f));

  // A copy without a parent takes the source's world position, 5 + 1 = 6 in x, rather than its
  // local one.
  SceneObject* root = engine::Instantiate(original);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetTransform()->GetParent(), nullptr);
  EXPECT_TRUE(math_test::Near(root->GetTransform()->Position(), {6, 2, 3}, 1e-4f));

  // The given position and rotation are world values: the copy ends at (0, 5, 0) even though its
  // parent is at x = 10 with scale 2.
  SceneObject* posed = engine::Instantiate(original, Vector3(0, 5, 0), Quaternion::Euler(0, 0, 45),
                                           parent->GetTransform());
  ASSERT_NE(posed, nullptr);
  EXPECT_EQ(posed->GetTransform()->GetParent(), parent->GetTransform());
  EXPECT_TRUE(math_test::Near(posed->GetTransform()->Position(), {0, 5, 0}, 1e-4f));
  EXPECT_TRUE(math_test::SameRotation(posed->GetTransform()->Rotation(),
                                      Quaternion::Euler(0, 0, 45), 1e-3f));
}

TEST_F(CloneTest, WakeSeesReferencesAndFieldsAlreadySet) {
  // Leader comes first and refers to Scout, a later sibling. If objects were woken while the tree
  // was still being filled, Leader would find no peer or one without its label.
  const char* text = R"({"format": 1, "root": {"name": "Squad", "children": [
    {"name": "Leader", "components": [{"type": "FieldProbe",
      "fields": {"peer": {"ref": "Scout", "component": "FieldProbe"}}}]},
    {"name": "Scout", "components": [{"type": "FieldProbe", "fields": {"label": "scout"}}]}]}})";
  SceneObject* squad = engine::TemplateAsset::Load("squad", "template 'squad'", text, {});
  ASSERT_NE(squad, nullptr);
  SceneObject* parent = SceneObject::Create("Parent");
  Journal().clear();

  SceneObject* copy = engine::Instantiate(squad, parent->GetTransform());
  ASSERT_NE(copy, nullptr);
  FieldProbe* leader = Probe(Child(copy, "Leader"));
  // The probe stores these two values while waking. Looking at the peer now would not reveal a
  // reference that was set too late.
  EXPECT_TRUE(leader->peerSetAtWake);
  EXPECT_EQ(leader->peerLabelAtWake, "scout") << "the later sibling's fields were read before";
  // Each object is woken and enabled before the next one is woken.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Leader:wake", "Leader:enable", "Scout:wake",
                                                 "Scout:enable"}))
      << "no parent-changed callback before wake";
}

TEST_F(CloneTest, TemplateSwitchedOffBeforeCopying) {
  const char* text = R"({"format": 1, "root": {"name": "Tile",
    "components": [{"type": "FieldProbe"}]}})";
  SceneObject* tile = engine::TemplateAsset::Load("tile", "template 'tile'", text, {});
  ASSERT_NE(tile, nullptr);
  // These changes are made to the loaded template object, not to its text, and the copy must pick
  // them up. The copy is therefore inactive at z = 7 and has not woken.
  tile->SetActive(false);
  tile->GetTransform()->SetLocalPosition({0, 0, 7});
  SceneObject* copy = engine::Instantiate(tile);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_FALSE(Probe(copy)->HasWoken());
  EXPECT_TRUE(math_test::Near(copy->GetTransform()->Position(), {0, 0, 7}, 1e-6f));
  // The wake held back while the copy was inactive happens on its first activation.
  copy->SetActive(true);
  EXPECT_TRUE(Probe(copy)->HasWoken());
}

TEST_F(CloneTest, InstantiateComponentReturnsTheMatchingCopy) {
  // Make already added one probe, so the one added next is the second of its type. Finding the
  // copy by type alone would return the first; the label and the index 1 below show that the
  // position was respected.
  SceneObject* original = Make("Pair");
  auto* second = original->AddComponent<FieldProbe>();
  second->label = "second";
  FieldProbe* copied = engine::InstantiateComponent(second);
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, second);
  EXPECT_EQ(copied->GetSceneObject()->GetName(), "Pair(Clone)");
  EXPECT_EQ(copied->label, "second");
  EXPECT_EQ(copied->GetSceneObject()->GetComponents<FieldProbe>()[1], copied);
}

TEST_F(CloneTest, NoneIsRefusedWithALogLine) {
  const int roots = ActiveRootCount();
  EXPECT_EQ(engine::Instantiate(nullptr), nullptr);
  // The cast supplies the component type, which the template could not deduce from a bare nullptr.
  EXPECT_EQ(engine::InstantiateComponent(static_cast<FieldProbe*>(nullptr)), nullptr);
  // One error for each of the two refused calls, and no object left behind in the scene.
  EXPECT_EQ(log_.Errors().size(), 2u);
  EXPECT_EQ(ActiveRootCount(), roots);
}

}  // namespace
