/*
 * Turns an item's state and a normalised carousel position into the look of one cell.
 * UpdateContent and SetCell are two ways to fill it: the first swaps sprites and marks, the second
 * also tints the parts and tells rewards from levels. UpdatePosition places, scales and fades the
 * cell and reports it through the shared context while it is near the centre. Taps leave by the
 * same context, so the cell knows nothing of its window.
 */
#include "game/ui/screens/legacy/SelectTeamScrollCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

void SelectTeamScrollCell::Awake() {
  _t = pw::Ref<pw::ui::RectTransform>(gameObject()->GetComponent<pw::ui::RectTransform>());
  // With the defaults, 274 * 7 * 0.5 gives 959, half the width of the row, and 0.5 / 7 gives about
  // 0.071, half a cell as a fraction of it. A count of 0 gives a zero fraction, so the focus test
  // below cannot pass.
  totalSirkaHalf = singleSirka * static_cast<float>(pocetPrvkovNaSirku) * 0.5f;
  singleFrac = pocetPrvkovNaSirku > 0 ? 0.5f / static_cast<float>(pocetPrvkovNaSirku) : 0.0f;
}

void SelectTeamScrollCell::UpdatePosition(float p) {
  if (pw::ui::RectTransform* t = _t.Get()) {
    // Position 0 puts the cell at -959, 0.5 at the centre and 1 at +959; y is kept.
    t->SetAnchoredPosition({pw::Mathf::Lerp(-totalSirkaHalf, totalSirkaHalf, p), t->anchoredPosition().y});
    const float s = scaleCurve.Evaluate(p);
    transform().SetLocalScale({s, s, 1});
  }
  if (pw::ui::Image* l = logo.Get()) l->SetAlpha(transparencyCurve.Evaluate(p));
  // With seven cells the band runs from about 0.429 to 0.571, one cell wide. The callback repeats
  // on each update inside it, so the receiver must cope with the same cell again.
  if (context && context->OnSwitchedFocusCell && p > 0.5f - singleFrac && p < 0.5f + singleFrac)
    context->OnSwitchedFocusCell(&transform());
}

void SelectTeamScrollCell::UpdateContent(const ScrollViewCellData& item) {
  if (item.sprite)
    if (pw::ui::Image* l = logo.Get()) l->SetSprite(item.sprite);
  pw::GameObject* lockMark = locked.Get();
  pw::GameObject* doneMark = done.Get();
  if (!lockMark || !doneMark) return;
  if (pw::ui::Text* t = title.Get()) t->SetText(pw::ui::Utf8::ToUpper(item.title));
  // State 0 is locked and 2 is done; another value, such as 1, shows neither mark.
  if (item.state != 0) {
    lockMark->SetActive(false);
    doneMark->SetActive(item.state == 2);
  } else {
    doneMark->SetActive(false);
    lockMark->SetActive(true);
    if (lockSprite)
      if (pw::ui::Image* b = bg.Get()) b->SetSprite(lockSprite);
  }
}

void SelectTeamScrollCell::SetCell(const ScrollViewCellData& item, bool reward) {
  // Set before the closing SetSelected call, which picks the title colour by it.
  rewardCell = reward;
  if (reward && item.sprite)
    if (pw::ui::Image* l = logo.Get()) l->SetSprite(item.sprite);
  pw::GameObject* lockMark = locked.Get();
  pw::GameObject* doneMark = done.Get();
  if (lockMark && doneMark) {
    if (pw::ui::Text* t = title.Get()) t->SetText(pw::ui::Utf8::ToUpper(item.title));
    pw::ui::Image* b = bg.Get();
    pw::ui::Image* l = logo.Get();
    pw::ui::Image* ln = line.Get();
    // White leaves a reward sprite in its own colours, while a level icon is tinted.
    const pw::Color open = reward ? pw::Color::White() : logoColor;
    if (item.state == 0) {
      if (b && !reward) b->SetColor(pw::Color::White());
      if (l) l->SetColor(LockedLogo);
      if (ln) ln->SetColor(lineColor);
      lockMark->SetActive(true);
      doneMark->SetActive(false);
    } else {
      if (b && !reward) b->SetColor(logoColor);
      if (l) l->SetColor(open);
      if (ln) ln->SetColor(item.state == 2 ? logoColor : lineColor);
      lockMark->SetActive(false);
      doneMark->SetActive(item.state == 2);
    }
  }
  // Reapplies the current selection, since the title colour depends on the cell's kind as well.
  SetSelected(selected);
}

void SelectTeamScrollCell::SetSelected(bool s) {
  selected = s;
  if (pw::ui::Image* o = titleObject.Get()) o->SetColor(s ? pw::Color(0, 0, 0, 1) : pw::Color(0, 0, 0, 0.3f));
  if (pw::ui::Text* t = title.Get()) {
    pw::Color c = rewardCell ? pw::Color::White() : logoColor;
    if (!s) c = rewardCell ? pw::Color(1, 1, 1, 0.3f) : pw::Color(logoColor.r, logoColor.g, logoColor.b, logoColor.a * 0.3f);
    t->SetColor(c);
  }
}

void SelectTeamScrollCell::PlayUnlockPS() {
  if (pw::ParticleSystem* p = psUnlock.Get()) p->Play();
}
void SelectTeamScrollCell::PlayDonePS() {
  if (pw::ParticleSystem* p = psDone.Get()) p->Play();
}

void SelectTeamScrollCell::OnPressedCell() {
  if (context && context->OnPressedCell) context->OnPressedCell(&transform());
}
