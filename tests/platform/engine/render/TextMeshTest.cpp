#include <gtest/gtest.h>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateAsset.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::TextMesh;

class TextMeshTest : public testing_support::PlayerFixture {};

// A template gives the label its text, a copy keeps it and a label left without one is empty;
// a text set later is read back as written.
TEST_F(TextMeshTest, TemplateTextIsCopiedAndLaterTextsReadBack) {
  SceneObject* original = engine::TemplateAsset::Load("label", "template 'label'", R"({
      "format": 1, "root": {"name": "Unit", "children": [
        {"name": "Label", "components": [{"type": "TextMesh", "fields": {"text": "12"}}]},
        {"name": "Bare", "components": [{"type": "TextMesh"}]}]}})",
                                                      {});
  ASSERT_NE(original, nullptr);
  SceneObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* label = copy->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<TextMesh>();
  auto* bare = copy->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<TextMesh>();
  ASSERT_NE(label, nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(label->GetText(), "12");
  EXPECT_EQ(bare->GetText(), "");

  label->SetText("-7");
  EXPECT_EQ(label->GetText(), "-7");
  EXPECT_EQ(
      original->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<TextMesh>()->GetText(),
      "12")
      << "the template keeps its own text";
}

}  // namespace
