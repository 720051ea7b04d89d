/*
 * Stands in for the screens around the main menu and writes the requests they receive as short
 * strings into one shared list, which tests compare with what they expect. SectionsMenu ties it
 * together: it empties the list, registers a scene for each mode that builds a ModeDouble when
 * loaded, and boots the menu with the picker, cards and overlays already assigned. Load then sends
 * a mode through the menu's own loading routine and hands back the double. Public flags such as
 * detail, block and divisionUp let a test choose what a double answers.
 */
#pragma once
// Doubles of the screens the menu's sections hand work to: a mode screen answering every mode
// contract, the team picker, the mode cards and the overlays; each records what it was asked.
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/ui/shell/MainMenu.h"
#include "MenuFixture.h"

namespace menutest {

// One list for the whole test program, since the static of an inline function is shared by the
// sources that include it. It outlives a test, so entries stay until the next SectionsMenu clears
// them.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class ModeDouble : public GameMode,
                   public IQuickMatchScreen,
                   public IMapScreen,
                   public ISeasonScreen,
                   public ITournamentScreen,
                   public ICareerScreen,
                   public ICopaScreen,
                   public IVuDScreen {
 public:
  explicit ModeDouble(GameModeType t) : GameMode(t) {}
  bool preview = false, detail = false;
  void SetupQuickMatch() override { Calls().push_back("setup_quick_match"); }
  // Logs for example "preview 3-7 Final 2" for home 3, away 7, title Final and stadium 2. The
  // preview flag stays set until a test resets it.
  void SetupMatchPreview(GameType, int home, int away, const std::string& title, int stadium) override {
    preview = true;
    Calls().push_back("preview " + std::to_string(home) + "-" + std::to_string(away) + " " + title + " " +
                      std::to_string(stadium));
  }
  bool IsPreview() const override { return preview; }
  // Logs before hiding, so the entry precedes anything that Hide itself may log.
  void HideWithoutReset() override {
    Calls().push_back(std::string("hide_keep ") + GameModeTypeName(type));
    Hide();
  }
  void ShowWithoutReset() override {
    Calls().push_back(std::string("show_keep ") + GameModeTypeName(type));
    Show();
  }
  void SetBlockAnimation(bool) override {}
  // A missing progress or schedule adds " empty", as in "setup season 5 empty", so a test can tell
  // that the mode was opened without its data.
  void Setup(int club, std::shared_ptr<SeasonProgress> p, std::shared_ptr<SeasonSchedule> s) override {
    Calls().push_back("setup season " + std::to_string(club) + (p && s ? "" : " empty"));
  }
  void Setup(std::shared_ptr<TournamentProgress> p, int nation) override {
    Calls().push_back("setup tournament " + std::to_string(nation) + (p ? "" : " empty"));
  }
  // This setup and the two below leave no entry, so Calls() cannot show that they ran.
  void Setup(std::shared_ptr<CareerProgress>, bool) override {}
  void Setup(std::shared_ptr<CopaProgress>) override {}
  void Setup(std::shared_ptr<VuDProgress>) override {}
  bool BlockAnimation() const override { return false; }
  bool DelayReward() const override { return false; }
  // Records the visibility at the moment of the call, which shows whether the update came before
  // or after the mode was shown.
  void UpdateSelectedTeam() override {
    Calls().push_back(std::string("update_team ") + GameModeTypeName(type) + (IsHidden() ? " hidden" : " shown"));
  }
  void Clear() override { Calls().push_back(std::string("clear ") + GameModeTypeName(type)); }
  bool IsDetailView() const override { return detail; }
  void ExpandTableCloseClicked() override { Calls().push_back("detail_close"); }

  static ModeDouble* Build(GameModeType t) {
    pw::ui::Canvas* c = pw::ui::CreateCanvas(std::string("Double_") + GameModeTypeName(t), 30);
    auto* m = c->gameObject()->AddComponent<ModeDouble>(t);
    m->mainCanvas = pw::Ref<pw::ui::Canvas>(c);
    // Runs after mainCanvas is assigned, so the window has its canvas when it is hidden. Without a
    // menu the mode stays shown.
    if (MainMenu::Instance()) m->Hide();
    return m;
  }
};

class PickerDouble : public MenuWindow, public ITeamSelection {
 public:
  void SetupTeamSelect(SelectTeamContext context, TeamTypeFlag filter, TeamType type) override {
    // The context and filter are logged as their enum numbers, so reordering those enums changes
    // the expected strings. Any type other than Nation reads as clubs.
    Calls().push_back("pick " + std::to_string(static_cast<int>(context)) + " " + std::to_string(static_cast<int>(filter)) +
                      (type == TeamType::Nation ? " nations" : " clubs"));
  }
  void SetupModeInfo(int code) override { Calls().push_back("overview " + std::to_string(code)); }
};

class CardsDouble : public MenuWindow, public IModesWindow {
 public:
  bool block = false;
  void Init() override {}
  void Setup() override {}
  bool BlockInput() const override { return block; }
};

class DivisionOverlays : public OverlaysDouble {
 public:
  bool divisionUp = false;
  bool DivisionUpVisible() const override { return divisionUp; }
  // Dismissing clears the flag, so the overlay stays gone until the test raises it again.
  void HideDivisionUp() override { divisionUp = false; }
};

template <class W>
W* Window(const char* name) {
  pw::ui::Canvas* c = pw::ui::CreateCanvas(name, 40);
  auto* w = c->gameObject()->AddComponent<W>();
  w->mainCanvas = pw::Ref<pw::ui::Canvas>(c);
  // The window starts out with its canvas off, as nothing has opened it yet.
  c->SetEnabled(false);
  return w;
}

// The menu with doubles for every mode screen, the team picker and the mode cards.
struct SectionsMenu {
  // Declared first and so destroyed last, after the references below.
  MenuFixture f;
  MainMenu* menu = nullptr;
  pw::Ref<PickerDouble> picker;
  pw::Ref<CardsDouble> cards;
  pw::Ref<DivisionOverlays> overlays;

  // The seed runs after the list is cleared and before the menu boots, so the menu starts with
  // whatever the seed has stored.
  explicit SectionsMenu(std::function<void()> seed = nullptr) {
    Calls().clear();
    if (seed) seed();
    // The scenes have to be registered before a mode is loaded. The lambda copies type under its
    // own name because C++17 does not let a lambda capture a structured binding directly.
    for (auto [index, type] : {std::pair{Core::SubSceneQuickMatch, GameModeType::QuickMatch},
                               std::pair{Core::SubSceneCareerCopa, GameModeType::Zeri},
                               std::pair{Core::SubSceneCareerBasics, GameModeType::Career_Basics},
                               std::pair{Core::SubSceneCareerVuD, GameModeType::VUD},
                               std::pair{Core::SubSceneCareerDailyChallenge, GameModeType::DailyChallenges},
                               std::pair{Core::SubSceneSeason, GameModeType::Season},
                               std::pair{Core::SubSceneTournament, GameModeType::Tournament}})
      f.te->scenes().Register(index, "Double", [type = type](pw::Scene&) { ModeDouble::Build(type); });
    menu = f.Boot(20, std::nullopt, [this](MainMenu* m) {
      // The double is held twice: here by its own type for the test, and in the menu as a plain
      // MenuWindow.
      picker = pw::Ref<PickerDouble>(Window<PickerDouble>("Picker"));
      m->selectTeamWindow = pw::Ref<MenuWindow>(picker.Get());
      cards = pw::Ref<CardsDouble>(Window<CardsDouble>("Cards"));
      m->gamemodesWindow = pw::Ref<MenuWindow>(cards.Get());
      auto* o = m->gameObject()->AddComponent<DivisionOverlays>();
      o->show = false;
      overlays = pw::Ref<DivisionOverlays>(o);
      m->overlays = pw::Ref<pw::Component>(o);
    });
  }
  // Runs six frames for the loading routine to finish. The result is null if the menu has no mode
  // of that type by then, so check it before use.
  ModeDouble* Load(GameModeType t) {
    menu->StartRoutine(menu->CheckGameModeLoad(t, false));
    f.te.Frames(6);
    return dynamic_cast<ModeDouble*>(menu->GetBaseModeByType(t));
  }
  std::vector<std::string> BackActions() { return f.Field("menu_back", "action"); }
};

}  // namespace menutest
