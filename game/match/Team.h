#pragma once
// One side of a match: builds its footballers from the squad rows and the formation (one a
// frame, the goalkeeper first), dresses them, places them by the half they defend, runs them out
// and off, arranges set pieces and the trophy ceremony, and answers the player queries.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/content/FormationSO.h"
#include "game/match/KitType.h"
#include "game/match/TeamBase.h"

class AI;
class Ball;
class CornerKickFormation;
class ITeamAI;
class IMatchController;
class RegionFactory;
class SoccerPlayer;
class TeamDefinition;
class TeamJersey;
class TeamPlayerDefinition;
namespace pw {
class Material;
class Texture2D;
class Texture;
class Transform;
}  // namespace pw

class Team : public TeamBase {
 public:
  // A footballer template: makes one footballer under the given parent.
  struct PlayerTemplate {
    std::function<SoccerPlayer*(pw::Transform* parent)> create;
    PlayerGeneration generation = PlayerGeneration::Second;
    explicit operator bool() const { return static_cast<bool>(create); }
  };
  static constexpr float ThrowinMaxAllowedZ = 40.0f;
  static constexpr float VybehInterval = 0.2f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Set-up, in the match controller's order.
  void Setup(int teamId, TeamSide s, ::FieldSide f);
  void SetAI(AI* ai);
  void CreatePlayers(std::shared_ptr<FormationSO> formation, PlayerTemplate playerTemplate, PlayerTemplate keeperTemplate,
                     RegionFactory* factory, const TeamDefinition* teamDef, const pw::Vector3& startPosition,
                     std::shared_ptr<pw::Texture> goalieJersey, KitType kitType);
  void SetIsPlayerControlled(bool pc) { isPlayerControlled = pc; }
  void SetBranka(::Branka* b);
  void SetBrankar(SoccerPlayer* b);

  // Placement.
  void SwitchSide();
  void ResetAllPlayers();
  void PenaltyPosition(::FieldSide s, bool rotation);
  void EnsureNobodyInAut(const SoccerPlayer* exception);
  SoccerPlayer* ApplyCornerFormation(CornerKickFormation* f, const pw::Vector3& lookPos, bool attackers,
                                     ::FieldSide side, StadiumCornerSide cornerSide);
  SoccerPlayer* TrophyCelebration();
  void SeciHet();

  // Motion and animation.
  void Vybeh(const pw::Vector3& entryPos);
  void StopVybeh();
  void DoSatne();
  void StartPlaying();
  void StopAllPlayers(bool force, bool includeGoalkeeper);
  void ForceStopAllPlayers();
  void Cry(bool c);
  void Celebrate(bool c) { Celebrate(c, nullptr, nullptr); }
  void Celebrate(bool c, const pw::Vector3* celebrationPoint, SoccerPlayer* scorer);

  // Queries.
  IMatchController* Game() const;
  ITeamAI* TeamAI() const { return _teamAi; }
  const TeamDefinition* GetTeamDefinition() const { return teamDefinition; }
  const TeamJersey* Jersey() const { return teamJersey; }
  int ID() const { return id; }
  bool IsCreatingPlayers() const { return _creatingPlayers; }
  bool IsVybeh() const { return _isVybeh; }
  bool IsPlaying() const { return _isPlaying; }
  SoccerPlayer* GetRandomPlayer(const BallOwner* skipPlayer, bool includeGoalkeeper) const;
  SoccerPlayer* GetPlayerAt(int index) const;
  SoccerPlayer* GetPlayerByID(int playerId) const;
  SoccerPlayer* GetKickoffPlayer() const;
  SoccerPlayer* GetPenaltyShooter();
  void ResetPenaltyShooters() { previousShooterIndex = -1; }
  int OffsideLineX() const;
  int GetFormationLowerY(const SoccerPlayer* player, bool isDefending) const;
  int GetFormationUpperY(const SoccerPlayer* player, bool isDefending) const;
  int32_t HashCode() const override { return 391 + static_cast<int32_t>(teamSide); }
  bool Equals(const Team* other) const { return other && other->teamSide == teamSide; }
  const std::vector<std::shared_ptr<pw::Material>>& SkinMaterials() const { return _skinMaterials; }
  const std::vector<std::shared_ptr<pw::Material>>& BodyMaterials() const { return _bodyMaterials; }

  // Scene settings.
  std::shared_ptr<pw::Material> playerMaterial;
  std::shared_ptr<pw::Material> playerSkinMaterial;
  std::shared_ptr<pw::Material> goalieMaterial;
  std::shared_ptr<pw::Material> goalieSkinMaterial;
  // The material made for a player with a face of his own starts as a copy of this one.
  std::shared_ptr<pw::Material> skinMaterialShader;

 private:
  pw::Routine CreatePlayersRoutine(std::shared_ptr<FormationSO> formation, PlayerTemplate playerTemplate,
                                   PlayerTemplate keeperTemplate, RegionFactory* factory, pw::Vector3 startPosition,
                                   std::shared_ptr<pw::Texture> goalieJersey, KitType kitType);
  void PlaceGoalkeeper();
  void ForEachPlayer(const std::function<void(SoccerPlayer&)>& f) const;
  // Faces and skins per squad row, worked out before the first footballer is made.
  struct DressPlan {
    bool secondGeneration = false;
    std::string defaultSkin;  // empty when both templates are first generation
    std::vector<std::string> faces;
  };
  DressPlan PlanDress(const std::vector<const TeamPlayerDefinition*>& rows, const PlayerTemplate& field,
                      const PlayerTemplate& keeper);
  // The printed shirt: the user's edit when there is one, else the squad row.
  std::string PrintedName(const TeamPlayerDefinition& row, int& number) const;
  // The footballer's own shirt material, printed with his name and number.
  std::shared_ptr<pw::Material> PrintedShirt(const std::shared_ptr<pw::Material>& base, const TeamPlayerDefinition& row,
                                             const pw::Color& colour, size_t slot);
  void DressKeeper(SoccerPlayer& p, const DressPlan& plan, const TeamPlayerDefinition* row,
                   const std::shared_ptr<pw::Texture>& goalieJersey);
  void DressFieldPlayer(SoccerPlayer& p, const DressPlan& plan, size_t slot, const TeamPlayerDefinition* row);
  pw::Routine VybehRoutine(pw::Vector3 entryPos);

  ITeamAI* _teamAi = nullptr;
  pw::Ref<::Ball> _ball;
  const TeamDefinition* teamDefinition = nullptr;
  const TeamJersey* teamJersey = nullptr;
  bool _isPlaying = false;
  int previousShooterIndex = -1;
  int id = 0;
  bool _creatingPlayers = false;
  std::vector<std::shared_ptr<pw::Material>> _skinMaterials;
  std::vector<std::shared_ptr<pw::Material>> _bodyMaterials;
  std::vector<std::shared_ptr<pw::Texture2D>> _bodyTextures;
  std::vector<std::shared_ptr<pw::Texture>> _faces;
  bool _isVybeh = false;
};

// Team references compare by side (the same object, or both present with the same side).
inline bool operator==(const Team& a, const Team& b) { return a.Side() == b.Side(); }
