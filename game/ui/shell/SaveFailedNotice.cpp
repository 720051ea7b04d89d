/*
 * Shows a red strip for a few seconds after a failed save and hides it again. Build makes the
 * strip on its own canvas, hidden, and Update polls the failure count, moving a single hide time
 * that decides when the canvas goes off.
 */
#include "game/ui/shell/SaveFailedNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/storage/SaveFailures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/shell/MenuDialogs.h"

SaveFailedNotice* SaveFailedNotice::Build(int sortingOrder) {
  using namespace pw::ui;
  Canvas* c = CreateCanvas("SaveFailedNotice", sortingOrder);
  auto* notice = c->gameObject()->AddComponent<SaveFailedNotice>();
  notice->canvas = pw::Ref<Canvas>(c);
  // A strip along the top edge, below the top bar's buttons; it never takes a tap.
  Image* strip = CreateImage("Strip", c->gameObject(), Sprites::Get("RoundedRect"), pw::Color(0.55f, 0.08f, 0.1f, 0.92f), {0, 0});
  strip->SetType(Image::Type::Sliced);
  strip->raycastTarget = false;
  Place(strip->rectTransform(), {0.5f, 1}, {0.5f, 1}, {0, -96}, {760, 56});
  Text* t = CreateText("Line", strip->gameObject(), "", 26, pw::Color(1, 1, 1, 1), {730, 50});
  t->raycastTarget = false;
  MenuDialogs::Localize(t, "menu_save_failed");
  notice->text = pw::Ref<Text>(t);
  c->SetEnabled(false);
  return notice;
}

// Visibility is read from the canvas itself, so there is no separate flag to keep in step.
bool SaveFailedNotice::Showing() const { return canvas && canvas->enabled(); }

void SaveFailedNotice::Update() {
  const float now = pw::Time::unscaledTime();
  if (pw::SaveFailures::Take() > 0) {
    // Traced only when the strip appears, not for failures that come while it is up.
    if (!Showing()) pw::Trace::Write("menu_save_failed", {});
    // Each new failure restarts the full time: one at 10 s sets 15, another at 13 s moves it to
    // 18.
    _hideAt = now + ShowSeconds;
    if (pw::ui::Canvas* c = canvas.Get()) c->SetEnabled(true);
  } else if (_hideAt >= 0 && now >= _hideAt) {
    // Minus one means nothing is due, so the canvas is switched off once and not on every later
    // frame.
    _hideAt = -1;
    if (pw::ui::Canvas* c = canvas.Get()) c->SetEnabled(false);
  }
}
