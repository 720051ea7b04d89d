/*
 * Builds the footballer objects of both generations and dresses them. BuildHolder assembles the
 * figure, the FootballerRig, body, markers and holder, and calls the run's installer for that
 * generation in between, so the controller can find the rig and the holder comes after the
 * controller. The body parts share kit and skin textures, and each renderer picks its band through
 * its own property block. Second-generation players are dressed through lists of renderers,
 * first-generation ones through one mesh renderer whose material SharedKitParts copies to the
 * other kit parts. The region tables tie building and dressing together, so their order matters.
 */
#include "game/players/FootballerTemplate.h"

#include <set>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/players/HumanoidFigure.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/content/DescriptorArt.h"
#include "game/match/MatchLayers.h"
#include "game/players/AbstractController.h"
#include "game/players/Brankar.h"
#include "game/players/PitchMarkers.h"
#include "game/players/PlayerIK.h"
#include "game/players/PlayerTackle.h"
#include "game/players/Sipka.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/SoccerPlayerBuilder.h"
#include "game/players/TackleIndicators.h"
#include "game/players/ai/AIController.h"
#include "game/players/ai/Regions.h"

using pw::Vector3;

namespace {
// Per run: each run (and test) installs the controllers its footballers get.
struct Installers {
  ControllerInstaller second, first;
};
// Returns the slot itself, so the setters below assign through it. It lives in the current
// engine's state, and whatever is not First uses the second generation's slot.
ControllerInstaller& Installer(PlayerGeneration gen = PlayerGeneration::Second) {
  auto& i = pw::Engine::Current().State<Installers>();
  return gen == PlayerGeneration::First ? i.first : i.second;
}

// The first generation's figure has one kit material, set on its mesh renderer: the other kit
// parts show that renderer's material, each with its own band of the texture.
class SharedKitParts : public pw::Component {
 public:
  // The kit part that was found first in kBody order, normally the chest; the remaining ones go
  // into parts.
  pw::Ref<pw::Renderer> source;
  std::vector<pw::Ref<pw::Renderer>> parts;
  void LateUpdate() override { Follow(); }
  // Compares before setting, so parts that already show the source's material are left alone.
  // Until the source has a material, nothing is copied.
  void Follow() {
    pw::Renderer* s = source.Get();
    if (!s || !s->sharedMaterial) return;
    for (auto& r : parts)
      if (pw::Renderer* p = r.Get(); p && p->sharedMaterial != s->sharedMaterial) p->SetMaterial(s->sharedMaterial);
  }
};

// Which region of the kit texture each body part shows (v ranges of the kit layout).
struct KitRegion {
  // Must match the name of the part's object exactly, since Part looks it up by that name.
  const char* part;
  float v0, v1;
};
// The chest has to stay first: it becomes the mesh renderer of a first-generation figure and the
// one part that keeps the kit's "_Detail". The rest of the order counts too, because
// DressFootballer walks this table in step with bodyRenderers, which BuildHolder filled from it.
constexpr KitRegion kBody[] = {{"Chest_part", 0.5f, 1.0f},        {"LeftUpperArm_part", 0.55f, 0.85f},
                               {"RightUpperArm_part", 0.55f, 0.85f}, {"Hips_part", 0.3f, 0.45f},
                               {"LeftUpperLeg_part", 0.28f, 0.48f}, {"RightUpperLeg_part", 0.28f, 0.48f},
                               {"LeftLowerLeg_part", 0.0f, 0.24f},  {"RightLowerLeg_part", 0.0f, 0.24f}};
// Skin parts sample the face texture: the head all of it, the rest its forehead.
// The face is drawn centred in u, and u 0.5 of a lathed part faces backwards: the head turns it
// half a turn so the face looks forward.
struct SkinRegion {
  const char* part;
  float v0, v1, u;
};
// headRenderers is filled in this order, and DressFootballer relies on it in the same way.
constexpr SkinRegion kSkin[] = {{"Head_part", 0.0f, 1.0f, 0.5f},       {"Neck_part", 0.58f, 0.62f, 0.0f},
                                {"LeftLowerArm_part", 0.58f, 0.62f, 0.0f}, {"RightLowerArm_part", 0.58f, 0.62f, 0.0f},
                                {"LeftHand_part", 0.58f, 0.62f, 0.0f},     {"RightHand_part", 0.58f, 0.62f, 0.0f}};

// Gives null when no part has the name, and callers then skip that region. BuildHolder searches
// while the footballer is still switched off, hence the true, which takes in inactive children.
pw::Renderer* Part(pw::GameObject* figure, const std::string& name) {
  for (auto* r : figure->GetComponentsInChildren<pw::Renderer>(true))
    if (r->gameObject()->name() == name) return r;
  return nullptr;
}
void SetRegion(pw::Renderer* r, float v0, float v1, float u = 0.0f) {
  r->editablePropertyBlock().SetVector("_MainTex_ST", pw::Vector4(1.0f, v1 - v0, u, v0));
}
}  // namespace

// Writes the same slot as the call below with PlayerGeneration::Second. A change reaches
// footballers built afterwards; those already built keep their controller.
void SetControllerInstaller(ControllerInstaller installer) { Installer() = std::move(installer); }
const ControllerInstaller& CurrentControllerInstaller() { return Installer(); }
void SetControllerInstaller(PlayerGeneration gen, ControllerInstaller installer) { Installer(gen) = std::move(installer); }
const ControllerInstaller& CurrentControllerInstaller(PlayerGeneration gen) { return Installer(gen); }

std::shared_ptr<pw::Texture> KitTexture(const std::string& descriptor) {
  if (auto t = DescriptorArt::Texture(descriptor)) return t;
  struct PlainKit {
    std::set<std::string> warned;
    std::shared_ptr<pw::Texture2D> plain;
  };
  auto& k = pw::Engine::Current().State<PlainKit>();
  // insert reports true just the first time a descriptor is added, which limits the warning to one
  // for each descriptor in a run.
  if (k.warned.insert(descriptor).second) pw::Log::Warn("footballer art: cannot draw \"" + descriptor + "\"; plain colour");
  // Made on first need, then shared by all descriptors that cannot be drawn.
  if (!k.plain) k.plain = pw::Texture2D::Create(4, 4, pw::Color(0.7f, 0.7f, 0.7f));
  return k.plain;
}

namespace {
// The footballer object with `Holder` for the ball holder: a footballer (with his brain and tackle
// reach) or the older keeper (neither).
template <class Holder>
Holder* BuildHolder(const std::string& name, FieldObjectType type, pw::Transform* parent, PlayerGeneration gen) {
  // Decides at compile time whether the brain, the region grid and the tackle reach are built in,
  // as a Brankar gets none of them.
  constexpr bool footballer = std::is_same_v<Holder, SoccerPlayer>;
  const bool first = gen == PlayerGeneration::First;
  MatchLayers::Define();
  const bool keeper = type == FieldObjectType::Goalkeeper;
  auto* go = pw::GameObject::Create(name, parent);
  // Stays off until the last line but one, when the controller, the holder and the renderers are
  // all in place.
  go->SetActive(false);
  // A keeper's body is on this layer too; his catch zone below is what goes on the Goalkeeper
  // layer.
  go->SetLayer(MatchLayers::FieldPlayer);
  go->AddComponent<SoccerPlayerBuilder>();

  pw::GameObject* figure = HumanoidFigure::Create("Figure", {}, &go->transform());
  // Has to be filled before the installer runs, because the installer may read the figure and
  // anchors from it.
  auto* rig = go->AddComponent<FootballerRig>();
  rig->figure = figure;
  rig->ballAnchor = pw::GameObject::Create("ballAnchorRootMotion", &go->transform());
  rig->ballAnchor->transform().SetLocalPosition({0, 0.11f, 0.45f});
  pw::Transform* hand = figure->GetComponent<HumanoidFigure>()->Bone("LeftHand");
  rig->handAnchor = pw::GameObject::Create("ballAnchorLeftHand", hand ? hand : &go->transform());
  auto* tien = pw::GameObject::Create("tien", &go->transform());
  tien->AddComponent<pw::BlobShadow>()->radius = 0.5f;
  rig->tien = tien;

  // The body the ball bounces off, moved by the footballer, and the keeper's catching zone.
  auto* body = go->AddComponent<pw::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* capsule = go->AddComponent<pw::CapsuleCollider>();
  capsule->SetRadius(0.3f);
  capsule->SetHeight(1.8f);
  capsule->SetCenter({0, 0.9f, 0});
  if (keeper) {
    auto* zone = pw::GameObject::Create("CatchZone", &go->transform());
    zone->SetLayer(MatchLayers::Goalkeeper);
    auto* z = zone->AddComponent<pw::SphereCollider>();
    // With its centre 1.0 up, the zone covers heights from 0.1 to 1.9, and its contact layers
    // limit it to the ball and its pickup.
    z->SetRadius(0.9f);
    z->SetCenter({0, 1.0f, 0.2f});
    z->SetIsTrigger(true);
    z->SetContactLayers(MatchLayers::Mask(MatchLayers::Ball) | MatchLayers::Mask(MatchLayers::BallPickup));
  }

  auto* selector = pw::GameObject::Create("selectorTransform", &go->transform());
  selector->transform().SetLocalPosition({0, 2.3f, 0});
  auto* camera = pw::GameObject::Create("cameraTransform", &go->transform());
  camera->transform().SetLocalPosition({0, 1.0f, 0});
  TackleIndicators* rings = PitchMarkers::CreateRings(&go->transform());
  Sipka* arrows = PitchMarkers::CreateArrows(&go->transform());

  go->AddComponent<PlayerIK>();
  if constexpr (footballer) {
    go->AddComponent<Regions>();
    go->AddComponent<AIController>();  // the brain; it thinks only when a team AI gives it turns
  }
  // An empty installer is skipped, which leaves him without a controller.
  if (const ControllerInstaller& install = Installer(first ? PlayerGeneration::First : PlayerGeneration::Second))
    install(go, type);
  // The markers are handed over here, after the installer, so a selector or camera reference it
  // set is replaced. Without a controller they simply remain children of the footballer.
  if (auto* c = go->GetComponent<AbstractController>()) {
    c->indicators = rings;
    c->smeroveSipky = arrows;
    c->selectorTransform = selector;
    c->cameraTransform = camera;
  }
  auto* p = go->AddComponent<Holder>();
  p->type = type;
  p->generation = first ? PlayerGeneration::First : PlayerGeneration::Second;
  // Each rigid part shows its own band of whatever kit and face he is dressed in.
  SharedKitParts* shared = first ? figure->AddComponent<SharedKitParts>() : nullptr;
  // In the second generation, each part found goes into bodyRenderers. In the first, the first one
  // found becomes the source and the later ones its followers, so bodyRenderers gets nothing here.
  for (const KitRegion& k : kBody)
    if (pw::Renderer* r = Part(figure, k.part)) {
      SetRegion(r, k.v0, k.v1);
      if (!shared) p->bodyRenderers.push_back(r);
      else if (!shared->source) shared->source = r;
      else shared->parts.push_back(r);
    }
  if (shared) p->_meshRenderer = shared->source;
  for (const SkinRegion& k : kSkin)
    if (pw::Renderer* r = Part(figure, k.part)) {
      if (!first) p->headRenderers.push_back(r);
      SetRegion(r, k.v0, k.v1);
    }
  // Comes after the holder, since it needs the pointer to him.
  if constexpr (footballer) go->AddComponent<PlayerTackle>()->parentPlayer = p;
  go->SetActive(true);
  return p;
}
}  // namespace

SoccerPlayer* CreateFootballer(const std::string& name, FieldObjectType type, pw::Transform* parent,
                               PlayerGeneration gen) {
  return BuildHolder<SoccerPlayer>(name, type, parent, gen);
}

Brankar* CreateLegacyKeeper(const std::string& name, pw::Transform* parent) {
  return BuildHolder<Brankar>(name, FieldObjectType::Goalkeeper, parent, PlayerGeneration::First);
}

// A null kit or skin leaves the parts of that kind as they are, so either can be changed alone.
void DressFigureParts(pw::GameObject* figure, std::shared_ptr<pw::Material> kit, std::shared_ptr<pw::Material> skin) {
  if (!figure) return;
  std::shared_ptr<pw::Texture2D> blank;
  bool first = true;
  for (const KitRegion& k : kBody)
    if (pw::Renderer* r = Part(figure, k.part); r && kit) {
      r->SetMaterial(kit);
      SetRegion(r, k.v0, k.v1);
      if (!first) {
        // One clear pixel, made once and shared, hides the detail on parts after the first. It is
        // set on the renderer, so the kit material keeps its "_Detail" for the chest.
        if (!blank) blank = pw::Texture2D::Create(1, 1, pw::Color::Clear());
        r->editablePropertyBlock().SetTexture("_Detail", blank);
      }
      first = false;
    }
  for (const SkinRegion& k : kSkin)
    if (pw::Renderer* r = Part(figure, k.part); r && skin) {
      r->SetMaterial(skin);
      SetRegion(r, k.v0, k.v1, k.u);
    }
}

void DressFootballer(BallOwner* p, const std::string& kit, const std::string& face,
                     std::shared_ptr<pw::Material> body) {
  if (!p) return;
  // A material passed in is changed directly, not copied: its shininess is set here and it goes on
  // to SetMaterialTexture.
  if (!body) body = pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White());
  body->SetFloat("_Shininess", 0.15f);
  auto skin = pw::Material::Create(pw::ShaderKind::Lit, pw::Color::White());
  skin->SetFloat("_Shininess", 0.1f);
  p->SetMaterialTexture(body, skin, KitTexture(kit), KitTexture(face));
  // Each rigid part shows its own band of the shared textures.
  size_t i = 0;
  // The index moves on only when the names match, so a part that was not found at building is
  // passed over. If the list starts with LeftUpperArm_part, the Chest_part row matches nothing and
  // the next row takes entry 0. With an empty list the loop ends at once, and the bands set at
  // building stay.
  for (const KitRegion& k : kBody) {
    if (i >= p->bodyRenderers.size()) break;
    if (pw::Renderer* r = p->bodyRenderers[i].Get(); r && r->gameObject()->name() == k.part) {
      SetRegion(r, k.v0, k.v1);
      ++i;
    }
  }
  size_t j = 0;
  for (const SkinRegion& k : kSkin) {
    if (j >= p->headRenderers.size()) break;
    if (pw::Renderer* r = p->headRenderers[j].Get(); r && r->gameObject()->name() == k.part) {
      // Unlike the call in BuildHolder this one passes u, which for the head is the half turn that
      // brings the face to the front.
      SetRegion(r, k.v0, k.v1, k.u);
      ++j;
    }
  }
}
