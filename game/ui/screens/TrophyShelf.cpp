/*
 * Builds a window whose single model view shows a grid of cups standing in a hidden corner of the
 * world, one cup per row of the trophy table. Build creates the cups without mesh or material;
 * Setup dresses them from the career progress and counts the won ones, so it has to run before the
 * window shows anything useful. Show marks the won trophies as seen, working from the progress
 * that Setup kept. Cups and table rows are matched by position alone.
 */
#include "game/ui/screens/TrophyShelf.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModelView.h"
#include "game/content/Database.h"
#include "game/content/TrophyDatabase.h"
#include "game/progress/CareerProgress.h"
#include "game/progress/CareerProgressNode.h"
#include "game/services/Vud.h"
#include "game/ui/screens/OverlayArt.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/MenuDialogs.h"
#include "game/ui/shell/PlaceholderWindow.h"

namespace {
constexpr float Spacing = 1.6f, ShelfGap = 2.6f;

// A silhouette of a cup not won yet: the shape in a dark, dull grey.
std::shared_ptr<pw::Material> Unwon() {
  // Made once on first use and shared by every dark cup, so a change to it shows on all of them.
  static std::shared_ptr<pw::Material> m = [] {
    auto d = pw::Material::Create(pw::ShaderKind::Lit, pw::Color(0.16f, 0.18f, 0.24f, 1));
    d->SetFloat("_Shininess", 4.0f);
    return d;
  }();
  return m;
}
}  // namespace

TrophyShelf* TrophyShelf::Build(int sortingOrder) {
  using namespace pw::ui;
  Canvas* canvas = CreateCanvas("TrophyRoom", sortingOrder);
  auto* w = canvas->gameObject()->AddComponent<TrophyShelf>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  // The Back callback runs long after Build has returned, so it holds a Ref and tests it instead
  // of keeping the plain pointer.
  pw::Ref<TrophyShelf> self(w);
  PlaceholderWindow::Panel p = PlaceholderWindow::BuildPanel(canvas->gameObject(), [self] {
    if (self) self->BackClicked();
  });
  // The top bar already names the room: a second title in the panel would say it twice.
  p.title->gameObject()->SetActive(false);
  MenuDialogs::Localize(p.back, "button_back");
  w->countText = pw::Ref<Text>(p.notice);
  // A taller panel for two shelves; the notice line becomes the count under them.
  pw::GameObject* panel = p.title->gameObject()->transform().parent()->gameObject();
  Place(panel->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1000, 560});
  Place(p.notice->rectTransform(), {0.5f, 0}, {0.5f, 0}, {0, 108}, {700, 40});
  RectTransform* view = Place(CreateUiObject("Shelves", panel), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 25}, {920, 330});
  auto* modelView = view->gameObject()->AddComponent<UiModelView>();
  pw::GameObject* room = pw::GameObject::Create("TrophyShelves");
  // The cups are world objects, not children of the canvas; they stand far below the origin and
  // are seen through the model view.
  room->transform().SetPosition({0, -2000, 0});
  TrophyDatabase* trophies = Database::Trophies();
  int count = 0;
  if (trophies)
    for ([[maybe_unused]] const TrophyDefinition& row : trophies->AllTrophies()) ++count;
  // Rounds up: 9 cups give (9 + 7) / 8 = 2 shelves, 16 also give 2, and an empty table gives 0.
  const int shelves = (count + PerShelf - 1) / PerShelf;
  for (int i = 0; i < count; ++i) {
    pw::GameObject* cup = pw::GameObject::Create("Cup" + std::to_string(i + 1));
    cup->transform().SetParent(&room->transform(), false);
    const int shelf = i / PerShelf, slot = i % PerShelf;
    // Centres the grid on the room: slots 0 to 7 run from -5.6 to 5.6, and two shelves stand at
    // 1.1 and -1.5, the first row of the table on top.
    cup->transform().SetLocalPosition(
        {(slot - (PerShelf - 1) * 0.5f) * Spacing, ((shelves - 1) * 0.5f - shelf) * ShelfGap - 0.2f, 0});
    // The cup takes the model view's own layer, which has to match for that view to draw it.
    cup->SetLayer(modelView->layer);
    w->cups.push_back(pw::Ref<pw::MeshRenderer>(cup->AddComponent<pw::MeshRenderer>()));
  }
  modelView->target = pw::Ref<pw::GameObject>(room);
  modelView->cameraOffset = {0, 0.6f, -14.0f};
  modelView->fieldOfView = 26.0f;
  pw::GameObject* sun = pw::GameObject::Create("ShelfLight");
  sun->transform().SetRotation(pw::Quat::Euler(35, -25, 0));
  sun->AddComponent<pw::Light>()->intensity = 1.1f;
  canvas->SetEnabled(false);
  return w;
}

void TrophyShelf::Start() {
  MenuWindow::Start();
  if (MainMenu* hub = MainMenu::Instance()) hub->SetupTrophyRoom(this);
}

bool TrophyShelf::Won(const CareerProgress* progress, int careerId) {
  // Ids below 1 are treated as having no career node, so such a trophy is never won.
  if (!progress || careerId < 1) return false;
  std::shared_ptr<CareerProgressNode> node;
  return progress->GetProgressById(careerId, node) && node && node->Completed();
}

void TrophyShelf::Show() {
  MenuWindow::Show();
  // Every won cup has been seen now; the home screen's trophy mark follows.
  CareerProgress* progress = _progress.get();
  TrophyDatabase* trophies = Database::Trophies();
  // Before the first Setup there is no progress, and nothing is marked.
  if (!progress || !trophies) return;
  bool seen = false;
  // SetSeen stands left of the || on purpose: with `seen` first, the short circuit would skip the
  // remaining trophies after the first one newly marked.
  for (const TrophyDefinition& row : trophies->AllTrophies())
    if (Won(progress, row.CareerId())) seen = progress->SetSeen(row.CareerId()) || seen;
  if (MainMenu* hub = MainMenu::Instance(); hub && seen) hub->SetTrophyMark(true);
}

void TrophyShelf::Setup(std::shared_ptr<CareerProgress> progress) {
  _progress = progress;
  TrophyDatabase* trophies = Database::Trophies();
  _won = 0;
  // Sized by the cups, not by the table, so CupWon answers false for a cup that has no row.
  _cupWon.assign(cups.size(), false);
  size_t i = 0;
  if (trophies)
    for (const TrophyDefinition& row : trophies->AllTrophies()) {
      // The cups were counted in Build; rows beyond that number have no cup and are not counted as
      // won either.
      if (i >= cups.size()) break;
      const bool won = Won(progress.get(), row.CareerId());
      _cupWon[i] = won;
      _won += won ? 1 : 0;
      if (pw::MeshRenderer* r = cups[i].Get()) {
        r->mesh = OverlayArt::TrophyMesh(row.Mesh());
        r->SetMaterial(won ? OverlayArt::TrophyMaterial(row.Material()) : Unwon());
      }
      ++i;
    }
  if (pw::ui::Text* t = countText.Get())
    t->SetText(std::to_string(_won) + " / " + std::to_string(cups.size()));
}
