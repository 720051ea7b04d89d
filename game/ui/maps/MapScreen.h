#pragma once
// The base of the map screens (the cup maps, and what the career, daily-challenge and
// levels-debug maps share): the horizontal scroll with its parallax layers and tap-detecting
// view, the node-open sound, wave markers, and the stepwise routines that play a level, animate
// a node's stars and the star meter, grow a line to a newly opened node, burst a node open,
// clean particles up and show the lost-match bubble.
//
// How a map screen uses it:
//  1. Derive from MapScreen; set `rules` in the constructor (CupMapRules: the map's node types,
//     game type, ad payload, whether its routines scroll to the meter, achievement, waves).
//  2. The layout fills the scene fields below: scrollMain (a MapScrollRect, SetParent(this)),
//     scrollParallaxes, dragImage, bublinka, levelInfoTr, the line template (linePrefab builds a
//     line under linesParent) and lineSprites, the particle templates (lineParticles,
//     explosionParticles under explosionParent, wavePrefabs under wavesParent; MapArt has
//     ready ones), and the node lists _allNodes (path order, the meter last) and _matchNodes.
//  3. Implement the hooks: NodeClicked, SetupNodeFromItem, IsReplaySelected, StartSelectedGame,
//     TakeFirstMatchOpening, AllStarsCollected, LevelPanel (the level panel that slides in from
//     the right, levelInfoTr its rectangle); and the hub's BackFromRewardScreen. The base
//     shows and hides the map (Show, Hide, and HideWithoutReset/ShowWithoutReset around a match
//     preview), closes the panel on a background tap or the back key, and keeps the selection
//     frame. SetBlockAnimation is here: it is the hub's only way to let the held-back routines
//     go on.
//  4. Override UpdateMap for the screen's own per-frame steps, calling RepeatAnimationTimer,
//     SlidePanel, FocusScroll, PulseSelector and UpdateBubble in the order the screen wants;
//     nothing of it runs while the screen is hidden.
// Routines run on this component, which stays enabled while the map hides (only its canvases
// go), so a routine waiting for the screen to show again keeps waiting.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameType.h"
#include "game/ui/shell/GameMode.h"
#include "game/ui/shell/MenuContracts.h"
#include "game/ui/shell/OverlayContracts.h"

namespace pw {
class GameObject;
class Transform;
}  // namespace pw
namespace pw::ui {
class GraphicRaycaster;
class RectTransform;
class ScrollRect;
class NonDrawingGraphic;
struct PointerEventData;
}  // namespace pw::ui
class Bublinka;
class MapNode;
class MapMeter;
class MapScrollRect;

// One phase of a node or meter animation: each frame t grows by rate x frame time and `step`
// sees it (capped at 1); the phase ends on the first frame t reaches 1.
pw::Routine MapPhase(float rate, std::function<void(float)> step);

// One map's values of the routines' table.
struct CupMapRules {
  const char* map = "";  // the map's name in traces ("vud", "zeri")
  GameType gameType = GameType::Unknown;
  int adType = 0;  // the ad-complete payload's "type" after a rewarded replay
  int normalType = 1, interactiveType = 2, qualifyType = 3, trophyType = 0;
  std::vector<int> matchTypes;  // node types played as matches
  // The star and line routines scroll to the meter (375 right of the plain position) and back;
  // otherwise the meter counts up in place.
  bool meterScrolls = false;
  // The line routine of a completed match leg pauses 0.3 s and skips the meter, as a team pick's.
  bool matchesPause = false;
  int maxStarsAchievement = 0;
  // The wave template index by node type (a type past the end: 0).
  std::vector<int> waveByType;
  bool IsMatch(int type) const;
  bool IsPlayable(int type) const { return type == normalType || IsMatch(type); }
  int WaveIndex(int type) const;
};

class MapScreen : public GameMode, public IMapScreen, public IRewardScreenReturn {
 public:
  using Builder = std::function<pw::GameObject*(pw::GameObject* parent)>;
  using LineBuilder = std::function<pw::ui::RectTransform*(pw::GameObject* parent)>;
  static constexpr float MiddleShift = 375.0f;
  static constexpr float ScrollSpeed = 2.0f;  // 0.5 s per automatic scroll
  static constexpr float LinePause = 0.3f;
  static constexpr float BubbleSeconds = 5.0f;
  // The level panel's anchored x: in, out; it slides 3 x frame time (1/3 s each way).
  static constexpr float PanelIn = -50.0f, PanelOut = 750.0f;
  static constexpr float PanelRate = 3.0f;
  static constexpr float RepeatFirst = 10.0f;  // the first idle pulse of the nodes

  explicit MapScreen(GameModeType t = GameModeType::Unknown) : GameMode(t) {}

  void OnDisable() override;
  void Update() override;

  // --- the hub's contracts
  void SetBlockAnimation(bool block) override { _blockAnimation = block; }
  bool BlockAnimation() const { return _blockAnimation; }

  // --- hooks of each map
  // A tap on a node (eventData none when a routine selects it).
  virtual void NodeClicked(MapNode* node, pw::ui::PointerEventData* eventData) = 0;
  // A tap on the map's background (or a second tap on the selected node): the open panel
  // slides out and the selection ends.
  virtual void ScrollViewClicked();
  // The level panel, none when the map has none.
  virtual GameWindow* LevelPanel() const { return nullptr; }
  // Sets the node up again from its progress item, unlocked.
  virtual void SetupNodeFromItem(MapNode* node) = 0;
  // The selected level was played before: it replays after a rewarded video.
  virtual bool IsReplaySelected() const = 0;
  // After GameInfo::ResetGame: hands the selected level to the game (practice or preview).
  virtual void StartSelectedGame() = 0;
  // The star routine's first step: when this result opens the first match, marks it seen,
  // saves and returns true (the screen's _firstMatchUnlock and _blockAnimation are set here).
  virtual bool TakeFirstMatchOpening() { return false; }
  // The max-stars achievement is due.
  virtual bool AllStarsCollected() const { return false; }

  // --- showing and hiding (the hub's); the selection and panel
  void Show() override;
  void Hide() override;
  // Around a match preview: the panel goes and comes back, the selection and scroll stay.
  void HideWithoutReset() override;
  void ShowWithoutReset() override;
  // The back key: ignored while a routine runs; closes the panel, else back to the mode cards.
  void BackClicked() override;
  // Starts the panel's slide out (bound to its close button); ignored while it slides.
  void CloseDetailWindow();
  // The panel out at once and the selection ended.
  void CloseLevelInfo();
  void LevelInfoDefault();
  void ToggleLevelInfo(bool t);
  void ClearSelection();
  // The selection frame off, the selected node's waves back to full.
  virtual void DeselectNodeParticles();
  // Hangs selection frame `index` on `at` (its local place kept, drawn first) as the active one.
  pw::ui::RectTransform* ActivateSelector(size_t index, pw::Transform* at);
  // Starts the slide in unless the panel is sliding or in already.
  void OpenPanel();
  bool PanelOpening() const { return opening; }
  bool PanelOpened() const { return opened; }
  float PanelTimer() const { return timer; }
  pw::ui::RectTransform* ActiveSelector() const { return activeSelector.Get(); }
  bool SetupDone() const { return _setupDone; }

  // --- nodes
  virtual MapNode* GetNodeById(int id) const;
  // The last node of the path when it is a meter.
  MapMeter* Meter() const;
  MapNode* MeterNode() const;
  MapNode* FirstMatchNode() const;

  // --- scrolling
  void SetScrolling(pw::Transform* tr, bool force, bool toMiddle = false);
  void FocusScroll();
  void ScrollInstantFocus();
  // The parallax layers follow the view; then ScrollChanged.
  void UpdateParallax();
  // What else follows every change of the view (a pinned meter).
  virtual void ScrollChanged() {}
  // Where the content would sit with `tr` at the view's pivot, clamped to the content's ends.
  pw::Vector2 FocusPosition(pw::Transform* tr) const;

  // --- sound, waves, bubble
  void PlaySound();
  bool SoundIsPlayed() const { return _soundIsPlayed; }
  pw::GameObject* AddWave(MapNode* node, int templateIndex, pw::Transform* at, float alpha);
  pw::GameObject* AddWaveToNode(MapNode* node);
  // The wave of a node: destroyed, or dimmed and restarted.
  static void DestroyWave(MapNode* node);
  static void SetWaveAlpha(pw::GameObject* wave, float alpha, bool restart);
  void HideBubbleNow();
  void UpdateBubble();
  // A copy of a line under the lines' parent, first in drawing order; none without a template.
  pw::ui::RectTransform* CopyLine(pw::ui::RectTransform* line);
  void BlockAllButtons(bool block);
  // Puts a UI object at a world position so that it stays there when it wakes later.
  static void PlaceAt(pw::GameObject* obj, const pw::Vector3& world);

  // --- the routines (each runs its first step when started)
  pw::Routine Play_Coroutine();
  pw::Routine UpdateNodeStarsAnim(MapNode* node);
  void OpenAnimation(MapNode* node, MapNode* nextNode);
  pw::Routine LineAnim(pw::ui::RectTransform* oldLine, pw::ui::RectTransform* newLine, MapNode* node, MapNode* nextNode);
  // The step every map's line growth shares: `newLine` grows `height` high to `oldLine`'s length.
  pw::Routine GrowLine(pw::ui::RectTransform* oldLine, pw::ui::RectTransform* newLine, float height);
  pw::Routine ExplosionAnim(MapNode* node);
  pw::Routine DestroyParticles(pw::GameObject* obj, pw::GameObject* parent);
  // The warning bubble once the map shows, traced "map_bubble" with the level it points at.
  pw::Routine ShowBublinkaOnShow(int level = 0);
  // The rewarded-video gate's answer to a replay: the bubble offline, a start with no video to
  // show or after a rewarded one (with the ad-complete event), nothing otherwise.
  void OnReplayAnswer(bool canConnect, bool adClosed, bool giveReward, bool noAd);
  // In one step: the node's wave, a burst on it, the open sound, its set-up unlocked, buttons
  // free again, its selection (panel in) and the focus.
  void OpenNode(MapNode* node);
  // Scrolls to `tr` (forced) and waits for the scroll's end.
  pw::Routine ScrollTo(pw::Transform* tr, bool toMiddle);

  // One line of the map's trace: "cupmap_<what>" with map, level and step (the line's own
  // "event" field is its name).
  void TraceMap(const char* what, int level, const std::string& event) const;

  int SelectedNode() const { return _selectedNode; }
  int SelectedNodeType() const { return _selectedNodeType; }
  bool PlayIsRunning() const { return _playClicked; }
  bool ButtonsBlocked() const { return _blockButtons; }
  bool Scrolling() const { return scrolling; }
  bool FirstMatchUnlock() const { return _firstMatchUnlock; }

  CupMapRules rules;

  // Scene settings (the layout).
  pw::Ref<pw::ui::GraphicRaycaster> mainRaycaster, infoWindowRaycaster;
  std::vector<pw::Ref<pw::ui::RectTransform>> selectors;
  pw::Ref<MapScrollRect> scrollMain;
  std::vector<pw::Ref<pw::ui::ScrollRect>> scrollParallaxes;
  pw::Ref<pw::ui::NonDrawingGraphic> dragImage;
  pw::Ref<Bublinka> bublinka;
  pw::Ref<pw::ui::RectTransform> levelInfoTr;
  LineBuilder linePrefab;
  pw::Ref<pw::GameObject> linesParent;
  std::array<pw::ui::SpritePtr, 2> lineSprites;  // [0] passed, [1] not yet passed
  Builder lineParticles;
  Builder explosionParticles;
  // The burst of a star won on a node, made under wavesParent.
  Builder starsPrefab;
  pw::Ref<pw::GameObject> explosionParent;
  pw::Ref<pw::GameObject> wavesParent;
  std::vector<Builder> wavePrefabs;
  std::vector<pw::Ref<MapNode>> _allNodes;
  std::vector<pw::Ref<MapNode>> _matchNodes;
  // The object the view centres on (a node).
  pw::Ref<pw::GameObject> focusTr;

 protected:
  // The screen's per-frame steps while shown; the base scrolls and steps the bubble.
  virtual void UpdateMap();
  // The panel's slide, a step each frame.
  void SlidePanel();
  // Every few seconds (5 to 8, the first after 10) each node's idle pulse, once set up.
  void RepeatAnimationTimer();
  // The active selection frame breathes between 1.5 and 1.7 times its size every 0.8 s.
  void PulseSelector();
  // The map's own buttons on the nodes (on while shown).
  virtual void EnableNodeButtons(bool /*on*/) {}

  pw::Ref<pw::ui::RectTransform> activeSelector;
  bool opening = false, opened = false;
  float timer = 0.0f;
  float repeatAnimTimer = RepeatFirst;
  bool _setupDone = false;

  bool _blockAnimation = false;
  bool _blockButtons = false;
  bool _firstMatchUnlock = false;
  bool _playClicked = false;
  bool _canPlay = false;
  bool _soundIsPlayed = false;
  int _selectedNode = 0;
  int _selectedNodeType = 0;
  bool scrolling = false;
  float scrollTimer = 0.0f;
  pw::Vector2 scrollStartPos{0, 0}, scrollEndPos{0, 0};

 private:
  void WatchScroll();
  pw::Subscription _scrollChanged;
  pw::Ref<MapScrollRect> _watched;
};
