/*
 * Builds materials and property blocks directly, with no engine running, and reads their
 * properties back. It covers two rules: a clone owns its values from the moment it is made, and a
 * block keeps one entry per property whether it is reached by name or by interned id.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace {

TEST(Material, PropertiesAndClones) {
  auto mat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(1, 0, 0));
  mat->SetFloat("_Shininess", 0.7f);
  mat->SetMainTextureOffset({0, 0.125f});
  auto copy = mat->Clone();
  // The edits come after Clone, so they show whether the two materials share storage: the source
  // must keep 0.7 and must not gain the colour.
  copy->SetFloat("_Shininess", 0.3f);
  copy->SetColor("_TextColor", pw::Color(0, 1, 0));
  EXPECT_FLOAT_EQ(mat->GetFloat("_Shininess"), 0.7f);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Shininess"), 0.3f);
  EXPECT_FALSE(mat->HasProperty("_TextColor"));
  EXPECT_EQ(copy->mainTextureOffset(), pw::Vector2(0, 0.125f));
  EXPECT_EQ(copy->mainTextureScale(), pw::Vector2(1, 1));
  EXPECT_FALSE(mat->transparent());
  EXPECT_TRUE(pw::Material(pw::ShaderKind::Additive).transparent());
}

}  // namespace

namespace {

// A name and its interned id reach the same property; ids never change for a name.
TEST(Material, InternedIdsAndNamesAddressTheSameProperty) {
  const pw::PropertyId ball = pw::PropertyIds::Of("_BallPosition");
  EXPECT_EQ(pw::PropertyIds::Of("_BallPosition"), ball);
  EXPECT_NE(pw::PropertyIds::Of("_BallSpeed"), ball);
  EXPECT_EQ(pw::PropertyIds::Name(ball), "_BallPosition");
  pw::MaterialPropertyBlock block;
  block.SetVector(ball, {1, 2, 3, 4});
  EXPECT_EQ(block.GetVector("_BallPosition"), pw::Vector4(1, 2, 3, 4));
  block.SetVector("_BallPosition", {5, 6, 7, 8});
  EXPECT_EQ(block.GetVector(ball), pw::Vector4(5, 6, 7, 8));
  EXPECT_EQ(block.vectors().size(), 1u) << "set again, not added";
  // Lookups are typed: the id holds a vector here, so GetFloat returns the caller's fallback of -1
  // rather than a component.
  EXPECT_EQ(block.GetFloat(ball, -1.0f), -1.0f) << "a vector is not a float";
  block.Clear();
  EXPECT_FALSE(block.HasProperty(ball));
}

}  // namespace
