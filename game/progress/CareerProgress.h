#pragma once
// The career's progress: per career level whether it is open, completed and seen, plus the nodes
// of trophies won in other modes and of the daily-challenge special modes (keyed by the trophy's
// career id and the special mode's unique id). Kept in "careerProgress.save", whose root is the
// dictionary itself.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/LevelEnums.h"
#include "game/content/SpecialMode.h"
#include "game/progress/CareerProgressNode.h"
#include "game/progress/IGameModeProgress.h"
#include "game/progress/LazySequence.h"

class CareerProgress : public IGameModeProgress {
 public:
  using Nodes = std::map<int32_t, std::shared_ptr<CareerProgressNode>>;
  using SaveRoot = std::optional<Nodes>;

  // False and a null node when there is no dictionary or no node under the id.
  bool GetProgressById(int careerId, std::shared_ptr<CareerProgressNode>& node) const;
  // Creates the dictionary when needed. A node already stored under the id only takes the given
  // node's completed flag (its open and seen flags stay); otherwise the given node is stored.
  void SetProgress(int careerId, std::shared_ptr<CareerProgressNode> node);
  // Walks the career rows in order (skipping `skipID` and rows not in use), creating missing
  // nodes (only node 1 open) until the first open, not completed row of that type. Saves nothing.
  // `specialSeenOnly` does not change the answer.
  bool IsNodeOfTypeOpen(CareerNodeType type, int skipID, bool specialSeenOnly);
  // Opens, while pulled, every stored closed node (other than `current`) whose present previous
  // nodes are all open and completed, yielding its id. Saves nothing.
  LazySequence<int> ContinueProgress(int current);
  // Completes an open node or adds an open, completed one, and saves; false (no change) for a
  // closed or already completed node, false too when the save failed.
  bool AddAndCompleteNode(int id);
  // total: practice rows with an id of 1 or more; completed: those with an open, completed node.
  bool GetStats(int& total, int& completed) const;
  // The node of the last basics trophy exists and is completed.
  bool LastTrophyIsClaimed() const;
  bool IsSpecialModeOpen(SpecialMode mode) const;
  // Some trophy's node is completed and not yet shown in the trophy room.
  bool AnyTrophyUnseen() const;
  void Clear();

  bool SaveProgress() override;
  bool LoadProgress(bool force) override;

  // What every caller does with a node the user has won or claimed (a practice level, a match,
  // a reward, info or interactive node): an open, not completed node is completed, the chain is
  // pulled to its end and the file saved. False, changing nothing, for any other node; false too
  // when the save failed (the win is then not kept). `opened` receives the ids the chain opened
  // (the map draws a line to each).
  bool WinNode(int id, std::vector<int>* opened = nullptr);
  // The career map's set-up after a failed load: node 1 open, a closed node for every other map
  // node that has none, then saved; false when the save failed.
  bool SetUpMap();
  // A scene that records a result: the saved career, else (no file, or one set aside) the map's
  // first-run state, saved, so a first win is never dropped. False when that state could not be
  // saved.
  bool LoadOrSetUpMap();
  // Opens the node (creating it open when absent), as the map does for special nodes and the
  // daily-challenge screen for a special mode it unlocks, and saves; false when it was open
  // already or the save failed.
  bool OpenNode(int id);
  // A closed node under the unique id of every daily-challenge special mode that has none, so an
  // unlock (a division trophy won) finds its node. Saves nothing; true when it added one.
  bool AddSpecialModeNodes();
  // The trophy room has shown the completed trophy, saved; false when there was nothing to mark
  // or the save failed.
  bool SetSeen(int id);

  const SaveRoot& Progress() const { return progress; }
  // A loaded file must not hold a key without its node.
  static bool Validate(const SaveRoot& root, std::string& why);

 private:
  std::shared_ptr<CareerProgressNode> Find(int id) const;

  SaveRoot progress;
  bool _loaded = false;
};
