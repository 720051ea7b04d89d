#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"

namespace pw::ui {

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::Awake() {
  if (synced_) return;  // already placed through a setter
  Vector2 ref = AnchorReference(ParentRectNow());
  Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({ref.x, ref.y, lp.z});
  MoveToReference(ref);
}

Rect RectTransform::ParentRectNow() const {
  if (RectTransform* p = parentRect()) return p->rect();
  return {};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
  Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return pr.position() + pr.size() * a;
}

Rect RectTransform::RectIn(const Rect& pr) const {
  Vector2 s = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRectNow()); }

// Moves the Transform along when the anchor reference point changed (parent resized,
// anchors or pivot changed), so the anchored position stays what it was. A parent change
// made through the Transform keeps the position the Transform settled on.
void RectTransform::MoveToReference(Vector2 ref) const {
  const Transform* parent = transform().parent();
  if (synced_ && parent == syncedParent_ && ref != anchorRef_) {
    Vector3 lp = transform().localPosition();
    lp.x += ref.x - anchorRef_.x;
    lp.y += ref.y - anchorRef_.y;
    transform().SetLocalPosition(lp);
  }
  anchorRef_ = ref;
  syncedParent_ = parent;
  synced_ = true;
}

void RectTransform::Resync() const { MoveToReference(AnchorReference(ParentRectNow())); }

Vector2 RectTransform::anchoredPosition() const {
  Resync();
  Vector3 lp = transform().localPosition();
  return Vector2(lp.x, lp.y) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  Resync();
  Vector3 lp = transform().localPosition();
  transform().SetLocalPosition({anchorRef_.x + v.x, anchorRef_.y + v.y, lp.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Resync();
  anchorMin_ = v;
  Resync();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Resync();
  anchorMax_ = v;
  Resync();
}
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
  Resync();
  anchorMin_ = mn;
  anchorMax_ = mx;
  Resync();
}
void RectTransform::SetPivot(Vector2 v) {
  Resync();
  pivot_ = v;
  Resync();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 d = v - offsetMin();
  Vector2 ap = anchoredPosition();
  sizeDelta_ -= d;
  SetAnchoredPosition(ap + d * (Vector2(1) - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  Vector2 ap = anchoredPosition();
  sizeDelta_ += d;
  SetAnchoredPosition(ap + d * pivot_);
}

void RectTransform::Stretch(float inset) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin({inset, inset});
  SetOffsetMax({-inset, -inset});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  float parentSize = ParentRectNow().size()[i];
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

void RectTransform::SetSize(Vector2 s) {
  SetSizeWithCurrentAnchors(Axis::Horizontal, s.x);
  SetSizeWithCurrentAnchors(Axis::Vertical, s.y);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
          Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix4 m = transform().localToWorldMatrix();
  for (auto& v : c) v = Vector3(m * Vector4(v, 1.0f));
  return c;
}

void RectTransform::SetParent(Transform* parent) {
  Vector2 ap = anchoredPosition();
  transform().SetParent(parent, false);
  synced_ = false;
  SetAnchoredPosition(ap);
}

void RectTransform::SetAsFirstSibling() { transform().SetAsFirstSibling(); }
void RectTransform::SetAsLastSibling() { transform().SetAsLastSibling(); }
void RectTransform::SetSiblingIndex(int i) { transform().SetSiblingIndex(i); }
int RectTransform::GetSiblingIndex() const { return transform().GetSiblingIndex(); }

Canvas* RectTransform::canvas() const { return GetComponentInParent<Canvas>(); }

const UiParts& RectTransform::parts() {
  const GameObject* go = gameObject();
  if (go->componentsVersion() == partsVersion_) return parts_;
  const auto& comps = go->components();
  parts_ = UiParts{};
  for (auto& c : comps) {
    Component* p = c.get();
    if (auto* x = dynamic_cast<Graphic*>(p)) parts_.graphics.push_back(x);
    else if (auto* cv = dynamic_cast<Canvas*>(p)) parts_.canvas = parts_.canvas ? parts_.canvas : cv;
    else if (auto* g = dynamic_cast<CanvasGroup*>(p)) {
      parts_.group = parts_.group ? parts_.group : g;
      ++parts_.groups;
    }
    else if (auto* m = dynamic_cast<RectMask*>(p)) parts_.mask = parts_.mask ? parts_.mask : m;
    else if (auto* r = dynamic_cast<GraphicRaycaster*>(p)) parts_.raycaster = parts_.raycaster ? parts_.raycaster : r;
    else if (auto* f = dynamic_cast<ContentSizeFitter*>(p)) parts_.fitter = parts_.fitter ? parts_.fitter : f;
  }
  partsVersion_ = go->componentsVersion();
  return parts_;
}

RectTransform::LayoutInputs RectTransform::InputsFor(const Rect& pr) const {
  const Transform& t = transform();
  const Vector3& lp = t.localPosition();
  return {pr, anchorMin_, anchorMax_, pivot_, sizeDelta_, {lp.x, lp.y}, synced_ ? t.parent() : nullptr};
}

Rect RectTransform::ApplyLayout(const Rect& pr, bool* changed) {
  bool same = laidOutValid_ && InputsFor(pr) == laidOutFrom_;
  if (changed) *changed = !same;
  if (same) return laidOut_;
  MoveToReference(AnchorReference(pr));
  laidOut_ = RectIn(pr);
  laidOutFrom_ = InputsFor(pr);  // after the move, so the settled position counts as laid out
  laidOutValid_ = true;
  return laidOut_;
}

bool RectTransform::SetAnimatedProperty(std::string_view name, const AnimatedValue& v) {
  if (name == "anchoredPosition") SetAnchoredPosition(v.AsVector2());
  else if (name == "anchoredPosition.x") SetAnchoredPosition({v.x, anchoredPosition().y});
  else if (name == "anchoredPosition.y") SetAnchoredPosition({anchoredPosition().x, v.x});
  else if (name == "sizeDelta") SetSizeDelta(v.AsVector2());
  else if (name == "scale") transform().SetLocalScale(v.size >= 3 ? v.AsVector3() : Vector3(v.x, v.x, v.x));
  else if (name == "rotation") transform().SetLocalEulerAngles({0, 0, v.x});
  else return false;
  return true;
}

bool RectTransform::GetAnimatedProperty(std::string_view name, AnimatedValue& out) const {
  if (name == "anchoredPosition") out = AnimatedValue::Vec2(anchoredPosition());
  else if (name == "anchoredPosition.x") out = AnimatedValue::Float(anchoredPosition().x);
  else if (name == "anchoredPosition.y") out = AnimatedValue::Float(anchoredPosition().y);
  else if (name == "sizeDelta") out = AnimatedValue::Vec2(sizeDelta_);
  else if (name == "scale") out = AnimatedValue::Vec3(transform().localScale());
  else if (name == "rotation") out = AnimatedValue::Float(transform().localEulerAngles().z);
  else return false;
  return true;
}

namespace RectUtil {

bool ScreenPointToLocalPoint(const RectTransform& rt, Vector2 screenPoint, Vector2& localPoint) {
  Canvas* c = rt.canvas();
  Ray ray = c ? c->ScreenRay(screenPoint) : Ray{{screenPoint.x, screenPoint.y, -1.0f}, {0, 0, 1}};
  Matrix4 inv = glm::inverse(rt.transform().localToWorldMatrix());
  Vector3 o = Vector3(inv * Vector4(ray.origin, 1.0f));
  Vector3 d = Vector3(inv * Vector4(ray.direction, 0.0f));
  if (std::fabs(d.z) < 1e-8f) return false;
  float t = -o.z / d.z;
  Vector3 p = o + d * t;
  localPoint = {p.x, p.y};
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screenPoint) {
  Vector2 lp;
  return ScreenPointToLocalPoint(rt, screenPoint, lp) && rt.rect().Contains(lp);
}

Vector2 WorldToScreenPoint(const RectTransform& anyInCanvas, const Vector3& world) {
  Canvas* c = anyInCanvas.canvas();
  return c ? c->WorldToScreen(world) : Vector2(world.x, world.y);
}

Rect TransformBoundsTo(const RectTransform& space, const RectTransform& child) {
  Matrix4 m = glm::inverse(space.transform().localToWorldMatrix()) * child.transform().localToWorldMatrix();
  Vector2 mn(1e30f), mx(-1e30f);
  for (const Vector3& c : child.GetLocalCorners()) {
    Vector3 p = Vector3(m * Vector4(c, 1.0f));
    mn = glm::min(mn, Vector2(p));
    mx = glm::max(mx, Vector2(p));
  }
  return Rect::MinMax(mn, mx);
}

}  // namespace RectUtil
}  // namespace pw::ui
