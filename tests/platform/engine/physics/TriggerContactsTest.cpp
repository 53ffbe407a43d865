#include "platform/engine/physics/TriggerContacts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PlaneCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/SphereCollider.h"
#include "support/PlayerFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Component;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;

// Writes "<object> <message> <other object>" for every trigger contact its object hears, and
// "<object> fixed" for its fixed ticks, into one journal.
class ContactLog : public engine::Behaviour {
  ENGINE_COMPONENT(ContactLog)

 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  std::function<void(Component*)> onStay;

 protected:
  void OnFixedStep() override { Journal().push_back(GetName() + " fixed"); }
  void OnTriggerEnter(Component* other) override { Note("enter", other); }
  void OnTriggerStay(Component* other) override {
    Note("stay", other);
    if (onStay) onStay(other);
  }
  void OnTriggerExit(Component* other) override { Note("exit", other); }

 private:
  void Note(const std::string& what, Component* other) {
    Journal().push_back(GetName() + " " + what + " " + other->GetName());
  }
};

const engine::TypeInfo& ContactLog::StaticType() {
  static const engine::TypeInfo type("ContactLog", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<ContactLog>(); });
  return type;
}

class TriggerContactsTest : public testing_support::PlayerFixture {
 protected:
  TriggerContactsTest() { ContactLog::Journal().clear(); }

  template <class Shape>
  Shape* Make(const std::string& name, const Vector3& position, bool trigger) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    Shape* shape = object->AddComponent<Shape>();
    shape->SetIsTrigger(trigger);
    object->AddComponent<ContactLog>();
    return shape;
  }

  // The journal since the last take, fixed ticks left out.
  static std::vector<std::string> TakeContacts() {
    std::vector<std::string> contacts;
    for (const std::string& line : ContactLog::Journal()) {
      if (line.find(" fixed") == std::string::npos) contacts.push_back(line);
    }
    ContactLog::Journal().clear();
    return contacts;
  }
};

using Lines = std::vector<std::string>;

// A contact begins with enter and stay on the same step, stays while the boxes overlap and
// ends with one exit on the step after they part; both sides hear each message.
TEST_F(TriggerContactsTest, AContactRunsEnterStayAndExitOnBothSides) {
  SphereCollider* probe = Make<SphereCollider>("probe", {0, 0, 0}, true);
  Make<BoxCollider>("wall", {0.9f, 0, 0}, false);
  Step();
  EXPECT_EQ(TakeContacts(),
            (Lines{"probe enter wall", "wall enter probe", "probe stay wall", "wall stay probe"}));
  Step();
  EXPECT_EQ(TakeContacts(), (Lines{"probe stay wall", "wall stay probe"}));
  probe->GetTransform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(TakeContacts(), (Lines{"probe exit wall", "wall exit probe"}));
  Step();
  EXPECT_TRUE(TakeContacts().empty());
  EXPECT_EQ(Player().Triggers().ContactCount(), 0u);
}

// The messages come after the fixed ticks of the same step.
TEST_F(TriggerContactsTest, ContactsFollowTheFixedTicks) {
  Make<SphereCollider>("probe", {0, 0, 0}, true);
  Make<SphereCollider>("ball", {0.5f, 0, 0}, false);
  Step();  // both start
  ContactLog::Journal().clear();
  Step();
  const Lines& journal = ContactLog::Journal();
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(journal[0], "probe fixed");
  EXPECT_EQ(journal[1], "ball fixed");
}

// Which pairs are in contact: at least one trigger, overlapping world boxes (scale and shape
// counted), a collider that takes part, two different objects.
TEST_F(TriggerContactsTest, OnlyOverlappingPairsWithATriggerAreInContact) {
  struct Case {
    const char* what;
    bool firstTrigger, secondTrigger;
    Vector3 secondAt;
    float secondScale;
    bool secondEnabled;
    bool contact;
  };
  const Case cases[] = {
      {"two solid shapes", false, false, {0.5f, 0, 0}, 1.0f, true, false},
      {"trigger with solid", true, false, {0.5f, 0, 0}, 1.0f, true, true},
      {"solid with a later trigger", false, true, {0.5f, 0, 0}, 1.0f, true, true},
      {"two triggers", true, true, {0.5f, 0, 0}, 1.0f, true, true},
      {"apart", true, false, {1.2f, 0, 0}, 1.0f, true, false},
      {"apart but scaled up", true, false, {1.2f, 0, 0}, 2.0f, true, true},
      {"touching faces", true, false, {1.0f, 0, 0}, 1.0f, true, true},
      {"switched off", true, false, {0.5f, 0, 0}, 1.0f, false, false},
  };
  for (const Case& c : cases) {
    SphereCollider* first = Make<SphereCollider>("first", {0, 0, 0}, c.firstTrigger);
    BoxCollider* second = Make<BoxCollider>("second", c.secondAt, c.secondTrigger);
    second->GetTransform()->SetLocalScale({c.secondScale, c.secondScale, c.secondScale});
    second->SetEnabled(c.secondEnabled);
    Step();
    EXPECT_EQ(!TakeContacts().empty(), c.contact) << c.what;
    engine::DestroyImmediate(first->GetSceneObject());
    engine::DestroyImmediate(second->GetSceneObject());
    Step();
    TakeContacts();
  }
  // Two shapes of one object never touch each other.
  SphereCollider* one = Make<SphereCollider>("one", {0, 0, 0}, true);
  one->GetSceneObject()->AddComponent<BoxCollider>();
  Step();
  EXPECT_TRUE(TakeContacts().empty());
}

// Only pairs with a trigger can touch, so a step tests each collider against the triggers, not
// every pair: among many solid colliders (marches, map elements) the cost follows the triggers.
// The contacts still begin in the order of the colliders, whichever side is the trigger.
TEST_F(TriggerContactsTest, AStepTestsOnlyThePairsWithATrigger) {
  struct Case {
    const char* what;
    int solids;
    std::vector<int> triggersAt;  // places among the colliders, in order of making
    size_t everyPair;             // what testing every pair cost
    size_t tested;
  };
  const Case cases[] = {
      {"no trigger", 300, {}, 300u * 299u / 2u, 0u},
      {"one trigger first", 300, {0}, 301u * 300u / 2u, 300u},
      {"one trigger last", 300, {300}, 301u * 300u / 2u, 300u},
      {"two triggers among them", 100, {10, 60}, 102u * 101u / 2u, 101u + 100u},
  };
  for (const Case& c : cases) {
    std::vector<SceneObject*> made;
    const int all = c.solids + static_cast<int>(c.triggersAt.size());
    for (int k = 0; k < all; ++k) {
      const bool trigger =
          std::find(c.triggersAt.begin(), c.triggersAt.end(), k) != c.triggersAt.end();
      // Far apart, so nothing touches: the cost of finding out is what is counted.
      made.push_back(
          Make<BoxCollider>("c" + std::to_string(k), {static_cast<float>(k) * 10.0f, 0, 0}, trigger)
              ->GetSceneObject());
    }
    Step();
    EXPECT_EQ(Player().Triggers().PairsTestedLastStep(), c.tested)
        << c.what << " (every pair: " << c.everyPair << ")";
    for (SceneObject* object : made) engine::DestroyImmediate(object);
    Step();
    TakeContacts();
  }
  // A solid before a trigger, the trigger, and a solid after it, all overlapping: the pairs begin
  // in the order of the colliders.
  Make<BoxCollider>("a", {0, 0, 0}, false);
  Make<BoxCollider>("t", {0.2f, 0, 0}, true);
  Make<BoxCollider>("b", {0.4f, 0, 0}, false);
  Step();
  EXPECT_EQ(TakeContacts(), (Lines{"a enter t", "t enter a", "a stay t", "t stay a", "t enter b",
                                   "b enter t", "t stay b", "b stay t"}));
}

// A trigger switched off ends its contacts (exit, both sides there); a side whose object is
// gone ends them silently for that side; a flat plane counts by its area.
TEST_F(TriggerContactsTest, SwitchingOffOrDestroyingEndsTheContact) {
  SphereCollider* probe = Make<SphereCollider>("probe", {0, 0.2f, 0}, true);
  engine::PlaneCollider* ground = Make<engine::PlaneCollider>("ground", {3, 0, 0}, false);
  Step();
  EXPECT_EQ(TakeContacts().front(), "probe enter ground");
  probe->SetEnabled(false);
  Step();
  EXPECT_EQ(TakeContacts(), (Lines{"probe exit ground", "ground exit probe"}));
  probe->SetEnabled(true);
  Step();
  TakeContacts();
  engine::DestroyImmediate(ground->GetSceneObject());
  Step();
  EXPECT_TRUE(TakeContacts().empty());
  EXPECT_EQ(Player().Triggers().ContactCount(), 0u);
}

// A receiver may destroy the other side while it hears of the contact: the other side is not
// told about an object that is gone, and nothing crashes.
TEST_F(TriggerContactsTest, AReceiverMayDestroyTheOtherSide) {
  SphereCollider* probe = Make<SphereCollider>("probe", {0, 0, 0}, true);
  Make<BoxCollider>("crate", {0.5f, 0, 0}, false);
  probe->GetSceneObject()->GetComponent<ContactLog>()->onStay = [](Component* other) {
    engine::DestroyImmediate(other->GetSceneObject());
  };
  Step();
  EXPECT_EQ(TakeContacts(), (Lines{"probe enter crate", "crate enter probe", "probe stay crate"}));
  Step();
  EXPECT_TRUE(TakeContacts().empty());
}

// The rigid body keeps its kinematic flag and velocity, from code and from a template's fields.
TEST_F(TriggerContactsTest, ARigidBodyKeepsItsState) {
  SceneObject* object = SceneObject::Create("body");
  auto* body = object->AddComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->IsKinematic());
  body->SetIsKinematic(true);
  body->SetVelocity({1, 2, 3});
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_EQ(body->Velocity(), Vector3(1, 2, 3));
  const engine::TypeInfo* type = engine::TypeRegistry::Find("Rigidbody");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(type->FindField("isKinematic"), nullptr);
  EXPECT_NE(type->FindField("velocity"), nullptr);
  EXPECT_NE(engine::TypeRegistry::Find("SphereCollider")->FindField("isTrigger"), nullptr);
}

}  // namespace
