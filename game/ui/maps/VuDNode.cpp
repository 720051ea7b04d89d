#include "game/ui/maps/VuDNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/progress/VuDProgressNode.h"
#include "game/ui/maps/LoCUI.h"

namespace {
void Show(const pw::Ref<pw::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Scale(pw::Component* c, float s) {
  if (c) c->transform().SetLocalScale({s, s, 1});
}
// A copy of an image (sprite, colour, size) under `parent` at the local position of `at`.
pw::ui::Image* CopyImage(const pw::ui::Image* from, pw::GameObject* parent, const pw::Transform& at, const char* name) {
  if (!from || !parent) return nullptr;
  pw::ui::Image* img = pw::ui::CreateImage(name, parent, from->sprite(), from->color(), from->rectTransform()->sizeDelta());
  img->raycastTarget = false;
  MapScreen::PlaceAt(img->gameObject(), at.position());
  img->transform().SetAsFirstSibling();
  return img;
}
}  // namespace

void VuDNode::Setup(LoCUI* screen, VuDProgressNode* item, bool forceLock) {
  VuDBaseNode::Setup(screen, item, forceLock);
  type = static_cast<int>(VuDNodeType::NormalMode);
  canRotate = false;
  pw::ui::Image* ic = icon.Get();
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
  pw::ui::Image* b = bg.Get();
  if (forceLock || !item || !item->Open()) {
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->SetSprite(lockIcon);
      ic->rectTransform()->SetSizeDelta({180, 180});
      ic->SetColor(pw::Color::FromBytes(255, 255, 255, 100));
      ic->transform().SetLocalPosition({0, 30, 0});
    }
    if (b) {
      b->SetSprite(inactiveBg);
      b->SetColor(pw::Color::FromBytes(255, 255, 255, 100));
    }
    Show(completed, false);
    Show(done, false);
    Show(repeatable, false);
  } else if (!item->Completed()) {
    if (ic) {
      ic->gameObject()->SetActive(true);
      ic->SetSprite(activeIcon);
      ic->rectTransform()->SetSizeDelta({220, 220});
      ic->SetColor(Core::CareerColor);
      ic->transform().SetLocalPosition({0, 20, 0});
    }
    if (b) {
      b->SetSprite(activeBg);
      b->SetColor(pw::Color::White());
    }
    Show(completed, false);
    Show(done, false);
    Show(repeatable, false);
    canRotate = true;
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
  } else {
    if (ic) ic->gameObject()->SetActive(false);
    if (b) {
      b->SetSprite(completedBg);
      b->SetColor(pw::Color::White());
    }
    Show(completed, true);
    SetupStars(item->NumStars());
    Show(done, item->NumStars() >= 3);
    Show(repeatable, item->NumStars() < 3);
  }
}

void VuDNode::SetupStars(int n) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (pw::ui::Image* s = stars[i].Get()) s->SetColor(pw::Color(1, 1, 1, static_cast<int>(i) < n ? 1.0f : 0.4f));
}

void VuDNode::Update() {
  if (!canRotate) return;
  rotateTimer -= pw::Time::deltaTime();
  pw::ui::Image* ic = icon.Get();
  if (rotateTimer <= 0.0f) {
    if (ic) ic->transform().SetLocalEulerAngles({0, 0, 0});
    rotateTimer = pw::Random::Float(3.0f, 6.0f);
    return;
  }
  if (ic) ic->transform().SetLocalEulerAngles({0, 0, pw::Mathf::SmoothStep(0.0f, 360.0f, pw::Mathf::Clamp01(rotateTimer))});
}

void VuDNode::SetupStarsAnimation(int oldStars, int newStars) {
  starsAnimTo = newStars;
  starsAnimFrom = oldStars;
  animCounter = newStars - oldStars + 1;
  Show(done, false);
  Show(repeatable, false);
  SetupStars(oldStars);
}

void VuDNode::StarsAnimation() {
  if (stars.empty() || starsAnimTo <= 0) return;
  starsAnimating = true;
  float d = StarDelayStep;
  for (size_t i = 0; i < stars.size(); ++i) {
    pw::ui::Image* s = stars[i].Get();
    const int k = static_cast<int>(i);
    if (k < starsAnimFrom) {
      if (s) s->SetColor(pw::Color(1, 1, 1, 1));
    } else if (k < starsAnimTo) {
      StartRoutine(StarAnim(s, d));
      d += StarDelayStep;
    } else if (s) {
      s->SetColor(pw::Color(1, 1, 1, 0.4f));
    }
  }
  StartRoutine(StateAnim(starsAnimTo >= 3 ? done.Get() : repeatable.Get(), d));
}

void VuDNode::CountDown() {
  if (--animCounter <= 0) starsAnimating = false;
}

pw::Routine VuDNode::StarAnim(pw::ui::Image* starImg, float delay) {
  pw::Ref<pw::ui::Image> star(starImg);
  pw::Ref<pw::ui::Image> glowCopy, dim;
  pw::Ref<pw::GameObject> burst;
  if (pw::ui::Image* s = star.Get()) {
    Scale(s, 2.5f);
    s->SetColor(pw::Color(1, 1, 1, 0));
    pw::GameObject* holder = completed ? completed.Get() : s->transform().parent()->gameObject();
    if (pw::ui::RectTransform* g = glow.Get())
      if (pw::ui::Image* gi = g->GetComponent<pw::ui::Image>()) {
        glowCopy = pw::Ref<pw::ui::Image>(CopyImage(gi, holder, s->transform(), "StarGlow"));
        Scale(glowCopy.Get(), 0.0f);
      }
    dim = pw::Ref<pw::ui::Image>(CopyImage(s, holder, s->transform(), "StarDim"));
    if (dim) {
      Scale(dim.Get(), 1.0f);
      dim->SetColor(pw::Color(1, 1, 1, 0.4f));
    }
    if (LoCUI* screen = Screen(); screen && screen->starsPrefab && screen->wavesParent)
      if (pw::GameObject* b = screen->starsPrefab(screen->wavesParent.Get())) {
        MapScreen::PlaceAt(b, s->transform().position());
        b->SetActive(true);
        burst = pw::Ref<pw::GameObject>(b);
      }
  }
  co_await pw::Seconds(delay);
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(4.0f, [star](float t) {
    if (pw::ui::Image* s = star.Get()) {
      Scale(s, pw::Mathf::Lerp(2.5f, 0.9f, t));
      s->SetColor(pw::Color(1, 1, 1, t));
    }
  });
    co_await phase;
  }
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(10.0f, [star](float t) { Scale(star.Get(), pw::Mathf::Lerp(0.8f, 1.0f, t)); });
    co_await phase;
  }
  if (pw::GameObject* b = burst.Get()) {
    for (pw::ParticleSystem* ps : b->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->Play();
    if (LoCUI* screen = Screen()) screen->StartRoutine(screen->DestroyParticles(b, nullptr));
  }
  auto turn = [glowCopy](float from, float to) {
    return [glowCopy, from, to](float t) {
      if (pw::ui::Image* g = glowCopy.Get()) {
        Scale(g, pw::Mathf::Lerp(from, to, t));
        g->transform().SetLocalEulerAngles(g->transform().localEulerAngles() + pw::Vector3(0, 0, -50.0f * pw::Time::deltaTime()));
      }
    };
  };
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(4.0f, turn(0.0f, 1.5f));
    co_await phase;
  }
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(4.0f, turn(1.5f, 0.0f));
    co_await phase;
  }
  if (glowCopy) pw::Destroy(glowCopy->gameObject());
  if (dim) pw::Destroy(dim->gameObject());
  CountDown();
}

pw::Routine VuDNode::StateAnim(pw::GameObject* target, float delay) {
  pw::Ref<pw::GameObject> obj(target);
  co_await pw::Seconds(delay);
  pw::Ref<pw::ui::CanvasGroup> group;
  if (pw::GameObject* o = obj.Get()) {
    pw::ui::CanvasGroup* g = o->GetComponent<pw::ui::CanvasGroup>();
    if (!g) g = o->AddComponent<pw::ui::CanvasGroup>();
    g->alpha = 0.0f;
    group = pw::Ref<pw::ui::CanvasGroup>(g);
    o->transform().SetLocalScale({2.5f, 2.5f, 1});
    o->SetActive(true);
  }
  auto scale = [obj](float from, float to) {
    return [obj, from, to](float t) {
      if (pw::GameObject* o = obj.Get()) {
        const float s = pw::Mathf::Lerp(from, to, t);
        o->transform().SetLocalScale({s, s, 1});
      }
    };
  };
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(4.0f, [obj, group, scale](float t) {
    if (group) group->alpha = t;
    scale(2.5f, 0.7f)(t);
  });
    co_await phase;
  }
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(10.0f, scale(0.7f, 1.15f));
    co_await phase;
  }
  {
    // Made before the wait: no temporary of the call lives across the suspension.
    pw::Routine phase = MapPhase(10.0f, scale(1.15f, 1.0f));
    co_await phase;
  }
  if (group) group->alpha = 1.0f;
  CountDown();
}
