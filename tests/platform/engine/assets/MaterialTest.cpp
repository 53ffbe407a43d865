/*
 * Checks materials and shaders without any bundle: property values and their defaults, render
 * queues, copies, and how Shader::Find picks an object. Objects live in an ObjectStore, so tests
 * that create them first make a store, which must outlast their use. Property ids and global
 * shader values are used without one.
 */
#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/Texture2D.h"

using namespace engine;

namespace {

// Gives each test its own store, so materials and textures made in one test do not reach the next.
class MaterialProperties : public ::testing::Test {
 protected:
  ObjectStore store_;
};

TEST_F(MaterialProperties, ValuesReadBackAndUnsetOnesHaveDefaults) {
  Material* material = Material::Create(Shader::Find("Hidden/Internal-Colored"));
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->TypeName(), std::string("Material"));
  // Reading a property that was never set gives a default and not an error: zero, a clear colour,
  // no texture, or a scale of one.
  EXPECT_EQ(material->GetFloat("_Bright"), 0.0f);
  EXPECT_EQ(material->GetColor("_TintColor"), Color::Clear());
  EXPECT_EQ(material->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(1, 1));
  // Reading defaults does not create properties. This one appears once SetColor is called below.
  EXPECT_FALSE(material->HasProperty("_Color"));

  material->SetInt("_SrcBlend", 4);
  material->SetFloat(Shader::PropertyToID("_Bright"), 1.5f);
  // Without a name, the colour goes to "_Color", as the check further down shows.
  material->SetColor(Color(1, 0, 0, 1));
  material->SetVector("_ViewCenter", Vector4(1, 2, 3, 4));
  Texture2D* texture = Texture2D::Create(2, 2);
  material->SetTexture("_MaskTex", texture);
  material->SetTextureOffset("_MaskTex", Vector2(0.25f, 0));

  EXPECT_EQ(material->GetFloat("_SrcBlend"), 4.0f);  // integers are kept as floats
  EXPECT_EQ(material->GetInt("_SrcBlend"), 4);
  EXPECT_EQ(material->GetFloat("_Bright"), 1.5f);
  EXPECT_EQ(material->GetColor("_Color"), Color::Red());
  // Names and ids are two ways to the same property: this one was set by name and is read by id.
  EXPECT_EQ(material->GetVector(Shader::PropertyToID("_ViewCenter")), Vector4(1, 2, 3, 4));
  EXPECT_EQ(material->GetTexture("_MaskTex"), texture);
  EXPECT_EQ(material->GetTextureOffset("_MaskTex"), Vector2(0.25f, 0));
  for (const char* name : {"_SrcBlend", "_Bright", "_Color", "_ViewCenter", "_MaskTex"}) {
    EXPECT_TRUE(material->HasProperty(name)) << name;
  }
  EXPECT_FALSE(material->HasProperty(""));

  // The material does not keep the texture alive. Once it is destroyed the property reads as null
  // instead of dangling, but it still counts as set.
  DestroyImmediate(texture);
  EXPECT_EQ(material->GetTexture("_MaskTex"), nullptr);
  EXPECT_TRUE(material->HasProperty("_MaskTex"));
}

TEST_F(MaterialProperties, TheRenderQueueFollowsTheShaderUntilSet) {
  Material* material = Material::Create(Shader::Find("UI/Default"));
  // The raw value -1 means that the material has no queue of its own and uses its shader's.
  EXPECT_EQ(material->GetRawRenderQueue(), -1);
  EXPECT_EQ(material->GetRenderQueue(), 3000);
  material->SetRenderQueue(2450);
  EXPECT_EQ(material->GetRenderQueue(), 2450);
  // Setting -1 gives up the 2450 again, so the queue follows the shader, including the new one set
  // next.
  material->SetRenderQueue(-1);
  material->SetShader(Shader::Find("Diffuse"));
  EXPECT_EQ(material->GetRenderQueue(), 2000);
  // With no shader to ask, the queue falls back to 2000.
  EXPECT_EQ(Material::Create(nullptr)->GetRenderQueue(), 2000);
}

TEST_F(MaterialProperties, ACopyKeepsTheNameAndEverySettingButStandsAlone) {
  Material* source = Material::Create(Shader::Find("Sprites/Default"));
  source->SetName("ImageMatGrey");
  source->SetFloat("_BGrey", 1);
  source->SetColor("_GroupColor", Color::Green());
  source->SetRenderQueue(3100);
  Texture2D* texture = Texture2D::Create(1, 1);
  source->SetTexture("_MainTex", texture);
  source->SetTextureScale("_MainTex", Vector2(2, 3));

  Material* copy = Material::CreateCopy(*source);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_NE(copy->GetInstanceID(), source->GetInstanceID());
  EXPECT_EQ(copy->GetName(), "ImageMatGrey");
  EXPECT_EQ(copy->GetShader(), source->GetShader());
  EXPECT_EQ(copy->GetRenderQueue(), 3100);
  EXPECT_EQ(copy->GetFloat("_BGrey"), 1.0f);
  EXPECT_EQ(copy->GetColor("_GroupColor"), Color::Green());
  // The copy refers to the same texture object; the texture itself is not duplicated.
  EXPECT_EQ(copy->GetTexture("_MainTex"), texture);
  EXPECT_EQ(copy->GetTextureScale("_MainTex"), Vector2(2, 3));

  // Changing the copy must not reach the source, which would happen if both shared one set of
  // values.
  copy->SetFloat("_BGrey", 0);
  EXPECT_EQ(source->GetFloat("_BGrey"), 1.0f);
}

TEST(MaterialShader, FindKnowsTheBuiltInNamesOnly) {
  ObjectStore store;
  for (const char* name :
       {"Diffuse", "Standard", "Sprites/Default", "UI/Default", "Hidden/Internal-Colored",
        "Unlit/Transparent", "Particles/Additive", "Skeletal/Skeleton"}) {
    Shader* shader = Shader::Find(name);
    ASSERT_NE(shader, nullptr) << name;
    EXPECT_EQ(shader->GetName(), name);
    EXPECT_EQ(shader->TypeName(), std::string("Shader"));
    // Materials can therefore compare shaders by pointer.
    EXPECT_EQ(Shader::Find(name), shader);  // one object per name
  }
  EXPECT_EQ(Shader::Find("Skeletal/Skeleton")->GetRenderQueue(), Shader::kTransparentQueue);
  EXPECT_EQ(Shader::Find("Custom/Nothing"), nullptr);
  EXPECT_EQ(Shader::Find("diffuse"), nullptr);  // names are exact
  EXPECT_EQ(Shader::Find(""), nullptr);
}

TEST(MaterialShader, ABuiltInShaderIsMadeAgainInANewStore) {
  // Declared outside the inner block so that it outlives the first store and can show that the
  // shader died with it.
  Ref<Shader> first;
  {
    ObjectStore store;
    first = Shader::Find("Diffuse");
    ASSERT_TRUE(first);
  }
  EXPECT_FALSE(first);
  ObjectStore store;
  Shader* again = Shader::Find("Diffuse");
  ASSERT_NE(again, nullptr);
  // Find must not return a pointer remembered from the destroyed store. Ownership by the new store
  // shows that the shader was really made again.
  EXPECT_TRUE(store.Owns(again));
}

TEST(MaterialShader, ARegisteredShaderIsFoundWhileItLives) {
  ObjectStore store;
  Shader* builtin = Shader::Find("UI/Default");
  // The custom shader takes a built-in name on purpose, to show which of the two Find prefers.
  Shader* custom = store.Create<Shader>("UI/Default", 3500, std::vector<std::string>{"_Stencil"});
  Shader::Register(custom);
  EXPECT_EQ(Shader::Find("UI/Default"), custom);
  EXPECT_TRUE(custom->DeclaresProperty(Shader::PropertyToID("_Stencil")));
  DestroyImmediate(custom);
  // The built-in object was hidden and not replaced, so the same pointer comes back once the
  // custom shader is gone.
  EXPECT_EQ(Shader::Find("UI/Default"), builtin);
}

TEST(MaterialShader, PropertyIdsAreStableAndGlobalsReadBack) {
  // The empty name maps to 0, an id that real names do not get, as the next checks show for this
  // one.
  EXPECT_EQ(Shader::PropertyToID(""), 0);
  const int tree = Shader::PropertyToID("_TreeScale");
  EXPECT_NE(tree, 0);
  EXPECT_EQ(Shader::PropertyToID("_TreeScale"), tree);
  EXPECT_NE(Shader::PropertyToID("_IconSetScale"), tree);

  Shader::SetGlobalFloat("_TreeScale", 0.75f);
  // Set by name and read by id, so both must lead to one global value.
  EXPECT_EQ(Shader::GetGlobalFloat(tree), 0.75f);
  Shader::SetGlobalColor(Shader::PropertyToID("_DayLightColor"), Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(Shader::GetGlobalColor("_DayLightColor"), Color(0.1f, 0.2f, 0.3f, 1));
  Shader::SetGlobalVector("_ViewCenter", Vector4(5, 0, 7, 0));
  EXPECT_EQ(Shader::GetGlobalVector("_ViewCenter"), Vector4(5, 0, 7, 0));
  // A global that was never set reads as zero, like an unset material property.
  EXPECT_EQ(Shader::GetGlobalFloat("_NeverSetAnywhere"), 0.0f);
}

}  // namespace
