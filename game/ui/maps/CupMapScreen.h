#pragma once
// What the two cup maps' screens (the Zeri map's CopaUI, the VuD map's LoCUI) share over their
// progress holders: the progress load, the layout of the nodes from the progress (locks, focus,
// lines, waves, the lost-match bubble, the animated node of a return), the play button by node
// type, the team pick and its confirm, completing the selected node with a line into each node
// it opens, the trophy claim and the return from the reward screen. `Map` names the map's types
// and its few differences:
//   Screen, Progress, Item, MatchItem, Definition, NodeType, BaseNode, MatchNode, TeamNode,
//   Meter; Game (GameType), TeamContext (ConfirmWindowContext), TrophyId, FinalLevel (a lost
//   match there shows no bubble), TeamLineFromLayout (the team pick's line is the layout's,
//   not drawn here), MatchLines (lines drawn between match nodes), DimLineAlpha (a line not
//   passed yet), RepairFocusOnly (while the path needs repair only a practice short of stars
//   takes the focus); static Level(id), TypeOf(row), Table(), NodeUpdate(info),
//   SetNodeUpdate(info, on), SelectedTeam(hub), OpenTeamPicker(hub), SetGame(info, id).
// The definitions are instantiated for the two maps in CupMapScreen.cpp.
#include <memory>

#include "game/ui/maps/MapScreen.h"
#include "game/ui/shell/ConfirmWindow.h"

// The button click of a map's taps.
void MapClickSound();

template <class Map>
class CupMapScreen : public MapScreen, public IConfirmWindowClient {
 public:
  using ProgressType = typename Map::Progress;
  using Item = typename Map::Item;
  using NodeType = typename Map::NodeType;
  using BaseNode = typename Map::BaseNode;

  using MapScreen::MapScreen;

  // --- the hub
  void UpdateTexts() override;
  void OnRewardScreenLoaded() { Hide(); }
  void DialogCancel() override {}
  void DialogConfirm() override { ProceedSelectTeam(); }
  void DialogHideCallback() override;

  // --- taps and the panel
  // The panel's play button by the selected node's type: a practice or match plays (a replay
  // through the video gate), the team pick goes to the picker (after the confirm once
  // qualified), the trophy is claimed and the reward screen opens.
  void PlayClicked();
  // The panel closes and the hub opens the team picker; the selection stays for
  // UpdateSelectedTeam.
  void ProceedSelectTeam();
  // The selected node completed, and every node it opens gets its line and opening. False for
  // a node not open or completed already (the selection ends).
  bool CompleteNode();
  // The team just picked at the hub: the team pick's node completes on a first pick, the map's
  // stages are made for the team (see NewTeam) and saved; once qualified the map lays out again.
  void UpdateSelectedTeam();

  // --- layout of the nodes from the progress
  void SetupNodes(bool focus, bool instantFocus);

  // --- lookups
  MapNode* GetNodeByType(NodeType t) const;
  const std::shared_ptr<ProgressType>& Progress() const { return _progress; }
  Item* ItemOf(int levelId) const;

  // --- the base's hooks
  void SetupNodeFromItem(MapNode* node) override;
  bool IsReplaySelected() const override;
  bool TakeFirstMatchOpening() override;
  bool AllStarsCollected() const override;

 protected:
  // Takes the progress (a fresh one without), loads it or saves a fresh record, hides the
  // panel and lays the nodes out with an instant focus.
  void SetupProgress(std::shared_ptr<ProgressType> p);
  // The map's stages for a new team; `qualified` the path was passed before the pick.
  virtual void NewTeam(int team, bool qualified, bool completed) = 0;
  // The map's own steps before a layout; false when the layout lacks a part and nothing is laid.
  virtual bool BeforeLayout() { return true; }
  // Back from the reward screen: the map shows, the trophy node is completed, the focus goes
  // to the path's start and the team pick invites a new run. Returns the team pick's node.
  MapNode* ReturnFromReward();
  // The tap's common start: a tap on the view is a click; nothing while a routine blocks the
  // buttons or the panel slides, or for a node without a level; a second tap on the selected
  // node closes the panel. True when the tap selects `node`.
  bool TakeNodeTap(MapNode* node, pw::ui::PointerEventData* eventData);
  // The tap's common end once `node` is selected: its waves dimmed, the view scrolled to it and
  // the selection traced.
  void FinishNodeTap(MapNode* node, pw::ui::PointerEventData* eventData);
  // The start of StartSelectedGame: a practice is handed to the game and started here; for a
  // match, its node with the slot and the user's team (none when the slot has no opponent, or
  // the level handed on plain when it has no match node of the selected type).
  typename Map::MatchNode* SelectedMatch(int& team, typename Map::MatchItem*& slot);
  BaseNode* Node(MapNode* n) const;
  typename Map::Screen* Self();

  std::shared_ptr<ProgressType> _progress;
  bool _keepLocked = false;

 private:
  void SubSetupNodes(bool matches, int animLevelId, int matchLostID, bool wavesEverywhere, bool nodeUpdate);
  void ClaimSelectedTrophy(Item* item);
};
