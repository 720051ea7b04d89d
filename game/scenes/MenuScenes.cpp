// The menu scene (build index 1), the loading background (3) and the mode sub-scenes (14 to 20).
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Core.h"
#include "game/devtools/DevTools.h"
#include "game/devtools/LevelsDebugUI.h"
#include "game/players/PlayerNameRender.h"
#include "game/progress/Leveling.h"
#include "game/scenes/GameApp.h"
#include "game/scenes/MenuScenes.h"
#include "game/services/AudioManager.h"
#include "game/services/AudioMusic.h"
#include "game/ui/shell/SaveFailedNotice.h"
#include "game/ui/shell/LoadingAnim.h"
#include "game/ui/shell/MainMenu.h"
#include "game/ui/shell/ConfirmWindow.h"
#include "game/ui/shell/Help.h"
#include "game/ui/shell/HelpWindow.h"
#include "game/ui/shell/MainMenuButtonsWindow.h"
#include "game/ui/shell/MenuLayouts.h"
#include "game/ui/shell/PlaceholderMode.h"
#include "game/ui/maps/Career.h"
#include "game/ui/shell/PlaceholderWindow.h"
#include "game/ui/shell/Settings.h"
#include "game/ui/shell/TopLeftMenu.h"
#include "game/ui/modes/ModesPrefabs.h"
#include "game/ui/modes/ModesUI.h"
#include "game/ui/screens/AchievementPrefabs.h"
#include "game/ui/screens/AchievementUI.h"
#include "game/ui/screens/CupFinished.h"
#include "game/ui/screens/OverlayPrefabs.h"
#include "game/ui/screens/TeamCustomization.h"
#include "game/ui/screens/TeamCustomizationPrefabs.h"
#include "game/ui/screens/TeamSelection.h"
#include "game/ui/screens/TeamSelectionPrefabs.h"

// Has to stand at global scope: declared inside the unnamed namespace below, it would name a
// separate function local to this file and the link would fail.
LevelsDebugUI* BuildLevelsDebugMap();

namespace {
using namespace pw::ui;

// Canvas sorting orders, background up to the spinner.
constexpr int BackgroundOrder = 0, HomeOrder = 10, TopBarOrder = 20, WindowsOrder = 40, PopupOrder = 300,
              SmallSpinnerOrder = 480, SpinnerOrder = 500, NoticeOrder = 520;

// Navy gradient with faint pitch lines.
Image* BuildBackdrop(pw::GameObject* root) {
  // The base image fills the canvas: anchors at two opposite corners with a zero size delta give
  // it its parent's size. It is returned so that the hub can hold it as bgImage.
  Image* bg = CreateImage("bgImage", root, Sprites::White(), pw::Color::FromBytes(8, 18, 52), {0, 0});
  bg->rectTransform()->SetAnchors({0, 0}, {1, 1});
  bg->rectTransform()->SetSizeDelta({0, 0});
  Image* glow = CreateImage("Gradient", root, Sprites::Get("GradientVertical"), pw::Color::FromBytes(30, 70, 150, 200), {0, 0});
  // The lower anchor at 0.35 leaves the bottom 35 percent of the screen without the glow.
  glow->rectTransform()->SetAnchors({0, 0.35f}, {1, 1});
  glow->rectTransform()->SetSizeDelta({0, 0});
  const pw::Color line(1, 1, 1, 0.07f);
  // Positions are offsets from the middle of the canvas, since Place gets {0.5, 0.5} twice, and
  // sizes are full lengths rather than half extents.
  auto rect = [&](const char* name, pw::Vector2 pos, pw::Vector2 size) {
    Image* i = CreateImage(name, root, Sprites::White(), line, size);
    Place(i->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  };
  // The numbers depend on each other. Goal lines at x = ±590 are 664 long, which is the 660
  // between the touchlines at ±330 plus one line thickness of 4, so the corners close. A box side
  // is 180 long and centred at ±500, so it runs from the box front at 410 to the goal line at 590.
  // Moving one line means moving its neighbours.
  rect("HalfwayLine", {0, 0}, {4, 720});
  rect("Touchline", {0, 330}, {1180, 4});
  rect("Touchline2", {0, -330}, {1180, 4});
  rect("GoalLine", {-590, 0}, {4, 664});
  rect("GoalLine2", {590, 0}, {4, 664});
  rect("BoxFront", {-410, 0}, {4, 360});
  rect("BoxFront2", {410, 0}, {4, 360});
  rect("BoxSide", {-500, 180}, {180, 4});
  rect("BoxSide2", {-500, -180}, {180, 4});
  rect("BoxSide3", {500, 180}, {180, 4});
  rect("BoxSide4", {500, -180}, {180, 4});
  Image* circle = CreateImage("CentreCircle", root, Sprites::Get("Ring"), line, {220, 220});
  Place(circle->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 220});
  return bg;
}

// An empty window of the menu, filled by the screens that own it.
template <class W>
W* BuildWindow(const std::string& name, int order, bool hidden) {
  Canvas* canvas = CreateCanvas(name, order);
  auto* w = canvas->gameObject()->AddComponent<W>();
  w->mainCanvas = pw::Ref<Canvas>(canvas);
  if (hidden) canvas->SetEnabled(false);
  return w;
}

// Builds the whole menu in one pass: camera and backdrop, then the hub object, then the windows,
// whose references are stored in the hub's fields as they are made. The hub comes before the
// windows because several builders take it as an argument.
void BuildMenuObjects() {
  auto* camGo = pw::GameObject::Create("Main Camera");
  camGo->SetTag("MainCamera");
  camGo->AddComponent<pw::Camera>()->backgroundColor = pw::Color::FromBytes(8, 18, 52);

  Canvas* bgCanvas = CreateCanvas("Background", BackgroundOrder);
  Image* bgImage = BuildBackdrop(bgCanvas->gameObject());

  pw::GameObject* root = pw::GameObject::Create("MainMenu");
  root->AddComponent<Leveling>();
  // The audio manager hangs under the hub object, so it lives and dies with it. Its AudioSource is
  // already there when AudioManager is added, and the sound table is filled in straight
  // afterwards.
  auto* audioGo = pw::GameObject::Create("AudioManager", &root->transform());
  audioGo->AddComponent<pw::AudioSource>();
  audioGo->AddComponent<AudioManager>()->sounds = AudioManager::LoadTable();

  // The home screen, mode strip, settings, help and cup window below are all built with this
  // pointer, so it has to exist before them.
  auto* menu = root->AddComponent<MainMenu>();
  menu->bgImage = pw::Ref<Image>(bgImage);
  menu->playerNameRender = pw::Ref<PlayerNameRender>(root->AddComponent<PlayerNameRender>());
  // The slot order is fixed: the sections rely on slots 1 and 4 to 6.
  for (GameModeType t : {GameModeType::Career_Basics, GameModeType::DailyChallenges, GameModeType::VUD, GameModeType::Zeri,
                         GameModeType::Season, GameModeType::Tournament, GameModeType::QuickMatch, GameModeType::Debug})
    menu->gameModes.emplace_back(t);

  // The flash behind a pressed home tile, tinted by the tile's colour.
  Image* flash = CreateImage("BgEffect", bgCanvas->gameObject(), Sprites::Get("GradientVertical"), pw::Color(1, 1, 1, 0.35f), {0, 0});
  flash->rectTransform()->SetAnchors({0, 0}, {1, 1});
  flash->rectTransform()->SetSizeDelta({0, 0});
  // The flash covers the full canvas, so it must not take clicks meant for what lies under it.
  flash->raycastTarget = false;
  // Starts inactive; the hub reaches it through bgEffectImage.
  flash->gameObject()->SetActive(false);
  menu->bgEffectImage = pw::Ref<Image>(flash);

  // The home window is kept twice, as a window and as its bare canvas. The top bar, settings and
  // help are stored in the same paired way, so replacing one of these windows means updating both
  // fields.
  MainMenuButtonsWindow* home = MenuLayouts::BuildHome(menu, HomeOrder);
  menu->mainButtonsWindow = pw::Ref<MenuWindow>(home);
  menu->mainMenuButtons = home->mainCanvas;
  TopLeftMenu* topBar = TopLeftMenu::Build(TopBarOrder);
  menu->topLeftMenu = pw::Ref<MenuWindow>(topBar);
  menu->topLeftMenuCanvas = topBar->mainCanvas;
  ModesUI* strip = ModesPrefabs::BuildModesUI(menu, WindowsOrder);
  menu->gamemodesWindow = pw::Ref<MenuWindow>(strip);
  // The map is built just when the "levels" tool is on. Otherwise the Debug slot stays in
  // gameModes with no mode assigned here, and the strip gets no card for it.
  if (DevTools::Enabled("levels")) {
    // The Debug slot's reference is the map's only link to the hub; its card comes after the six.
    LevelsDebugUI* map = BuildLevelsDebugMap();
    map->mainMenu = pw::Ref<MainMenu>(menu);
    // The slot is found by its type instead of a fixed index. With the list above, Debug sits at
    // index 7, so AddCard receives 8.
    for (size_t i = 0; i < menu->gameModes.size(); ++i)
      if (menu->gameModes[i].Type() == GameModeType::Debug) {
        menu->gameModes[i].mode = pw::Ref<GameMode>(map);
        // The explicit return type turns the component into its CareerMode base, so the lambda has
        // the signature written here and not one returning the derived type.
        ModesPrefabs::AddCard(strip, menu, GameModeType::Debug, static_cast<int>(i) + 1, "daily", LevelsDebugUI::Header,
                              [](pw::GameObject* go) -> CareerMode* { return go->AddComponent<LevelsDebugCareerMode>(); });
      }
  }
  menu->selectTeamWindow = pw::Ref<MenuWindow>(TeamSelectionPrefabs::BuildTeamSelection(WindowsOrder));
  // Settings and help sit at 45: over the other windows at 40, and still under the popups at 300.
  Settings* settings = MenuLayouts::BuildSettings(menu, WindowsOrder + 5);
  menu->settingsWindow = pw::Ref<MenuWindow>(settings);
  menu->settingsMenu = settings->mainCanvas;
  Help* help = MenuLayouts::BuildHelp(menu, WindowsOrder + 5);
  menu->helpWindow = pw::Ref<MenuWindow>(help);
  menu->helpMenu = help->mainCanvas;
  AchievementUI* achievementUI = AchievementPrefabs::BuildAchievementUI(WindowsOrder);
  achievementUI->mainMenu = pw::Ref<MainMenu>(menu);
  menu->achievementsWindow = pw::Ref<MenuWindow>(achievementUI);
  menu->teamCustomizationWindow = pw::Ref<MenuWindow>(TeamCustomizationPrefabs::BuildTeamCustomization(WindowsOrder));
  menu->cupFinishedWindow = pw::Ref<GameWindow>(OverlayPrefabs::BuildCupFinished(menu));
  // The builder itself is stored, not its result, so no achievement popup is made while the menu
  // is built.
  menu->achievementsPopup = OverlayPrefabs::BuildAchievementPopup;
  // The confirm and help popups share one sorting order, 300, above the menu's windows and below
  // both spinners.
  menu->confirmWindow = pw::Ref<ConfirmWindow>(ConfirmWindow::Instantiate(PopupOrder));
  menu->helpPopupWindow = pw::Ref<HelpWindow>(HelpWindow::Instantiate(PopupOrder));

  // The large spinner has its own canvas at 500, so it covers the popups too. The canvas object is
  // switched off here, and the hub keeps a reference to the animation on it.
  Canvas* spinnerCanvas = CreateCanvas("LoadingSpinner", SpinnerOrder);
  LoadingAnim* spinner = BuildLoadingAnim(spinnerCanvas->gameObject(), 48.0f, true);
  spinnerCanvas->gameObject()->SetActive(false);
  menu->loadingAnim = pw::Ref<LoadingAnimBase>(spinner);
  // The smaller spinner for loading a mode lies at 480, over the windows and popups but under the
  // large one.
  Canvas* smallCanvas = CreateCanvas("ModeLoadingSpinner", SmallSpinnerOrder);
  LoadingAnim* small = BuildLoadingAnim(smallCanvas->gameObject(), 22.0f, false);
  smallCanvas->gameObject()->SetActive(false);
  menu->gameModeLoadingAnim = pw::Ref<LoadingAnimBase>(small);
  // Above every window: a failed save must be seen whatever screen is open.
  SaveFailedNotice::Build(NoticeOrder);
}

// Uses the same order as the menu's large spinner, so this background covers popups while the save
// notice at 520 stays above it. Unlike the menu's spinner canvases, this one is left active.
void BuildMainBg(pw::Scene&) {
  Canvas* canvas = CreateCanvas("LoadingBackground", SpinnerOrder);
  // The spinner hands itself to the game controller that loaded this scene.
  BuildLoadingAnim(canvas->gameObject(), 48.0f, true);
}
}  // namespace

// Gives the builder in the unnamed namespace a name that other files can call.
void BuildMenuScene() { BuildMenuObjects(); }

// These functions are defined in other source files, and the signatures here must match theirs, as
// a mismatch shows up no earlier than the link. The trophy room takes its sorting order as an
// argument because WindowsOrder is local to this file.
void RegisterOverlayScenes(pw::SceneSystem& scenes);
void RegisterQuickMatchScene(pw::SceneSystem& scenes);
void RegisterSeasonScene(pw::SceneSystem& scenes);
void RegisterTournamentScene(pw::SceneSystem& scenes);
void RegisterVuDMapScene(pw::SceneSystem& scenes);
void RegisterDailyChallengesScene(pw::SceneSystem& scenes);
void RegisterTrophyRoomScene(pw::SceneSystem& scenes, int sortingOrder);
void RegisterZeriMapScene(pw::SceneSystem& scenes);

// Binds build indices to scene names and builder callables. The scenes that have a register
// function of their own are added through it, so a new one needs a declaration above and a call
// here.
void RegisterMenuScenes(pw::SceneSystem& scenes) {
  RegisterOverlayScenes(scenes);
  scenes.Register(Core::SceneMainMenu, "Menu", [](pw::Scene&) { BuildMenuScene(); });
  scenes.Register(Core::SceneMainBg, "MainBg", BuildMainBg);
  RegisterTrophyRoomScene(scenes, WindowsOrder);
  // One row for each mode scene built by the shared lambda below; another row is enough to
  // register another mode.
  const std::pair<int, GameModeType> subScenes[] = {
      {Core::SubSceneCareerBasics, GameModeType::Career_Basics}};
  // The init-capture copies the type into the lambda, which can then run after this loop and the
  // local table are gone. The scene's name is "Mode_" followed by the type's name.
  for (auto [index, type] : subScenes)
    scenes.Register(index, std::string("Mode_") + GameModeTypeName(type), [type = type](pw::Scene&) {
      // The cast gives both branches of the conditional one pointer type. With the single row
      // above, Career::Build is the branch taken.
      GameWindow* screen = type == GameModeType::Career_Basics ? static_cast<GameWindow*>(Career::Build())
                                                                : PlaceholderMode::Build(type);
      // The hub shows its screens when it opens their section; started alone (--scene) it shows.
      if (MainMenu::Instance()) screen->Hide();
    });
  RegisterQuickMatchScene(scenes);
  RegisterSeasonScene(scenes);
  RegisterTournamentScene(scenes);
  RegisterVuDMapScene(scenes);
  RegisterDailyChallengesScene(scenes);
  RegisterZeriMapScene(scenes);
}
