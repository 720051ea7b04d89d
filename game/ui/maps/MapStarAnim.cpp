/*
 * Runs two timed coroutines, one for a won star and one for a badge, each a chain of phases
 * awaited one after another. Objects are held through pw::Ref and looked up again at each step,
 * because they may be destroyed while a routine is suspended. Star builds its helper images and
 * burst before the delay, so an empty star stands in place while the won one is still clear, and
 * removes the helpers at the end.
 */
#include "game/ui/maps/MapStarAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/maps/MapScreen.h"

namespace {
void Scale(pw::Component* c, float s) {
  if (c) c->transform().SetLocalScale({s, s, 1});
}
void Scale(pw::GameObject* o, float s) {
  if (o) o->transform().SetLocalScale({s, s, 1});
}
// A copy of an image (sprite, colour, size) under `parent` at the place of `at`, drawn first.
pw::ui::Image* CopyImage(const pw::ui::Image* from, pw::GameObject* parent, const pw::Transform& at, const char* name) {
  if (!from || !parent) return nullptr;
  pw::ui::Image* img = pw::ui::CreateImage(name, parent, from->sprite(), from->color(), from->rectTransform()->sizeDelta());
  img->raycastTarget = false;
  MapScreen::PlaceAt(img->gameObject(), at.position());
  // First sibling means drawn behind the others; of two copies under one parent, the later one
  // ends up at the back.
  img->transform().SetAsFirstSibling();
  return img;
}
}  // namespace

namespace MapStarAnim {

pw::Routine Star(pw::Ref<pw::ui::Image> star, float delay, pw::Ref<pw::GameObject> holder, pw::Ref<pw::ui::RectTransform> glow,
                 pw::Ref<MapScreen> screen, MapStarLook look, std::function<void()> done) {
  pw::Ref<pw::ui::Image> glowCopy, empty;
  pw::Ref<pw::GameObject> burst;
  if (pw::ui::Image* s = star.Get()) {
    Scale(s, 2.5f);
    if (look.on) s->SetSprite(look.on);
    // Alpha 0 hides the enlarged star through the delay; the first phase raises it.
    s->SetColor(pw::Color(1, 1, 1, 0));
    // Without a holder the copies go beside the star, under its own parent.
    pw::GameObject* under = holder ? holder.Get() : s->transform().parent()->gameObject();
    if (pw::ui::RectTransform* g = glow.Get())
      if (pw::ui::Image* gi = g->GetComponent<pw::ui::Image>()) {
        glowCopy = pw::Ref<pw::ui::Image>(CopyImage(gi, under, s->transform(), "StarGlow"));
        if (glowCopy) {
          Scale(glowCopy.Get(), 0.0f);
          glowCopy->gameObject()->SetActive(true);
        }
      }
    // Copied after the glow, so it lies behind it when both exist.
    empty = pw::Ref<pw::ui::Image>(CopyImage(s, under, s->transform(), "StarEmpty"));
    if (pw::ui::Image* e = empty.Get()) {
      Scale(e, 1.0f);
      if (look.off) e->SetSprite(look.off);
      // The copy took over the star's clear colour, so without this line the empty star would not
      // show.
      e->SetColor(pw::Color(1, 1, 1, look.offAlpha));
    }
    // The burst is placed now, but its Play calls wait until the star has settled.
    if (MapScreen* sc = screen.Get(); sc && sc->starsPrefab && sc->wavesParent)
      if (pw::GameObject* b = sc->starsPrefab(sc->wavesParent.Get())) {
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
        // At t 0 the scale is 2.5, at t 0.5 it is 1.7 and at t 1 it is 0.9, while the alpha equals
        // t.
        Scale(s, pw::Mathf::Lerp(2.5f, 0.9f, t));
        s->SetAlpha(t);
      }
    });
    co_await phase;
  }
  {
    pw::Routine phase = MapPhase(10.0f, [star](float t) { Scale(star.Get(), pw::Mathf::Lerp(0.8f, 1.0f, t)); });
    co_await phase;
  }
  if (pw::GameObject* b = burst.Get()) {
    for (pw::ParticleSystem* ps : b->GetComponentsInChildren<pw::ParticleSystem>(true)) ps->Play();
    // Started on the screen and not awaited, so the glow phases go on at once while the particles
    // are cleared up.
    if (MapScreen* sc = screen.Get()) sc->StartRoutine(sc->DestroyParticles(b, nullptr));
  }
  // Builds a phase callback for the glow, used once to swell and once to shrink. The turn is added
  // to the current angle, so it carries on across both phases: a frame of 0.1 s turns it by -5
  // degrees.
  auto turn = [glowCopy](float from, float to) {
    return [glowCopy, from, to](float t) {
      if (pw::ui::Image* g = glowCopy.Get()) {
        Scale(g, pw::Mathf::Lerp(from, to, t));
        g->transform().SetLocalEulerAngles(g->transform().localEulerAngles() + pw::Vector3(0, 0, -50.0f * pw::Time::deltaTime()));
      }
    };
  };
  {
    pw::Routine phase = MapPhase(4.0f, turn(0.0f, 1.5f));
    co_await phase;
  }
  {
    pw::Routine phase = MapPhase(4.0f, turn(1.5f, 0.0f));
    co_await phase;
  }
  if (glowCopy) pw::Destroy(glowCopy->gameObject());
  if (empty) pw::Destroy(empty->gameObject());
  // Reached even if the star has gone, since the steps above skip a null ref instead of leaving
  // the routine.
  if (done) done();
}

pw::Routine State(pw::Ref<pw::GameObject> obj, float delay, std::function<void()> done) {
  co_await pw::Seconds(delay);
  pw::Ref<pw::ui::CanvasGroup> group;
  if (pw::GameObject* o = obj.Get()) {
    pw::ui::CanvasGroup* g = o->GetComponent<pw::ui::CanvasGroup>();
    // The badge fades through a group, which covers its children too; one is added when the object
    // has none.
    if (!g) g = o->AddComponent<pw::ui::CanvasGroup>();
    g->alpha = 0.0f;
    group = pw::Ref<pw::ui::CanvasGroup>(g);
    Scale(o, 2.5f);
    // Shown only after alpha and scale are set, so it doesn't appear for a moment at full strength
    // and normal size.
    o->SetActive(true);
  }
  auto scale = [obj](float from, float to) {
    return [obj, from, to](float t) { Scale(obj.Get(), pw::Mathf::Lerp(from, to, t)); };
  };
  {
    pw::Routine phase = MapPhase(4.0f, [group, scale](float t) {
      if (group) group->alpha = t;
      scale(2.5f, 0.7f)(t);
    });
    co_await phase;
  }
  {
    // Each phase starts at the scale where the last one stopped (0.7, then 1.15), which keeps the
    // motion free of jumps.
    pw::Routine phase = MapPhase(10.0f, scale(0.7f, 1.15f));
    co_await phase;
  }
  {
    pw::Routine phase = MapPhase(10.0f, scale(1.15f, 1.0f));
    co_await phase;
  }
  // The group alpha goes back to none.
  if (group) group->alpha = 1.0f;
  if (done) done();
}

}  // namespace MapStarAnim
