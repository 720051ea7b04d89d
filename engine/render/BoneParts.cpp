/*
 * Draws the rigid parts hung on a figure's bones in as few draws as their materials allow.
 * AttachBoneParts creates a mesh renderer for each part and registers it with a BonePartsRenderer
 * on the rig root, which from then on collects it. On each pass Collect sorts the parts into
 * batches, and a batch of several parts is drawn as one merged mesh plus a palette of per-part
 * matrices, colours and the like. Merged meshes hold untransformed vertices, so moving a bone
 * changes the palette and not the mesh; they are cached in the engine's state for other figures to
 * use.
 */
#include "engine/render/BoneParts.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace pw {

namespace {
const PropertyId kMainTexST = PropertyIds::Of("_MainTex_ST");

const PropertyId kColor = PropertyIds::Of("_Color"), kShininess = PropertyIds::Of("_Shininess"),
                 kDetail = PropertyIds::Of("_Detail");

// Properties each part of a merged draw carries in the palette (its tiling, colour, shininess
// and whether its detail texture shows), so they may differ between the parts.
bool PerPart(PropertyId id) { return id == kMainTexST || id == kColor || id == kShininess || id == kDetail; }

// Compares regardless of order. The counts catch entries that only b has: with a = {x=1} and b =
// {x=1, y=2} every entry of a is found, but 1 against 2 makes the sets differ.
template <class T, class Eq>
bool SameEntries(const std::vector<PropertySet::Entry<T>>& a, const std::vector<PropertySet::Entry<T>>& b, Eq eq) {
  size_t na = 0, nb = 0;
  for (const auto& e : a) {
    if (PerPart(e.id)) continue;
    ++na;
    bool found = false;
    for (const auto& f : b)
      if (f.id == e.id) {
        found = eq(e.value, f.value);
        break;
      }
    if (!found) return false;
  }
  for (const auto& f : b) nb += !PerPart(f.id);
  return na == nb;
}

// Property sets that set the same values, the per-part ones aside.
bool SameButPerPart(const PropertySet& a, const PropertySet& b) {
  if (&a == &b) return true;
  return SameEntries(a.floats(), b.floats(), [](float x, float y) { return x == y; }) &&
         SameEntries(a.vectors(), b.vectors(), [](const Vector4& x, const Vector4& y) { return x == y; }) &&
         SameEntries(a.textures(), b.textures(), [](const auto& x, const auto& y) { return x == y; });
}

// Materials one draw can show: the same program and render state, the same properties but the
// per-part ones.
bool Compatible(const Material& a, const Material& b) {
  if (&a == &b) return true;
  return a.shader == b.shader && a.renderQueue == b.renderQueue && a.doubleSided == b.doubleSided &&
         a.program == b.program && SameButPerPart(a, b);
}

// A renderer's value of a property: its overrides', else its material's.
const Texture* DetailOf(const MeshRenderer& r) {
  // The overrides come first, and an entry holding a null texture ends the search too, so an
  // override can blank the material's detail. The material must not be null; Collect asks only
  // after Mergeable has checked that.
  for (const PropertySet* set : {&r.propertyBlock(), static_cast<const PropertySet*>(r.sharedMaterial.get())})
    for (const auto& [id, t] : set->textures())
      if (id == kDetail) return t.get();
  return nullptr;
}
float FloatOf(const MeshRenderer& r, PropertyId name, float fallback) {
  for (const PropertySet* set : {&r.propertyBlock(), static_cast<const PropertySet*>(r.sharedMaterial.get())})
    for (const auto& [id, v] : set->floats())
      if (id == name) return v;
  return fallback;
}
Vector4 VectorOf(const MeshRenderer& r, PropertyId name, Vector4 fallback) {
  for (const PropertySet* set : {&r.propertyBlock(), static_cast<const PropertySet*>(r.sharedMaterial.get())})
    for (const auto& [id, v] : set->vectors())
      if (id == name) return v;
  return fallback;
}

// A detail texture that adds nothing where it is drawn: none, or a small one read back fully
// transparent (a blank that masks a material's printed detail on the parts that do not show it).
bool ShowsNothing(const Texture* t) {
  if (!t) return true;
  const auto* t2 = dynamic_cast<const Texture2D*>(t);
  // At most 16 texels of four values are scanned, alpha being the fourth. A larger texture, or one
  // without pixels to read, counts as showing something.
  if (!t2 || t2->pixels().empty() || t2->pixels().size() > 16 * 4) return false;
  for (size_t i = 3; i < t2->pixels().size(); i += 4)
    if (t2->pixels()[i] != 0) return false;
  return true;
}

// Meshes that already carry part indices are refused because Merge writes its own. Dynamic meshes
// and transparent materials draw by themselves; a batch has a single distance to sort by.
bool Mergeable(const MeshRenderer& r) {
  const Mesh* m = r.mesh.get();
  const Material* mat = r.sharedMaterial.get();
  if (!m || !mat || m->indices.empty() || m->dynamic || !m->partIndices.empty()) return false;
  return (mat->shader == ShaderKind::Lit || mat->shader == ShaderKind::Unlit) && !mat->transparent();
}

// Merged meshes of the run, shared by every figure made of the same parts.
struct MergedPartMeshes {
  // The key is the ordered list of source meshes with their versions. Order matters, since a
  // part's position in the list is the index written into its vertices.
  struct Entry {
    std::vector<std::shared_ptr<Mesh>> sources;  // held, so their addresses stay theirs
    std::vector<uint64_t> versions;
    std::shared_ptr<Mesh> merged;
  };
  std::vector<Entry> entries;
};

std::shared_ptr<Mesh> Merge(const std::vector<const std::shared_ptr<Mesh>*>& meshes) {
  auto& cache = Engine::Current().State<MergedPartMeshes>();
  for (const auto& e : cache.entries) {
    if (e.sources.size() != meshes.size()) continue;
    bool same = true;
    for (size_t i = 0; i < meshes.size() && same; ++i)
      same = e.sources[i] == *meshes[i] && e.versions[i] == (*meshes[i])->version();
    if (same) return e.merged;
  }
  // New entries go to the back, so this drops the 128 oldest. A batch still using one of those
  // meshes keeps it alive through its own pointer.
  if (cache.entries.size() >= 256) cache.entries.erase(cache.entries.begin(), cache.entries.begin() + 128);
  MergedPartMeshes::Entry e;
  auto m = std::make_shared<Mesh>();
  m->name = "merged parts";
  // One coloured source gives the whole merged mesh a colour array; vertices without a colour get
  // white, so the array stays as long as vertices.
  bool colors = false;
  for (const auto* mesh : meshes) colors |= !(*mesh)->colors.empty();
  for (size_t k = 0; k < meshes.size(); ++k) {
    const Mesh& src = **meshes[k];
    e.sources.push_back(*meshes[k]);
    e.versions.push_back(src.version());
    // The defaults the renderer fills in for a part drawn alone.
    const auto base = static_cast<uint32_t>(m->vertices.size());
    for (size_t i = 0; i < src.vertices.size(); ++i) {
      m->vertices.push_back(src.vertices[i]);
      m->normals.push_back(i < src.normals.size() ? src.normals[i] : Vec3::Up);
      m->uvs.push_back(i < src.uvs.size() ? src.uvs[i] : Vector2(0));
      if (colors) m->colors.push_back(i < src.colors.size() ? src.colors[i] : Color::White());
      // k is the part's slot in the palette, so meshes must come in the same order as the batch's
      // models, normals and colours.
      m->partIndices.push_back(static_cast<float>(k));
    }
    // A lathed part's pole rings are triangles of no area: they cover no pixel, yet a software
    // renderer shades their corners and sets each one up on the calling thread.
    for (size_t t = 0; t + 2 < src.indices.size(); t += 3) {
      const uint32_t a = src.indices[t], b = src.indices[t + 1], c = src.indices[t + 2];
      // Once base is added, an index past this part's end could land on a vertex of the next part,
      // so such a triangle is dropped.
      if (a >= src.vertices.size() || b >= src.vertices.size() || c >= src.vertices.size()) continue;
      const Vector3 ab = src.vertices[b] - src.vertices[a], ac = src.vertices[c] - src.vertices[a];
      // Measuring the area against the longer edge makes the test independent of size. Edges
      // (1,0,0) and (0,1,0) give 1 against 1e-12 and stay; (1,0,0) and (2,0,0) give 0 and go. The
      // <= also drops three equal corners, where both sides are 0.
      const float scale = std::max(glm::dot(ab, ab), glm::dot(ac, ac));
      const Vector3 n = glm::cross(ab, ac);
      if (glm::dot(n, n) <= scale * scale * 1e-12f) continue;
      m->indices.insert(m->indices.end(), {base + a, base + b, base + c});
    }
  }
  m->Changed();
  e.merged = m;
  cache.entries.push_back(std::move(e));
  return m;
}
}  // namespace

// parts_, far_ and tiny_ grow together and share one index, so a null far or tiny mesh is stored
// too; Collect then falls back to a fuller mesh.
void BonePartsRenderer::Add(MeshRenderer* part, std::shared_ptr<Mesh> farMesh, std::shared_ptr<Mesh> tinyMesh) {
  if (!part) return;
  part->SetCollectedBy(this);
  parts_.emplace_back(part);
  far_.push_back(std::move(farMesh));
  tiny_.push_back(std::move(tinyMesh));
}

// Parts that another collector has claimed since are left to it; the others are released from this
// one.
void BonePartsRenderer::OnDestroy() {
  for (auto& p : parts_)
    if (MeshRenderer* r = p.Get(); r && r->collectedBy() == this) r->SetCollectedBy(nullptr);
  parts_.clear();
}

// Works in two passes: the first puts each part into a batch, the second emits one draw for each
// batch with something in view. The draws point into batches_, so they hold only until the next
// Collect on this renderer.
void BonePartsRenderer::Collect(const RenderView& view, std::vector<DrawItem>& out) {
  size_t used = 0;
  const uint32_t mask = view.camera ? view.camera->cullingMask : ~0u;
  bool far = false, tiny = false;
  if ((farBelowPixels > 0 || tinyBelowPixels > 0) && view.camera) {
    // The figure's height in pixels at its depth, from the camera's projection.
    const Camera& cam = *view.camera;
    const float depth = glm::dot(transform().position() - view.position, view.forward);
    const float span = cam.orthographic ? 2.0f * cam.orthographicSize
                                        : 2.0f * depth * std::tan(0.5f * cam.fieldOfView * Mathf::Deg2Rad);
    if ((cam.orthographic || depth > 0) && span > 0) {
      // For example, height 2 at depth 10 with a 60 degree field of view and 1080 pixels: span is
      // 20 * tan(30°) = 11.55, so the figure is about 187 pixels tall. At or behind a perspective
      // camera's plane the full meshes are kept.
      const float pixels = height * cam.pixelRect().height / span;
      far = pixels < farBelowPixels;
      tiny = pixels < tinyBelowPixels;
    }
  }
  for (size_t index = 0; index < parts_.size(); ++index) {
    MeshRenderer* r = parts_[index].Get();
    if (!r || !r->isActiveAndEnabled() || r->collectedBy() != this) continue;
    if (!(mask & (1u << (r->gameObject()->layer() & 31)))) continue;
    if (view.hiddenNames) {
      // Hidden names match anywhere in the object's name, so "arm" also hides "forearm_part".
      const std::string& name = r->gameObject()->name();
      if (std::any_of(view.hiddenNames->begin(), view.hiddenNames->end(),
                      [&](const std::string& n) { return name.find(n) != std::string::npos; }))
        continue;
    }
    if (!Mergeable(*r)) {
      r->Collect(view, out);
      continue;
    }
    const Material* mat = r->sharedMaterial.get();
    const Texture* detail = DetailOf(*r);
    const bool blankDetail = ShowsNothing(detail);
    Batch* b = nullptr;
    // Takes the first batch that fits. A batch shows at most one detail texture: among otherwise
    // equal parts with details none, A, none, B, the first three share a batch and B opens
    // another.
    for (size_t i = 0; i < used && !b; ++i) {
      Batch& c = batches_[i];
      if (c.first->sortingOrder == r->sortingOrder && c.members.size() < static_cast<size_t>(PartPalette::kMaxParts) &&
          (blankDetail || !c.detail || c.detail == detail) && Compatible(*c.material, *mat) &&
          SameButPerPart(c.first->propertyBlock(), r->propertyBlock()))
        b = &c;
    }
    if (!b) {
      // Slots are reused between passes. The lists are emptied, but merged, mergedFrom and
      // mergedVersions are left alone on purpose, so that an unchanged batch can keep its mesh.
      if (used == batches_.size()) batches_.emplace_back();
      b = &batches_[used++];
      b->material = mat;
      b->first = r;
      b->detail = nullptr;
      b->visible = false;
      b->members.clear();
      b->meshes.clear();
      b->models.clear();
      b->normals.clear();
      b->mainTexST.clear();
      b->colors.clear();
      b->looks.clear();
    }
    if (!blankDetail && !b->detail) {
      // The draw binds this part's detail texture through its material and overrides; the
      // parts before it show none.
      b->detail = detail;
      b->material = mat;
      b->first = r;
    }
    // Falls back from tiny to far to full, treating an empty mesh as absent. The reference must
    // bind to the stored pointer itself, because its address goes into b->meshes and is read in
    // the second pass.
    const std::shared_ptr<Mesh>& mesh = tiny && tiny_[index] && !tiny_[index]->indices.empty() ? tiny_[index]
                                        : (far || tiny) && far_[index] && !far_[index]->indices.empty() ? far_[index]
                                                                                                        : r->mesh;
    const Matrix4& m = r->transform().localToWorldMatrix();
    const Bounds& bounds = mesh->bounds();
    Vector3 center = Vector3(m * Vector4(bounds.center(), 1.0f));
    // The longest axis scales the bounding sphere, so it still encloses a part stretched unevenly:
    // scales 1, 2, 1 and a half diagonal of 3 give radius 6.
    float sc = std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                                   glm::dot(Vector3(m[2]), Vector3(m[2]))}));
    // A part out of view still joins its batch. Its membership, and with it the merged mesh, thus
    // stays the same as the camera turns; only a batch with no part in view is skipped.
    if (view.SphereVisible(center, glm::length(bounds.extents()) * sc)) {
      float distance = glm::dot(center - view.position, view.forward);
      if (!b->visible || distance < b->distance) b->distance = distance;
      b->visible = true;
    }
    b->members.push_back(r);
    b->meshes.push_back(&mesh);
    b->models.push_back(m);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scaling.
    b->normals.push_back(glm::transpose(glm::inverse(glm::mat3(m))));
    b->mainTexST.push_back(VectorOf(*r, kMainTexST, Vector4(1, 1, 0, 0)));
    b->colors.push_back(VectorOf(*r, kColor, Vector4(1)));
    b->looks.push_back(Vector4(FloatOf(*r, kShininess, 0.0f), blankDetail ? 0.0f : 1.0f, 0, 0));
  }
  for (size_t i = 0; i < used; ++i) {
    Batch& b = batches_[i];
    if (!b.visible) continue;
    DrawItem d;
    d.material = b.material;
    d.overrides = b.first->propertyBlock().empty() ? nullptr : &b.first->propertyBlock();
    d.distance = b.distance;
    d.queue = b.material->renderQueue;
    d.sortingOrder = b.first->sortingOrder;
    if (b.members.size() == 1) {
      // Alone, the part draws as a mesh renderer would.
      d.mesh = b.meshes[0]->get();
      d.model = b.models[0];
      out.push_back(d);
      continue;
    }
    // Comparing with the sources of the last merge avoids searching the shared cache on each pass.
    // Versions are needed as well, since a mesh edited in place keeps its address.
    bool same = b.merged && b.mergedFrom.size() == b.meshes.size();
    for (size_t k = 0; same && k < b.meshes.size(); ++k)
      same = b.mergedFrom[k] == b.meshes[k]->get() && b.mergedVersions[k] == (*b.meshes[k])->version();
    if (!same) {
      b.merged = Merge(b.meshes);
      b.mergedFrom.clear();
      b.mergedVersions.clear();
      for (const auto* mesh : b.meshes) {
        b.mergedFrom.push_back(mesh->get());
        b.mergedVersions.push_back((*mesh)->version());
      }
    }
    // The palette borrows the batch's arrays, which must not change until the draw has been made.
    b.palette = {b.models.data(), b.normals.data(), b.mainTexST.data(), static_cast<int>(b.members.size())};
    b.palette.colors = b.colors.data();
    b.palette.looks = b.looks.data();
    b.palette.shiny = std::any_of(b.looks.begin(), b.looks.end(), [](const Vector4& l) { return l.x != 0.0f; });
    d.mesh = b.merged.get();
    d.parts = &b.palette;
    out.push_back(d);
  }
}

// Searches depth first, the root included, so of several objects with one name the first in that
// order is returned; null when there is none.
Transform* FindBone(Transform& root, std::string_view name) {
  if (root.gameObject()->name() == name) return &root;
  for (Transform* c : root.children())
    if (Transform* t = FindBone(*c, name)) return t;
  return nullptr;
}

std::vector<Transform*> BuildBones(Transform& root, const std::vector<BoneDef>& bones, float scale) {
  std::map<std::string, Transform*, std::less<>> made;
  std::vector<Transform*> out;
  out.reserve(bones.size());
  for (const auto& b : bones) {
    // Parents must be listed before their children: a bone whose parent is not made yet hangs from
    // root. When a name repeats, later children go to its latest bone.
    auto parent = made.find(b.parent);
    GameObject* go = GameObject::Create(b.name, parent == made.end() ? &root : parent->second);
    go->transform().SetLocalPosition(b.offset * scale);
    made[b.name] = &go->transform();
    out.push_back(&go->transform());
  }
  return out;
}

int AttachBoneParts(Transform& rigRoot, const std::vector<BonePart>& parts,
                    const std::vector<std::shared_ptr<Material>>& slotMaterials, int layer) {
  int n = 0;
  BonePartsRenderer* group = rigRoot.gameObject()->GetComponent<BonePartsRenderer>();
  for (const auto& p : parts) {
    Transform* bone = FindBone(rigRoot, p.bone);
    // A part with an unknown bone, a slot out of range or an empty slot is skipped and not counted
    // in the result.
    if (!bone || p.slot < 0 || static_cast<size_t>(p.slot) >= slotMaterials.size() || !slotMaterials[p.slot]) continue;
    GameObject* part = GameObject::Create(p.bone + "_part", bone);
    part->transform().SetLocalPosition(p.offset);
    part->SetLayer(layer);
    auto* r = part->AddComponent<MeshRenderer>(p.mesh, slotMaterials[static_cast<size_t>(p.slot)]);
    // Created with the first part that attaches, so a rig that gets none has no group; a later
    // call adds to the group already there.
    if (!group) group = rigRoot.gameObject()->AddComponent<BonePartsRenderer>();
    group->Add(r, p.farMesh, p.tinyMesh);
    ++n;
  }
  return n;
}

}  // namespace pw
