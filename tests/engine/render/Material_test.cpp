#include "engine/render/Material.h"

#include <gtest/gtest.h>

namespace {

TEST(Material, PropertiesAndClones) {
  auto mat = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(1, 0, 0));
  mat->SetFloat("_Shininess", 0.7f);
  mat->SetMainTextureOffset({0, 0.125f});
  auto copy = mat->Clone();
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
