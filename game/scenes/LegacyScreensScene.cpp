/*
 * Builds a developer scene that puts a grid of buttons over the real menu and opens one older
 * screen at a time. Build creates the menu, the windows and the list, and stores for each name an
 * Entry with the window and the functions that fill it and handle its back button. LegacyScreens
 * then moves between the list and the windows through Open, Back and Close, with `current` naming
 * the open one. Names() feeds both the buttons and the check of a requested name, and the request
 * waits in engine state until the menu has started.
 */
#include "game/scenes/LegacyScreensScene.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Trace.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/progress/SeasonSchedule.h"
#include "game/progress/SeasonScheduleGame.h"
#include "game/progress/TournamentProgress.h"
#include "game/progress/TournamentProgressMatch.h"
#include "game/scenes/MenuScenes.h"
#include "game/ui/base/PromptWindow.h"
#include "game/ui/maps/MapLayout.h"
#include "game/ui/screens/QuickMatchPrefabs.h"
#include "game/ui/screens/legacy/LegacyPrefabs.h"
#include "game/ui/screens/legacy/MatchPreview.h"
#include "game/ui/screens/legacy/PracticeMenu.h"
#include "game/ui/screens/legacy/PracticeSelect.h"
#include "game/ui/screens/legacy/QuickMatch.h"
#include "game/ui/screens/legacy/SelectTeamWindow.h"
#include "game/ui/screens/legacy/Trophies.h"
#include "game/ui/screens/legacy/Trophies2.h"
#include "game/ui/screens/legacy/UserProfile.h"
#include "game/ui/screens/legacy/UserProfileDetail.h"
#include "game/ui/shell/MainMenu.h"

namespace LegacyScreensScene {
namespace {
// Kept as state of the running engine, so Request can be called before the scene's component
// exists. An empty name opens nothing.
struct Requested {
  std::string name;
};
// The windows sit ten above the list, so an open screen covers it, and both are far above the
// menu's own canvases.
constexpr int ListOrder = 200, WindowOrder = 210;

// The next fixture of the running competition, as the season table or the tree would hand it
// over: home, away and the game type (1 season, 2 tournament); none: zeros.
struct Fixture {
  int home = 0, away = 0, type = 0;
};
// `type` 0: the season's when one runs, else the tournament's.
Fixture NextFixture(const MainMenu* hub, int type = 0) {
  if (!hub) return {};
  if (const auto& schedule = hub->GetSeasonSchedule(); type != 2 && schedule && hub->SelectedSeasonTeamID() > 0) {
    const int me = hub->SelectedSeasonTeamID();
    // Takes the first unplayed game in schedule order with the team on either side. For team 7, a
    // played 7-2 followed by an open 4-7 gives {4, 7, 1}: home and away stay as scheduled, so the
    // team is not always the home side.
    for (SeasonScheduleGame* g : schedule->AllGames())
      if (g && !g->WasPlayed() && (g->HomeTeamId() == me || g->AwayTeamId() == me)) return {g->HomeTeamId(), g->AwayTeamId(), 1};
  }
  if (const auto& t = hub->GetTournamentProgress(); type != 1 && t && hub->SelectedTournamentTeamID() > 0) {
    const int me = hub->SelectedTournamentTeamID();
    const int stage = t->GetStage(me, true);
    // A negative stage means there is no match to look up. A match also needs both team ids above
    // zero, so a pairing whose opponent is still open counts as no fixture.
    if (TournamentProgressMatch* m = stage >= 0 ? t->GetMatch(stage, me, true) : nullptr)
      if (m->HomeTeamId() > 0 && m->AwayTeamId() > 0) return {m->HomeTeamId(), m->AwayTeamId(), 2};
  }
  return {};
}
}  // namespace

// The list and the screens it opens. Back in a screen runs the screen's own back, then the list
// shows again.
class LegacyScreens : public pw::Component {
 public:
  // What Open and Back need to know about one screen. `fill` and `back` may be empty: then the
  // window is only shown, or closes on back without asking.
  struct Entry {
    pw::Ref<GameWindow> window;
    std::function<void()> fill;
    std::function<bool()> back;  // false: the screen stays (its back only closed a panel)
    bool fillFirst = false;      // the screen is set up before it shows (the trophy shelf)
  };

  void Start() override { StartRoutine(OpenRequested()); }

  // Polls once a frame until the hub exists and reports its start as done, because several fill
  // functions read MainMenu::Instance() for progress and teams.
  pw::Routine OpenRequested() {
    while (!MainMenu::Instance() || !MainMenu::Instance()->StartDone()) co_await pw::NextFrame();
    const std::string& name = pw::Engine::Current().State<Requested>().name;
    if (!name.empty()) Open(name);
  }

  // An unknown name or a window that is gone returns before anything changes, so the screen now
  // open stays. Otherwise the old screen closes without bringing the list back, since the new one
  // covers it at once.
  void Open(const std::string& name) {
    auto it = entries.find(name);
    if (it == entries.end() || !it->second.window) return;
    if (!current.empty()) Close(false);
    if (pw::ui::Canvas* c = list.Get()) c->SetEnabled(false);
    current = name;
    GameWindow* w = it->second.window.Get();
    if (it->second.fillFirst && it->second.fill) it->second.fill();
    w->Show();
    // Most screens are filled after Show, which may set the window's own state first; exactly one
    // of the two fill calls runs, depending on fillFirst.
    if (!it->second.fillFirst && it->second.fill) it->second.fill();
    pw::Trace::Write("legacy_screen", {{"name", name}, {"shown", true}});
  }

  // Called with the name the window was built with. A call from a window that is no longer the
  // current one is ignored, so a late click can't close its successor.
  void Back(const std::string& name) {
    auto it = entries.find(name);
    if (it == entries.end() || name != current) return;
    if (it->second.back && !it->second.back()) return;
    Close(true);
  }

  // Hides the open screen; with `showList` the list comes back.
  void Close(bool showList) {
    // With nothing open `current` is empty and matches no entry, so nothing is hidden or traced
    // and only the list is affected. The trace reads `current`, which is why it is cleared
    // afterwards.
    auto it = entries.find(current);
    if (it != entries.end())
      if (GameWindow* w = it->second.window.Get()) w->Hide();
    if (!current.empty()) pw::Trace::Write("legacy_screen", {{"name", current}, {"shown", false}});
    current.clear();
    if (showList)
      if (pw::ui::Canvas* c = list.Get()) c->SetEnabled(true);
  }

  std::map<std::string, Entry> entries;
  // Name of the open screen; empty while the list shows.
  std::string current;
  pw::Ref<pw::ui::Canvas> list;
};

namespace {
// The menu scene comes first, because the windows' fill functions work on its hub. The list comes
// last, because its buttons are coloured by which entries exist.
void Build() {
  BuildMenuScene();
  pw::GameObject* root = pw::GameObject::Create("LegacyScreens");
  auto* screens = root->AddComponent<LegacyScreens>();
  pw::Ref<LegacyScreens> self(screens);
  // Makes the back handler for one window: it calls Back with that window's name, and Back in turn
  // runs the entry's own back function. The name is copied into a string, and `self` is tested in
  // case the component is gone.
  auto back = [self](const char* name) {
    return [self, n = std::string(name)] {
      if (self) self->Back(n);
    };
  };
  auto& e = screens->entries;

  PracticeSelect* practice = LegacyPrefabs::BuildPracticeSelect(WindowOrder, back("practice-select"));
  pw::Ref<PracticeSelect> ps(practice);
  // The cells are filled only once the list's own preparation is done; before that the fill does
  // nothing.
  e["practice-select"] = {pw::Ref<GameWindow>(practice), [ps] {
                            if (ps && ps->PresetupDone()) ps->SetAllCells();
                          },
                          [ps] {
                            if (!ps) return true;
                            // Read before BackClicked, which may close the description and change
                            // the answer. With the panel open the result is false and the screen
                            // stays; the next back leaves it.
                            const bool panel = ps->DescriptionIsOpen();
                            ps->BackClicked();
                            return !panel;
                          }};
  PracticeMenu* categories = LegacyPrefabs::BuildPracticeMenu(WindowOrder, back("practice-menu"), [self, ps](int c) {
    if (!self || !ps) return;
    // An open category lists its levels on the practice list's carousel.
    self->Open("practice-select");
    // Must follow Open, whose fill sets the cells again. A tap on category 2 closes the category
    // screen, shows and fills the practice list, then scrolls it to category 2, first item.
    ps->SetScroll(c, 0);
  });
  pw::Ref<PracticeMenu> pm(categories);
  e["practice-menu"] = {pw::Ref<GameWindow>(categories), [pm] {
                          if (pm) pm->SetAll();
                        },
                        [pm] {
                          if (pm) pm->BackClicked();
                          return true;
                        }};
  MatchPreview* preview = LegacyPrefabs::BuildMatchPreview(WindowOrder, back("match-preview"));
  pw::Ref<MatchPreview> mp(preview);
  e["match-preview"] = {pw::Ref<GameWindow>(preview), [mp] {
                          if (!mp) return;
                          // No type is asked for, so a running season wins over a tournament; the
                          // type that comes back tells the preview which one it was.
                          Fixture f = NextFixture(MainMenu::Instance());
                          if (f.type == 0) f = {2, 1, 1};  // no competition running: two nations as a season game
                          mp->SetTeams(f.home, f.away, f.type);
                        },
                        [mp] {
                          if (mp) mp->BackClicked();
                          return true;
                        }};
  QuickMatch* quick = LegacyPrefabs::BuildQuickMatch(WindowOrder, back("quick-match"));
  pw::Ref<QuickMatch> qm(quick);
  // No fill function: Open only shows this window.
  e["quick-match"] = {pw::Ref<GameWindow>(quick), nullptr, [qm] {
                        if (qm) qm->BackClicked();
                        return true;
                      }};
  SelectTeamWindow* teams = LegacyPrefabs::BuildTeamWindow(WindowOrder, back("team-window"));
  pw::Ref<SelectTeamWindow> tw(teams);
  e["team-window"] = {pw::Ref<GameWindow>(teams), nullptr, [tw] {
                        if (tw) tw->BackClicked();
                        return true;
                      }};
  // Opened through the plain Show: the window's own Show(None) sets its context.
  for (bool cups : {false, true}) {
    // Two separate windows from one builder; the name goes into the back handler as well as the
    // map key, and the two must agree or Back would ignore the click.
    const char* name = cups ? "cabinet-3d" : "cabinet";
    Trophies* cabinet = LegacyPrefabs::BuildCabinet(WindowOrder, back(name), cups);
    pw::Ref<Trophies> tr(cabinet);
    e[name] = {pw::Ref<GameWindow>(cabinet), nullptr, [tr] {
                 if (tr) tr->BackClicked();
                 return true;
               }};
  }
  Trophies2* shelf = LegacyPrefabs::BuildTrophyShelf(WindowOrder, back("trophy-shelf"));
  pw::Ref<Trophies2> sh(shelf);
  e["trophy-shelf"] = {pw::Ref<GameWindow>(shelf),
                       [sh] {
                         // Runs before Show because of the final `true` in this entry. Without a
                         // hub the shelf is shown without being set up.
                         if (MainMenu* m = MainMenu::Instance(); sh && m) sh->Setup(m->CareerProgressHeld());
                       },
                       [sh] {
                         if (sh) sh->BackClicked();
                         return true;
                       },
                       true};

  for (bool season : {true, false}) {
    // The loop variable is captured by value, so each card keeps its own competition type after
    // the loop has ended.
    const char* name = season ? "profile-season" : "profile-tournament";
    UserProfile* card = LegacyPrefabs::BuildProfileCard(WindowOrder, back(name));
    pw::Ref<UserProfile> up(card);
    e[name] = {pw::Ref<GameWindow>(card),
               [up, season] {
                 if (up) up->Setup(season ? Core::TypeSeason : Core::TypeTournament);
               },
               [up] {
                 if (up) up->BackClicked();
                 return true;
               }};
  }

  // The squad page, as the competition's screen would hand it its next match.
  for (bool season : {true, false}) {
    const char* name = season ? "squad-season" : "squad-tournament";
    UserProfileDetail* page = LegacyPrefabs::BuildSquadPage(WindowOrder, back(name));
    pw::Ref<UserProfileDetail> sp(page);
    e[name] = {pw::Ref<GameWindow>(page),
               [sp, season] {
                 if (!sp) return;
                 // Asks for one competition only, so the season page never shows a tournament
                 // match. With no fixture both team ids are 0, while the type still says which
                 // page this is.
                 const Fixture f = NextFixture(MainMenu::Instance(), season ? 1 : 2);
                 sp->SetTeams(f.home, f.away, season ? 1 : 2);
               },
               [sp] {
                 if (!sp) return true;
                 // As on the practice list, the state is read before the back click: from the
                 // detailed view, back returns to the page, not to the list.
                 const bool detailed = sp->DetailedWindowOpen();
                 sp->BackClicked();
                 return !detailed;
               }};
  }

  // The list.
  using namespace pw::ui;
  Canvas* canvas = MapLayout::CreateCanvas("LegacyList", ListOrder);
  Image* bg = CreateImage("ListBackdrop", canvas->gameObject(), Sprites::White(), pw::Color(0.02f, 0.05f, 0.16f, 1.0f), {0, 0});
  bg->rectTransform()->Stretch();
  Text* title = QuickMatchPrefabs::Label("ListTitle", canvas->gameObject(), "LegacyScreens", 60, {0, 440}, {1200, 90});
  title->SetFontStyle(FontStyle::Bold);
  const auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    // Three columns 600 apart and rows 150 apart, filled left to right. Entry 4 lands in the
    // middle of the second row at (0, 130), and the twelfth, entry 11, at (600, -170).
    const float x = -600.0f + 600.0f * static_cast<float>(i % 3);
    const float y = 280.0f - 150.0f * static_cast<float>(i / 3);
    const std::string n = names[i];
    // A listed name with no entry gets a faint button, and Open ignores its click. count is used
    // because operator[] would add an empty entry.
    const bool built = e.count(n) > 0;
    Button* b = QuickMatchPrefabs::Action("Legacy_" + n, canvas->gameObject(), n, {x, y}, {540, 120}, [self, n] {
      if (self) self->Open(n);
    }, built ? pw::Color::FromBytes(0, 113, 188) : pw::Color(1, 1, 1, 0.1f));
    if (Text* t = QuickMatchPrefabs::ButtonLabel(b)) t->SetBestFit(true, 16, 40);
  }
  // Open and Close switch this canvas off and on.
  screens->list = pw::Ref<Canvas>(canvas);
}
}  // namespace

// A local static needs no engine, so the command line can check names before one exists. The order
// here is the order of the buttons; a new name also needs an entry in Build under exactly the same
// spelling.
const std::vector<std::string>& Names() {
  static const std::vector<std::string> names = {"practice-select", "practice-menu",  "match-preview",      "quick-match",
                                                 "team-window",     "cabinet",        "cabinet-3d",         "trophy-shelf",
                                                 "profile-season",  "profile-tournament", "squad-season", "squad-tournament"};
  return names;
}

// An exact, case-sensitive match; the empty string is not a name.
bool IsName(const std::string& name) { return std::find(Names().begin(), Names().end(), name) != Names().end(); }

// Needs a current engine. A later request replaces an earlier one, and one made after
// OpenRequested has read the name has no effect.
void Request(const std::string& name) { pw::Engine::Current().State<Requested>().name = name; }

// The builder ignores the scene it is given and works through Build alone.
void Register(pw::SceneSystem& scenes) {
  scenes.Register(BuildIndex, "LegacyScreens", [](pw::Scene&) { Build(); });
}

}  // namespace LegacyScreensScene
