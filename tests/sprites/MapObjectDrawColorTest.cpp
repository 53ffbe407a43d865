/*
 * Checks which renderers below a map object take a draw colour. The fixture builds one small tree
 * of objects with white renderers; a test places FlagSpriteRender markers on some of them, applies
 * the colour to the main object and compares the names that changed. Without a marker the whole
 * tree is coloured, while a single marker anywhere in it limits the colouring to what the markers
 * allow. The table cases share the tree, so each one first undoes what the case before it did.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "sprites/FlagSpriteRender.h"
#include "sprites/MapObjectDrawColor.h"
#include "sprites/materials/ReplaceSecTexture.h"
#include "support/PlayerFixture.h"

namespace {

using orvessa::FlagSpriteRender;

const engine::Color kWhite(1, 1, 1, 1);
// The components 0.25, 0.5 and 0.75 are exact in binary floating point, so the equality test in
// Coloured does not hang on rounding. The colour also differs from kWhite, so an untouched
// renderer cannot be mistaken for a coloured one.
const engine::Color kDraw(0.25f, 0.5f, 0.75f, 1);

// A map object's main scene object "Main" with a renderer of its own and two parts under it,
// each with a renderer and a child renderer; the second child of each part is inactive, and
// one renderer of part "A" carries a second-texture replacement.
//   Main (renderer)
//     A (renderer)  A/child (renderer)  A/hidden (inactive, renderer)  A/masked (replacement)
//     B (renderer)  B/child (renderer)  B/hidden (inactive, renderer)
class MapObjectDrawColorTest : public testing_support::PlayerFixture {
 protected:
  MapObjectDrawColorTest() {
    orvessa::app::RegisterSubsystems();
    main_ = Part("Main", nullptr);
    for (const char* name : {"A", "B"}) {
      engine::SceneObject* part = Part(name, main_);
      Part(std::string(name) + "/child", part);
      Part(std::string(name) + "/hidden", part)->SetActive(false);
    }
    // Created after both parts, so "A/masked" is the last entry of objects_ and stands behind the
    // "B" names in an expected list, although it sits under "A".
    Part("A/masked", Find("A"))->AddComponent<orvessa::ReplaceSecTexture>();
  }

  // Each object gets a white renderer and is recorded in objects_, whose order is the creation
  // order that Coloured reports. A name such as "A/child" is the object's whole name and not a
  // path, so Find must be given it in full.
  engine::SceneObject* Part(const std::string& name, engine::SceneObject* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
    object->AddComponent<engine::SpriteRenderer>()->SetColor(kWhite);
    objects_.push_back(object);
    return object;
  }
  engine::SceneObject* Find(const std::string& name) const {
    for (engine::SceneObject* object : objects_) {
      if (object->GetName() == name) return object;
    }
    return nullptr;
  }
  // The name must be one the constructor created: Find returns null for others, and the result is
  // used without a check.
  void Mark(const std::string& name, bool ignore) {
    Find(name)->AddComponent<FlagSpriteRender>()->ignore = ignore;
  }
  // The names whose renderer shows the draw colour, in creation order.
  std::vector<std::string> Coloured() const {
    std::vector<std::string> names;
    // Going through objects_ and not through the scene tree means that inactive objects are looked
    // at too, which the cases about hidden renderers need.
    for (engine::SceneObject* object : objects_) {
      if (object->GetComponent<engine::SpriteRenderer>()->GetColor() == kDraw) {
        names.push_back(object->GetName());
      }
    }
    return names;
  }

  engine::SceneObject* main_ = nullptr;
  std::vector<engine::SceneObject*> objects_;
};

TEST_F(MapObjectDrawColorTest, MarkersChooseTheColouredRenderersAndTheirIgnoreFlagIsRead) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, bool>> markers;  // object, ignore
    // Deactivates part "A" for the case, whichever object carries the marker. "B" is not affected.
    bool hideMarkedPart;
    Names coloured;
  };
  // In the second case the marker on "A" leaves "Main" and "B" uncoloured too, because the mere
  // presence of a marker switches the colour-everything rule off. In the third, "A/hidden" drops
  // out as inactive, "A/masked" because of its replacement, and "B" because its marker ignores.
  const std::vector<Case> cases = {
      {"no marker: every renderer under the main object, inactive and replaced ones too",
       {},
       false,
       {"Main", "A", "A/child", "A/hidden", "B", "B/child", "B/hidden", "A/masked"}},
      {"one marker that ignores: nothing", {{"A", true}}, false, {}},
      {"a marker that colours: its active renderers without replacements, nothing else",
       {{"A", false}, {"B", true}},
       false,
       {"A", "A/child"}},
      {"a marker on the main object colours all that is active below it",
       {{"Main", false}},
       false,
       {"Main", "A", "A/child", "B", "B/child"}},
      {"an inactive marker still counts as a marker", {{"B/hidden", true}}, false, {}},
      {"a marker under an inactive part colours nothing active", {{"A", false}}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (engine::SceneObject* object : objects_) {
      object->GetComponent<engine::SpriteRenderer>()->SetColor(kWhite);
      // The marker has to be gone at once. The colour is applied later in this same iteration with
      // no frame in between, so a marker still waiting for deletion would be counted as part of
      // the next case.
      if (auto* marker = object->GetComponent<FlagSpriteRender>()) engine::DestroyImmediate(marker);
    }
    // Set in every case and not just when hiding, so that "A" becomes active again after a case
    // that hid it.
    Find("A")->SetActive(!c.hideMarkedPart);
    for (const auto& [name, ignore] : c.markers) Mark(name, ignore);
    orvessa::ApplyMapObjectDrawColor(main_, kDraw);
    EXPECT_EQ(Coloured(), c.coloured);
  }
}

TEST_F(MapObjectDrawColorTest, NoObjectIsNothing) {
  // A null main object must be accepted and leave the tree alone, so all renderers stay white.
  orvessa::ApplyMapObjectDrawColor(nullptr, kDraw);
  EXPECT_TRUE(Coloured().empty());
}

}  // namespace
