// Rigid parts on a rig: the parts that share an opaque material go out as one draw item whose
// palette places each of them, and everything else about a part (its material, overrides, layer,
// enabled state) still decides how and whether it is drawn.
#include "engine/render/BoneParts.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/TestEngine.h"

namespace {

class BonePartsTest : public ::testing::Test {
 protected:
  pwtest::TestEngine te;
  pw::RenderSystem& render = te->AddSystem<pw::RenderSystem>();
  pw::Camera* cam = nullptr;
  std::shared_ptr<pw::Material> cloth = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(1, 0, 0));
  // The skin shows a face texture, so it never joins the cloth's draw (a colour alone would not part them).
  std::shared_ptr<pw::Material> skin = [] {
    auto m = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(1, 0.8f, 0.6f));
    m->SetMainTexture(pw::Texture2D::Create(2, 2, pw::Color(1, 0.9f, 0.8f)));
    return m;
  }();
  std::shared_ptr<pw::Mesh> limb = pw::Mesh::Capsule(0.1f, 0.4f, 8), ball = pw::Mesh::Sphere(0.1f, 8, 6);
  std::vector<pw::DrawItem> opaque, transparent;

  void SetUp() override {
    pw::Screen::SetSize(640, 360);
    auto* go = pw::GameObject::Create("Cam");
    go->transform().SetLocalPosition({0, 1, -6});
    cam = go->AddComponent<pw::Camera>();
  }
  // A three-bone figure at x: a turned upper part, two cloth parts (each with its own band of
  // the texture), a skin part.
  pw::GameObject* Figure(float x) {
    auto* root = pw::GameObject::Create("Figure");
    root->transform().SetLocalPosition({x, 0, 0});
    auto bones = pw::BuildBones(root->transform(), {{"Hips", "", {0, 1, 0}}, {"Chest", "Hips", {0, 0.4f, 0}},
                                                    {"Head", "Chest", {0, 0.4f, 0}}});
    bones[1]->SetLocalRotation(pw::Quat::Euler(20, 30, 0));
    EXPECT_EQ(pw::AttachBoneParts(root->transform(),
                                  {{"Hips", limb, {0, -0.1f, 0}, 0}, {"Chest", limb, {0, 0.1f, 0}, 0}, {"Head", ball, {}, 1}},
                                  {cloth, skin}),
              3);
    Part(root, "Hips")->editablePropertyBlock().SetVector("_MainTex_ST", {1, 0.5f, 0, 0});
    Part(root, "Chest")->editablePropertyBlock().SetVector("_MainTex_ST", {1, 0.5f, 0, 0.5f});
    return root;
  }
  static pw::MeshRenderer* Part(pw::GameObject* figure, const std::string& bone) {
    for (auto* r : figure->GetComponentsInChildren<pw::MeshRenderer>(true))
      if (r->gameObject()->name() == bone + "_part") return r;
    return nullptr;
  }
  static pw::MaterialPropertyBlock TilingOnly(pw::Vector4 st) {
    pw::MaterialPropertyBlock b;
    b.SetVector("_MainTex_ST", st);
    return b;
  }
  void Build() { render.BuildView(*cam, view, opaque, transparent); }
  pw::CameraView view;
};

TEST_F(BonePartsTest, PartsSharingAMaterialGoOutAsOneItemThatPlacesEachPart) {
  pw::GameObject* fig = Figure(0);
  Build();
  ASSERT_EQ(opaque.size(), 2u);
  const pw::DrawItem* merged = opaque[0].parts ? &opaque[0] : &opaque[1];
  const pw::DrawItem* head = opaque[0].parts ? &opaque[1] : &opaque[0];
  ASSERT_NE(merged->parts, nullptr);
  EXPECT_EQ(merged->material, cloth.get());
  ASSERT_EQ(merged->parts->count, 2);
  // Each vertex names its part; the palette holds the parts' world placement and texture band.
  EXPECT_EQ(merged->mesh->vertices.size(), 2 * limb->vertices.size());
  EXPECT_EQ(merged->mesh->partIndices.front(), 0.0f);
  EXPECT_EQ(merged->mesh->partIndices.back(), 1.0f);
  // The capsules' pole triangles, which have no area, are left out; every other one is kept.
  size_t withArea = 0;
  for (size_t t = 0; t < limb->indices.size(); t += 3) {
    const auto& v = limb->vertices;
    const pw::Vector3 a = v[limb->indices[t]], b = v[limb->indices[t + 1]], c = v[limb->indices[t + 2]];
    withArea += glm::length(glm::cross(b - a, c - a)) > 1e-6f;
  }
  EXPECT_LT(withArea * 3, limb->indices.size());
  EXPECT_EQ(merged->mesh->indices.size(), 2 * 3 * withArea);
  pw::MeshRenderer* chest = Part(fig, "Chest");
  EXPECT_EQ(merged->parts->models[1], chest->transform().localToWorldMatrix());
  pw::Vector3 n = merged->parts->normals[1] * pw::Vector3(1, 0, 0);
  pw::Vector3 turned = pw::Vector3(chest->transform().localToWorldMatrix() * pw::Vector4(1, 0, 0, 0));
  EXPECT_NEAR(glm::length(n - turned), 0.0f, 1e-5f);
  EXPECT_EQ(merged->parts->mainTexST[0], pw::Vector4(1, 0.5f, 0, 0));
  EXPECT_EQ(merged->parts->mainTexST[1], pw::Vector4(1, 0.5f, 0, 0.5f));
  // A part alone in its material draws as a plain item.
  EXPECT_EQ(head->parts, nullptr);
  EXPECT_EQ(head->mesh, ball.get());
  EXPECT_EQ(head->model, Part(fig, "Head")->transform().localToWorldMatrix());

  // A second figure of the same parts draws from the same merged mesh.
  Figure(1.5f);
  Build();
  std::vector<const pw::Mesh*> meshes;
  for (const auto& d : opaque)
    if (d.parts) meshes.push_back(d.mesh);
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_EQ(meshes[0], meshes[1]);
}

TEST_F(BonePartsTest, EachPartsOwnStateStillDecidesHowItIsDrawn) {
  pw::GameObject* fig = Figure(0);
  pw::MeshRenderer* hips = Part(fig, "Hips");
  pw::MeshRenderer* chest = Part(fig, "Chest");
  auto count = [&](bool parts) {
    int n = 0;
    for (const auto& d : opaque) n += (d.parts != nullptr) == parts;
    return n;
  };
  struct Case {
    const char* what;
    std::function<void()> change, undo;
    int merged, plainOpaque, plainTransparent;
  } cases[] = {
      {"a disabled part is left out", [&] { hips->SetEnabled(false); }, [&] { hips->SetEnabled(true); }, 0, 2, 0},
      {"a part outside the camera's layers is left out", [&] { hips->gameObject()->SetLayer(5); cam->cullingMask = ~(1u << 5); },
       [&] { hips->gameObject()->SetLayer(0); cam->cullingMask = ~0u; }, 0, 2, 0},
      {"a blended material draws on its own", [&] { hips->SetMaterial(pw::Material::Create(pw::ShaderKind::Transparent)); },
       [&] { hips->SetMaterial(cloth); }, 0, 2, 1},
      {"other overrides than the tiling, colour and shininess split the group",
       [&] { chest->editablePropertyBlock().SetTexture("_MainTex", pw::Texture2D::Create(1, 1, pw::Color(0, 0, 1))); },
       [&] { chest->SetPropertyBlock(TilingOnly({1, 0.5f, 0, 0.5f})); },
       0, 3, 0},
      {"a colour or shininess of its own keeps a part in the group",
       [&] {
         chest->editablePropertyBlock().SetColor("_Color", pw::Color(0, 0, 1));
         chest->editablePropertyBlock().SetFloat("_Shininess", 0.7f);
       },
       [&] { chest->SetPropertyBlock(TilingOnly({1, 0.5f, 0, 0.5f})); }, 1, 1, 0},
      {"the same material given to the head joins it to the group", [&] { Part(fig, "Head")->SetMaterial(cloth); },
       [&] { Part(fig, "Head")->SetMaterial(skin); }, 1, 0, 0},
  };
  for (const Case& c : cases) {
    c.change();
    Build();
    EXPECT_EQ(count(true), c.merged) << c.what;
    EXPECT_EQ(count(false), c.plainOpaque) << c.what;
    EXPECT_EQ(static_cast<int>(transparent.size()), c.plainTransparent) << c.what;
    c.undo();
    Build();
    EXPECT_EQ(count(true), 1) << "after: " << c.what;
    EXPECT_EQ(count(false), 1) << "after: " << c.what;
  }
  // Without its group (destroyed), each part is collected on its own again.
  pw::DestroyImmediate(fig->GetComponent<pw::BonePartsRenderer>());
  Build();
  EXPECT_EQ(count(true), 0);
  EXPECT_EQ(count(false), 3);
}

TEST_F(BonePartsTest, AFigureSmallOnTheScreenDrawsItsFarMeshes) {
  auto farLimb = pw::Mesh::Capsule(0.1f, 0.4f, 6), farBall = pw::Mesh::Sphere(0.1f, 4, 3);
  auto tinyLimb = pw::Mesh::Capsule(0.1f, 0.4f, 3);
  auto* root = pw::GameObject::Create("Figure");
  pw::BuildBones(root->transform(), {{"Hips", "", {0, 1, 0}}, {"Head", "Hips", {0, 0.6f, 0}}});
  // The head has no tiny mesh: smaller still, it keeps its far one.
  pw::AttachBoneParts(root->transform(),
                      {{"Hips", limb, {}, 0, farLimb, tinyLimb}, {"Hips", limb, {0, 0.3f, 0}, 0}, {"Head", ball, {}, 1, farBall}},
                      {cloth, skin});
  auto* group = root->GetComponent<pw::BonePartsRenderer>();
  ASSERT_NE(group, nullptr);
  // The camera looks along +z from z -6 with a 60 degree view 360 pixels high: a 1.8 m figure at
  // depth d spans 1.8 / (2 d tan 30) of them (93 at 6 m, 35 at 16 m).
  group->farBelowPixels = 60;
  group->tinyBelowPixels = 20;
  struct Case {
    float z;
    bool far, tiny = false;
  } cases[] = {{-3, false}, {0, false}, {10, true}, {60, true, true}, {-12, false}};  // the last behind the camera
  for (const Case& c : cases) {
    root->transform().SetLocalPosition({0, 0, c.z});
    Build();
    if (c.z < -6) {
      EXPECT_TRUE(opaque.empty());
      continue;
    }
    ASSERT_EQ(opaque.size(), 2u) << c.z;
    for (const auto& d : opaque) {
      if (d.parts) {
        // The part with no far mesh keeps its own.
        size_t first = (c.tiny ? tinyLimb : c.far ? farLimb : limb)->vertices.size();
        EXPECT_EQ(d.mesh->vertices.size(), first + limb->vertices.size()) << c.z;
      } else {
        EXPECT_EQ(d.mesh, (c.far ? farBall : ball).get()) << c.z;
      }
    }
  }
  group->farBelowPixels = 0;  // never
  Build();
  for (const auto& d : opaque)
    if (!d.parts) EXPECT_EQ(d.mesh, ball.get());
}

}  // namespace
