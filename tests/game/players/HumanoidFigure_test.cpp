#include "game/players/HumanoidFigure.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

TEST(HumanoidFigure, PartsHangOnTheRigsBonesWithKitAndSkinSlots) {
  pwtest::TestEngine te;
  HumanoidLook look;
  look.shirt = pw::Color(0, 0, 1);
  auto* fig = HumanoidFigure::Create("P", look);
  auto* h = fig->GetComponent<HumanoidFigure>();
  ASSERT_NE(h->Bone("LeftFoot"), nullptr);
  EXPECT_NEAR(h->Bone("LeftFoot")->position().y, 0.06f, 0.05f);  // feet near the ground
  EXPECT_LT(h->Bone("LeftUpperLeg")->position().x, 0.0f);         // left is -x facing +z
  auto parts = fig->GetComponentsInChildren<pw::MeshRenderer>();
  EXPECT_EQ(parts.size(), 17u);
  int kit = 0;
  for (auto* r : parts) kit += r->sharedMaterial == h->kitMaterial;
  EXPECT_EQ(kit, 3);  // torso and both upper arms
  // Changing the kit slot recolours every shirt part at once.
  h->kitMaterial->SetColorValue(pw::Color(1, 1, 0));
  int yellow = 0;
  for (auto* r : parts) yellow += r->sharedMaterial->color() == pw::Color(1, 1, 0);
  EXPECT_EQ(yellow, 3);

  // An animated rig with the same bone names takes the parts too; missing bones are skipped.
  auto* rigRoot = pw::GameObject::Create("Rig");
  pw::GameObject::Create("Hips", &rigRoot->transform());
  auto* other = pw::GameObject::Create("Other")->AddComponent<HumanoidFigure>();
  EXPECT_EQ(other->AttachParts(rigRoot->transform()), 1);
}

}  // namespace
