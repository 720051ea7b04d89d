/*
 * Keeps the footballer list of one match side and drives it from creation to clean-up. Slot 0 is
 * the goalkeeper's and field players follow from slot 1, an order that placement, stopping and the
 * taker choices depend on. CreatePlayers sizes the list at once, then a coroutine fills it frame
 * by frame, dresses each footballer and reports to the match controller. Later commands mostly
 * walk the list through ForEachPlayer, passing over empty slots, and act through each footballer
 * or his controller. The side in fieldSide decides positions, rotations and the direction of the
 * column queries.
 */
#include "game/match/Team.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/content/Database.h"
#include "game/content/DescriptorArt.h"
#include "engine/ui/Utf8.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/FaceDatabase.h"
#include "game/content/TeamDefinition.h"
#include "game/match/Ball.h"
#include "game/match/Branka.h"
#include "game/match/ITeamAI.h"
#include "game/match/MatchContracts.h"
#include "game/match/Stadium.h"
#include "game/players/AbstractController.h"
#include "game/players/PlayerNameRender.h"
#include "game/players/SoccerPlayer.h"
#include "game/players/ai/Region.h"
#include "game/players/ai/RegionFactory.h"

using pw::Vector3;

namespace {
bool IsKeeper(const SoccerPlayer& p) { return p.Type() == FieldObjectType::Goalkeeper; }
// A footballer without a formation slot counts as None, so the line queries below pass over him
// instead of reading through a null slot.
PlayerRolePosition RoleOf(const SoccerPlayer& p) {
  const FormationPosition* f = p.FormationPosition();
  return f ? f->Role().Position() : PlayerRolePosition::None;
}
}  // namespace

void Team::Awake() {
  for (const auto& c : gameObject()->components())
    if (auto* ai = dynamic_cast<ITeamAI*>(c.get())) {
      // The AI is a sibling component recognised by its interface, and the first one found is
      // used. Without one, _teamAi stays null and SetAI, SetupPlayers and InitAI are skipped.
      _teamAi = ai;
      break;
    }
  if (_teamAi) _teamAi->Setup(this);
}

void Team::Start() { _ball = pw::Ref<::Ball>(::Ball::Instance()); }

IMatchController* Team::Game() const { return IMatchController::Current(); }

void Team::Setup(int teamId, TeamSide s, ::FieldSide f) {
  id = teamId;
  teamSide = s;
  fieldSide = f;
}

void Team::SetAI(AI* ai) {
  if (_teamAi) _teamAi->SetAI(ai);
}

void Team::SetBranka(::Branka* b) { branka = pw::Ref<::Branka>(b); }

void Team::SetBrankar(SoccerPlayer* b) {
  // Grows an empty list so that slot 0 exists. In a list that already has footballers, the
  // goalkeeper's entry is replaced and the others keep their slots.
  if (players.empty()) players.resize(1);
  players[0] = pw::Ref<SoccerPlayer>(b);
}

void Team::ForEachPlayer(const std::function<void(SoccerPlayer&)>& f) const {
  // Visits footballers in slot order. In the lambdas passed here, a return moves on to the next
  // footballer, as continue would in a loop.
  for (const auto& r : players)
    if (SoccerPlayer* p = r.Get()) f(*p);
}

// ---- creation ----

void Team::CreatePlayers(std::shared_ptr<FormationSO> formation, PlayerTemplate playerTemplate,
                         PlayerTemplate keeperTemplate, RegionFactory* factory, const TeamDefinition* teamDef,
                         const Vector3& startPosition, std::shared_ptr<pw::Texture> goalieJersey, KitType kitType) {
  // A call made while a build is still running, or without a formation, changes nothing.
  if (_creatingPlayers || !formation) return;
  // Every slot exists, empty, before the first footballer is made. The coroutine can then write by
  // index, and PlayerCount gives the full size while queries return null for those still to come.
  players.assign(formation->positions.size(), pw::Ref<SoccerPlayer>());
  teamDefinition = teamDef;
  // Set before the routine starts, because the routine itself clears the flag at its end.
  _creatingPlayers = true;
  StartRoutine(CreatePlayersRoutine(std::move(formation), std::move(playerTemplate), std::move(keeperTemplate), factory,
                                    startPosition, std::move(goalieJersey), kitType));
}

// Fills per-row lists that share one index: row j supplies the skin, shirt and face of the
// footballer in slot j. Faces are settled in order of preference: the player's own, then the
// team's, then the default skin for the side.
Team::DressPlan Team::PlanDress(const std::vector<const TeamPlayerDefinition*>& rows, const PlayerTemplate& field,
                                const PlayerTemplate& keeper) {
  DressPlan plan;
  // One second-generation template, goalkeeper or field, is enough to need the default skin.
  plan.secondGeneration = (keeper && keeper.generation == PlayerGeneration::Second) ||
                          (field && field.generation == PlayerGeneration::Second);
  FaceDatabase* faces = Database::Faces();
  if (plan.secondGeneration && faces)
    plan.defaultSkin = teamSide == TeamSide::Away ? faces->DefaultAwaySkin() : faces->DefaultHomeSkin();
  const size_t R = rows.size();
  _skinMaterials.assign(R, nullptr);
  _bodyMaterials.assign(R, nullptr);
  _bodyTextures.assign(R, nullptr);
  plan.faces.assign(R, std::string());
  for (size_t j = 0; j < R; ++j) {
    const FaceDefinition* own = faces && rows[j]->FaceId() > 0 ? faces->GetLevelDataById(rows[j]->FaceId()) : nullptr;
    // RandomFace may give null even when the definition exists, and the row then falls back to the
    // team's face. The pick is stored in the plan, so dressing uses this one choice.
    const std::string* ownFace = own ? own->RandomFace() : nullptr;
    if (ownFace) {
      plan.faces[j] = *ownFace;
      // A separate material keeps this player's face off the skin shared by his team-mates.
      // OnDestroy tells the two kinds apart by comparing pointers with playerSkinMaterial.
      _skinMaterials[j] = skinMaterialShader ? skinMaterialShader->Clone() : pw::Material::Create();
      continue;
    }
    _skinMaterials[j] = playerSkinMaterial;
    const FaceDefinition* teamFace = faces && teamDefinition && teamDefinition->FaceId() >= 1
                                         ? faces->GetLevelDataById(teamDefinition->FaceId())
                                         : nullptr;
    const std::string* tf = teamFace ? teamFace->RandomFace() : nullptr;
    plan.faces[j] = tf ? *tf : plan.defaultSkin;
  }
  return plan;
}

// Parameters are taken by value because the routine outlives the call that started it; factory is
// a bare pointer and must stay valid until the last footballer is set up. Numbers count from 1 and
// slots from 0, so number 5 goes to slot 4 and takes squad row 4.
pw::Routine Team::CreatePlayersRoutine(std::shared_ptr<FormationSO> formation, PlayerTemplate playerTemplate,
                                       PlayerTemplate keeperTemplate, RegionFactory* factory, Vector3 startPosition,
                                       std::shared_ptr<pw::Texture> goalieJersey, KitType kitType) {
  int playerNumber = 1;
  std::vector<const TeamPlayerDefinition*> rows;
  // Without a player database or a team definition the rows stay empty, and footballers are set up
  // with a null definition.
  if (PlayerDatabase* db = Database::Players(); db && teamDefinition)
    for (const TeamPlayerDefinition& r : db->GetPlayersByTeamId(teamDefinition->ID())) rows.push_back(&r);
  const size_t R = rows.size();
  DressPlan plan = PlanDress(rows, playerTemplate, keeperTemplate);
  IMatchController* game = Game();
  int frames = 0;

  if (keeperTemplate) {
    // One frame passes before each footballer is made, which spreads the cost of creation over
    // many frames.
    co_await pw::NextFrame();
    ++frames;
    SoccerPlayer* keeper = keeperTemplate.create(&transform());
    players[0] = pw::Ref<SoccerPlayer>(keeper);
    const TeamPlayerDefinition* def = R > 0 ? rows[0] : nullptr;
    if (def && game) game->SetupPlayer(keeper, id, def);
    keeper->SetupData(this, playerNumber, def);
    ++playerNumber;
    if (const FormationPosition* slot = formation->GetPositionByRole(PlayerRolePosition::Goalkeeper, PlayerRoleSide::Center))
      keeper->Setup(factory, *slot, false);
    DressKeeper(*keeper, plan, def, goalieJersey);
    PlaceGoalkeeper();
  } else {
    // Without a goalkeeper template, number 1 is left out: slot 0 stays empty, Brankar() gives
    // null and field players still begin at slot 1.
    playerNumber = 2;
  }

  // Must be chosen before the loop, since DressFieldPlayer reads the kit texture and the name
  // colour from it.
  teamJersey = teamDefinition ? (kitType == KitType::Home ? &teamDefinition->HomeJersey() : &teamDefinition->AwayJersey())
                              : nullptr;
  for (const auto& slot : formation->positions) {
    // Skipped entries use up no number, so field players fill consecutive slots wherever the
    // goalkeeper stands in the formation.
    if (!slot || slot->Role().Position() == PlayerRolePosition::Goalkeeper) continue;
    co_await pw::NextFrame();
    ++frames;
    // The number is taken before the footballer is made. If the template returns null, his slot
    // stays empty and those after him keep their numbers.
    const int n = playerNumber++;
    const size_t index = static_cast<size_t>(n - 1);
    // A formation without a goalkeeper entry has one field position too many. With 11 such
    // positions, numbers 2 to 11 fill slots 1 to 10, and number 12 would need slot 11 of a list of
    // 11, so the loop ends.
    if (index >= players.size()) break;
    SoccerPlayer* p = playerTemplate ? playerTemplate.create(&transform()) : nullptr;
    if (!p) continue;
    players[index] = pw::Ref<SoccerPlayer>(p);
    const TeamPlayerDefinition* def = index < R ? rows[index] : nullptr;
    if (def && game) game->SetupPlayer(p, id, def);
    p->SetupData(this, n, def);
    DressFieldPlayer(*p, plan, index, def);
    p->SetAngle(0.0f);
    p->Setup(factory, *slot, false);
    p->SetPosition(startPosition, true);
    if (AbstractController* c = p->Controller()) c->SetAnimSpeed(game ? game->BaseAnimSpeed() : 1.0f);
  }

  // The AI is set up and the flag cleared before the controller is told, so code run from
  // CreatingPlayersFinished sees a team that is no longer being created.
  if (_teamAi) _teamAi->SetupPlayers();
  _creatingPlayers = false;
  // Counts footballers present, which can be fewer than the slots.
  int count = 0;
  ForEachPlayer([&](SoccerPlayer&) { ++count; });
  pw::Trace::Write("team_created", {{"side", teamSide == TeamSide::Home ? "Home" : "Away"},
                                    {"teamId", id},
                                    {"players", count},
                                    {"frames", frames}});
  if (game) game->CreatingPlayersFinished(this);
}

// Sets number on both paths, from the same source as the name, so an edited name is not mixed with
// the squad row's number.
std::string Team::PrintedName(const TeamPlayerDefinition& row, int& number) const {
  std::shared_ptr<TeamCustomizationPlayer> edit;
  if (TeamCustomizationProgress::Instance().GetPlayerById(row.PlayerId(), edit) && edit) {
    number = edit->JerseyNumber();
    return pw::ui::Utf8::ToUpper(edit->LastName());
  }
  number = row.JerseyNumber();
  return pw::ui::Utf8::ToUpper(row.LastName());
}

namespace {
// An empty descriptor means no picture and gives null without a lookup.
std::shared_ptr<pw::Texture> Art(const std::string& descriptor) {
  if (descriptor.empty()) return nullptr;
  return DescriptorArt::Texture(descriptor);
}
}  // namespace

std::shared_ptr<pw::Material> Team::PrintedShirt(const std::shared_ptr<pw::Material>& base, const TeamPlayerDefinition& row,
                                                const pw::Color& colour, size_t slot) {
  int number = 0;
  const std::string name = PrintedName(row, number);
  IMatchController* game = Game();
  ::PlayerNameRender* printer = game ? game->PlayerNameRender() : nullptr;
  std::shared_ptr<pw::Texture2D> printed;
  // Stays null when there is no match controller, no printer or no material from the printer, and
  // all three lead to the plain shirt below.
  auto m = printer ? printer->GetMaterial(teamSide == TeamSide::Home, name, number, colour, printed) : nullptr;
  if (!m) {
    // Nobody prints shirts here: a shirt of his own, plain.
    m = base ? base->Clone() : pw::Material::Create();
    m->SetColor("_TextColor", colour);
  }
  m->name = name + " " + std::to_string(number);
  // Stored by slot so that OnDestroy can reach the shirt later. With the plain shirt, the texture
  // entry is null.
  if (slot < _bodyMaterials.size()) {
    _bodyMaterials[slot] = m;
    _bodyTextures[slot] = printed;
  }
  return m;
}

void Team::DressKeeper(SoccerPlayer& p, const DressPlan& plan, const TeamPlayerDefinition* row,
                       const std::shared_ptr<pw::Texture>& goalieJersey) {
  // First-generation footballers take one material and one texture; the second generation has
  // separate body and skin.
  if (p.Generation() != PlayerGeneration::Second) {
    p.SetMaterialTexture(goalieMaterial, goalieJersey);
    return;
  }
  // A row means that PlanDress saw at least one squad row, so entry 0 exists in the skin, shirt
  // and face lists.
  if (row && !_bodyMaterials.empty()) {
    auto body = PrintedShirt(goalieMaterial, *row, pw::Color(0, 0, 0, 1), 0);
    p.SetMaterialTexture(body, _skinMaterials[0], goalieJersey, Art(plan.faces[0]));
    return;
  }
  // No squad: the team's shared materials and the side's default skin.
  p.SetMaterialTexture(goalieMaterial, playerSkinMaterial, goalieJersey, Art(plan.defaultSkin));
}

void Team::DressFieldPlayer(SoccerPlayer& p, const DressPlan& plan, size_t slot, const TeamPlayerDefinition* row) {
  auto kit = teamJersey ? Art(teamJersey->Texture()) : nullptr;
  if (p.Generation() != PlayerGeneration::Second) {
    p.SetMaterialTexture(playerMaterial, kit);
    return;
  }
  // With 8 squad rows and 11 slots, slots 1 to 7 get a printed shirt and their own list entries,
  // while slots 8 to 10 take the shared materials and no name.
  if (row && slot < _skinMaterials.size()) {
    auto body = PrintedShirt(playerMaterial, *row, teamJersey ? teamJersey->NameColor() : pw::Color::White(), slot);
    p.SetMaterialTexture(body, _skinMaterials[slot], kit, Art(plan.faces[slot]));
    return;
  }
  // A slot beyond the squad rows has no skin or face of its own: the shared skin and the side's
  // default skin, never a read past the per-row lists.
  p.SetMaterialTexture(playerMaterial, playerSkinMaterial, kit, Art(plan.defaultSkin));
}

// ---- placement ----

void Team::PlaceGoalkeeper() {
  // Ties goalkeeper and goal together in both directions: the team keeps the goal in branka, and
  // the goal is given its goalkeeper. If the goalkeeper, stadium or goal is missing it returns
  // before changing anything.
  SoccerPlayer* keeper = Brankar();
  Stadium* stadium = Stadium::Instance();
  if (!keeper || !stadium) return;
  ::Branka* goal = stadium->Branka(fieldSide);
  if (!goal) return;
  branka = pw::Ref<::Branka>(goal);
  keeper->SetPosition(goal->BrankarSpot(), true);
  keeper->SetAngle(goal->BrankarAngle());
  // The base position and rotation are updated after the move, when he already stands at the
  // goal's spot and angle.
  if (AbstractController* c = keeper->Controller()) {
    c->UpdateBasePosition();
    c->UpdateBaseRotation();
  }
  goal->SetBrankar(keeper);
}

void Team::SwitchSide() {
  // The side has to flip first, because PlaceGoalkeeper and StartRotation below both work from the
  // new value.
  fieldSide = fieldSide == ::FieldSide::Left ? ::FieldSide::Right : ::FieldSide::Left;
  PlaceGoalkeeper();
  Stadium* stadium = Stadium::Instance();
  const float rot = stadium ? stadium->StartRotation(fieldSide) : 0.0f;
  ForEachPlayer([&](SoccerPlayer& p) {
    p.ResetRegions(true);
    p.SetAngle(rot);
  });
}

// Clears crying and celebrating first, then halts each footballer and sends him back. Dummies are
// left alone. The goalkeeper goes back through his controller and gets no start rotation here,
// while field players are turned and use their own ResetPosition.
void Team::ResetAllPlayers() {
  Stadium* stadium = Stadium::Instance();
  const float rot = stadium ? stadium->StartRotation(fieldSide) : 0.0f;
  ForEachPlayer([&](SoccerPlayer& p) {
    if (p.IsDummy()) return;
    AbstractController* c = p.Controller();
    if (c) {
      c->Cry(false, true);
      c->Celebrate(false, false, 0.0f);
    }
    if (IsKeeper(p)) {
      if (p.Generation() == PlayerGeneration::Second) {
        p.StopMovement(true);
        p.ClearFocus();
      } else if (c) {
        c->StopCharacter(false, true);
      }
      if (c) c->ResetPosition(true);
    } else {
      p.StopMovement(true);
      p.ClearFocus();
      p.SetAngle(rot);
      p.ResetPosition();
    }
  });
}

void Team::PenaltyPosition(::FieldSide s, bool rotation) {
  Stadium* stadium = Stadium::Instance();
  // Field players turn to the start rotation of the opposite half: a team on the left uses the
  // right side's.
  const ::FieldSide other = fieldSide == ::FieldSide::Left ? ::FieldSide::Right : ::FieldSide::Left;
  ForEachPlayer([&](SoccerPlayer& p) {
    if (IsKeeper(p)) {
      if (AbstractController* c = p.Controller()) c->ResetPosition(true);
      return;
    }
    // Checked inside the loop so that the goalkeeper is still reset when there is no stadium.
    if (!stadium) return;
    p.SetPosition(stadium->PenaltySafePosition(p.Position(), s), false);
    if (rotation) p.SetAngle(stadium->StartRotation(other));
  });
}

void Team::EnsureNobodyInAut(const SoccerPlayer* exception) {
  ForEachPlayer([&](SoccerPlayer& p) {
    if (&p == exception) return;
    if (IsKeeper(p))
      if (AbstractController* c = p.Controller()) c->ResetPosition(true);
    // Read after the goalkeeper's reset, so his new position is the one clamped. Only z is
    // limited: 43.5 becomes 40 and -41 becomes -40, while x and y stay as they are.
    Vector3 pos = p.Position();
    pos.z = pw::Mathf::Clamp(pos.z, -ThrowinMaxAllowedZ, ThrowinMaxAllowedZ);
    p.SetPosition(pos, false);
  });
}

SoccerPlayer* Team::ApplyCornerFormation(CornerKickFormation* f, const Vector3& lookPos, bool attackers,
                                         ::FieldSide side, StadiumCornerSide cornerSide) {
  // The attackers' taker is the footballer in the last slot. He uses up no marker, is not moved
  // here, and is returned even when there is no formation.
  SoccerPlayer* taker = attackers ? GetKickoffPlayer() : nullptr;
  if (!f) return taker;
  int marker = 0;
  ForEachPlayer([&](SoccerPlayer& p) {
    if (IsKeeper(p) || &p == taker) return;
    pw::GameObject* m = f->PositionByIndex(marker++).Get();
    if (!m) return;  // more players than markers: the rest stay where they stand
    const Vector3 mp = m->transform().position();
    // Markers are laid out for the right side and a corner other than Top; x is mirrored for the
    // left and z for Top. A marker at (30, 0, 12) becomes (-30, 0, -12) for the left side's Top
    // corner.
    p.SetPosition({side == ::FieldSide::Right ? mp.x : -mp.x, mp.y, cornerSide == StadiumCornerSide::Top ? -mp.z : mp.z},
                  true);
    if (AbstractController* c = p.Controller()) c->LookAt(lookPos);
  });
  return taker;
}

SoccerPlayer* Team::TrophyCelebration() {
  Stadium* stadium = Stadium::Instance();
  TeamPositionsBase* markers = stadium ? stadium->TrophyPositions() : nullptr;
  pw::GameObject* spot = markers ? markers->PositionByIndex(0).Get() : nullptr;
  // Without a stadium, markers or a marker 0, nobody is moved and the caller gets null.
  if (!spot) return nullptr;
  const Vector3 h = spot->transform().position();
  SoccerPlayer* holder = nullptr;
  int next = 1;
  for (const auto& r : players) {
    SoccerPlayer* p = r.Get();
    if (!p) continue;
    // The first field player takes marker 0 as holder. Everyone else, the goalkeeper included,
    // takes markers from 1 upwards in slot order until one is missing.
    if (!holder && p->Type() == FieldObjectType::FieldPlayer) {
      holder = p;
      p->SetPosition(h, true);
      continue;
    }
    pw::GameObject* m = markers->PositionByIndex(next++).Get();
    if (!m) break;
    p->SetPosition(m->transform().position(), true);
    if (AbstractController* c = p->Controller()) {
      c->LookAt(h);
      c->Celebrate(true, false, pw::Random::Float(0.0f, 1.0f));
    }
  }
  if (holder)
    if (AbstractController* c = holder->Controller()) c->HoldTrophy(true);
  return holder;
}

void Team::SeciHet() {
  Stadium* stadium = Stadium::Instance();
  if (players.empty() || !stadium) return;
  pw::GameObject* spot = stadium->PlayerPenaltyPoint(fieldSide).Get();
  if (!spot) return;
  const Vector3 base = spot->transform().position();
  ForEachPlayer([&](SoccerPlayer& p) {
    // A uniform point in a circle of radius 5.
    const float a = pw::Random::Float(0.0f, 2.0f * pw::Mathf::PI);
    // The square root evens out the spread by area. A draw of 0.25 gives radius 2.5, and that
    // inner circle holds a quarter of the area; without the root, footballers would crowd the
    // centre.
    const float r = 5.0f * std::sqrt(pw::Random::Float(0.0f, 1.0f));
    p.SetPosition(base + Vector3(std::cos(a) * r, 0.0f, std::sin(a) * r), false);
  });
}

// ---- motion ----

void Team::Vybeh(const Vector3& entryPos) {
  // A call made while footballers are still being sent out is ignored, so the first entry point
  // stands.
  if (_isVybeh) return;
  StartRoutine(VybehRoutine(entryPos));
}

pw::Routine Team::VybehRoutine(Vector3 entryPos) {
  _isVybeh = true;
  // Sends field players out one after another, 0.2 seconds apart: with ten of them the last starts
  // after about 2 seconds. The goalkeeper and empty slots cost no wait.
  for (size_t i = 0; i < players.size(); ++i) {
    SoccerPlayer* p = players[i].Get();
    if (!p || IsKeeper(*p)) continue;
    co_await pw::Seconds(VybehInterval);
    // StopVybeh may have cleared the flag during the wait, and this is where the routine notices.
    // The footballer is also fetched again, since he may have gone in the meantime.
    if (!_isVybeh) co_return;
    if (SoccerPlayer* still = players[i].Get()) still->Vybeh(entryPos);
  }
  _isVybeh = false;
}

void Team::StopVybeh() {
  // Clearing the flag keeps the waiting routine from sending out more footballers; the loop then
  // ends the run for those already out.
  _isVybeh = false;
  ForEachPlayer([](SoccerPlayer& p) {
    if (p.IsDummy()) return;
    p.EndVybeh();
    if (AbstractController* c = p.Controller()) c->Stretch(false);
  });
}

void Team::DoSatne() {
  ForEachPlayer([](SoccerPlayer& p) {
    // The goalkeeper is ruled out before Walk() is called, so he is not set walking. Of the
    // others, those whose Walk() returns false do not go on to DoSatne.
    if (!IsKeeper(p) && p.Walk()) p.DoSatne();
  });
}

void Team::StartPlaying() {
  // Takes effect once per team, as nothing in the class clears _isPlaying. Without a match
  // controller the flag stays unset, so a later call can still succeed. Footballers start before
  // the AI is initialised.
  if (!Game() || _isPlaying) return;
  _isPlaying = true;
  ForEachPlayer([](SoccerPlayer& p) { p.StartPlaying(); });
  if (_teamAi) _teamAi->InitAI();
}

void Team::StopAllPlayers(bool force, bool includeGoalkeeper) {
  // The goalkeeper is handled apart, so the loop below starts at slot 1. When he is not included
  // he still gets StopCharacter, but keeps his focus.
  if (SoccerPlayer* k = Brankar()) {
    if (includeGoalkeeper) {
      k->StopMovement(force);
      k->ClearFocus();
    } else if (AbstractController* c = k->Controller()) {
      c->StopCharacter(false, false);
    }
  }
  for (size_t i = 1; i < players.size(); ++i)
    if (SoccerPlayer* p = players[i].Get()) {
      p->StopMovement(force);
      p->ClearFocus();
    }
}

void Team::ForceStopAllPlayers() {
  ForEachPlayer([](SoccerPlayer& p) {
    if (AbstractController* c = p.Controller()) c->ForceStop();
  });
}

void Team::Cry(bool c) {
  ForEachPlayer([c](SoccerPlayer& p) {
    if (AbstractController* ctl = p.Controller()) ctl->Cry(c, true);
  });
}

// The scorer is left out of the common celebration and runs to the point instead, which needs both
// arguments. With both null, as in the short overload, the whole team celebrates alike.
void Team::Celebrate(bool c, const Vector3* celebrationPoint, SoccerPlayer* scorer) {
  ForEachPlayer([&](SoccerPlayer& p) {
    if (&p == scorer) return;
    if (AbstractController* ctl = p.Controller()) ctl->Celebrate(c, false, 0.0f);
  });
  if (celebrationPoint && scorer) {
    scorer->StopMovement(true);
    scorer->ClearFocus();
    if (AbstractController* ctl = scorer->Controller()) {
      ctl->LookAt(*celebrationPoint);
      ctl->CelebrateRun(*celebrationPoint);
    }
  }
}

// ---- queries ----

SoccerPlayer* Team::GetRandomPlayer(const BallOwner* skipPlayer, bool includeGoalkeeper) const {
  // Returns the first footballer in slot order who passes the filters, so the same list and
  // arguments give the same result.
  for (const auto& r : players) {
    SoccerPlayer* p = r.Get();
    if (p && p != skipPlayer && (includeGoalkeeper || !IsKeeper(*p))) return p;
  }
  return nullptr;
}

SoccerPlayer* Team::GetPlayerAt(int index) const {
  // Null can mean an index out of range or a slot that is empty.
  if (index < 0 || index >= PlayerCount()) return nullptr;
  return players[static_cast<size_t>(index)].Get();
}

SoccerPlayer* Team::GetPlayerByID(int playerId) const {
  for (const auto& r : players)
    if (SoccerPlayer* p = r.Get(); p && p->ID() == playerId) return p;
  return nullptr;
}

// The last slot's footballer, also the corner taker in ApplyCornerFormation; null if that slot is
// empty.
SoccerPlayer* Team::GetKickoffPlayer() const { return players.empty() ? nullptr : players.back().Get(); }

SoccerPlayer* Team::GetPenaltyShooter() {
  if (players.empty()) return nullptr;
  const int last = PlayerCount() - 1;
  // Walks the slots backwards and wraps round, with -1 meaning that nobody has shot yet. With 11
  // slots the order is 10, 9 and so on down to 0, the goalkeeper, then 10 again. An empty slot
  // still takes its turn and gives null.
  int next = previousShooterIndex == -1 ? last : previousShooterIndex - 1;
  if (next < 0) next = last;
  previousShooterIndex = next;
  return players[static_cast<size_t>(next)].Get();
}

// Gives a region column, set by the opposing field player deepest in his own half's direction. A
// left team takes the highest column, so opponents at 5, 9 and 12 give 12; a right team takes the
// lowest. With no opponents to measure, the starting value is returned: 0 for left, the number of
// columns for right.
int Team::OffsideLineX() const {
  IMatchController* game = Game();
  const auto* other = game ? dynamic_cast<const TeamBase*>(game->OtherTeam(const_cast<Team*>(this))) : nullptr;
  const bool left = fieldSide == ::FieldSide::Left;
  int line = 0;
  if (!left) line = game && game->RegionFactory() ? game->RegionFactory()->NumRegionsX() : 0;
  if (!other) return line;
  for (const auto& r : other->Players()) {
    SoccerPlayer* p = r.Get();
    if (!p || IsKeeper(*p)) continue;
    const int col = p->RegionByPos().x;
    line = left ? std::max(line, col) : std::min(line, col);
  }
  return line;
}

// Gives the column of the most advanced midfielder, as a rear limit for an attacker while
// defending: for a left team, midfielders at 4 and 6 give 6. In other cases -1 means no limit
// applies. With no midfielder the result is INT_MIN for left or INT_MAX for right, which callers
// must expect.
int Team::GetFormationLowerY(const SoccerPlayer* player, bool isDefending) const {
  if (!player || RoleOf(*player) != PlayerRolePosition::Attacker || !isDefending) return -1;
  const bool left = fieldSide == ::FieldSide::Left;
  int bound = left ? INT_MIN : INT_MAX;
  // A plain loop: the team AI asks this every turn, which must not allocate.
  for (const auto& ref : players) {
    const SoccerPlayer* p = ref.Get();
    if (!p || IsKeeper(*p) || RoleOf(*p) != PlayerRolePosition::Midfielder) continue;
    const int col = p->RegionByPos().x;
    bound = left ? std::max(bound, col) : std::min(bound, col);
  }
  return bound;
}

int Team::GetFormationUpperY(const SoccerPlayer* player, bool isDefending) const {
  if (!player) return -1;
  const PlayerRolePosition role = RoleOf(*player);
  if (role == PlayerRolePosition::None || role == PlayerRolePosition::Goalkeeper || role == PlayerRolePosition::Attacker)
    return -1;
  // Picks the line that limits this player from the front. A defender looks to the midfielders in
  // attack but to the attackers when defending; a midfielder looks to the attackers in both cases.
  const PlayerRolePosition ahead = isDefending || role == PlayerRolePosition::Midfielder ? PlayerRolePosition::Attacker
                                                                                        : PlayerRolePosition::Midfielder;
  const bool left = fieldSide == ::FieldSide::Left;
  int bound = left ? INT_MAX : INT_MIN;
  for (const auto& ref : players) {
    const SoccerPlayer* p = ref.Get();
    if (!p || IsKeeper(*p) || RoleOf(*p) != ahead) continue;
    const int col = p->RegionByPos().x;
    // Keeps the rearmost of that line: for a left team, attackers at 9 and 11 give 9. If the line
    // is empty, the starting extreme is returned, INT_MAX for left and INT_MIN for right.
    bound = left ? std::min(bound, col) : std::max(bound, col);
  }
  return bound;
}

// ---- clean-up ----

void Team::OnDestroy() {
  // The scene materials are shared and may outlive this team, so their textures are released
  // explicitly.
  for (const auto& m : {playerMaterial, goalieMaterial})
    if (m) m->SetMainTexture(nullptr);
  if (playerSkinMaterial) playerSkinMaterial->SetMainTexture(nullptr);
  // Rows without a face of their own hold the shared skin, already cleared above.
  for (auto& m : _skinMaterials)
    if (m && m != playerSkinMaterial) m->SetMainTexture(nullptr);
  _skinMaterials.clear();
  for (auto& m : _bodyMaterials)
    if (m) m->SetTexture("_Detail", nullptr);
  _bodyMaterials.clear();
  _bodyTextures.clear();
  _faces.clear();
}
