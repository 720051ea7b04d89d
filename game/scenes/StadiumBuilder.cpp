#include "game/scenes/StadiumBuilder.h"

#include <cmath>

#include "game/scenes/StadiumVisuals.h"
#include "game/scenes/WeatherVisuals.h"

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "game/core/Core.h"
#include "game/match/BehindGoal.h"
#include "game/match/Branka.h"
#include "game/match/MatchLayers.h"
#include "game/match/PenaltyArea.h"
#include "game/match/Stadium.h"
#include "game/match/ZadnaSiet.h"

using pw::Vector3;

namespace {
// Pitch of 100 m by 64 m centred on the origin; goals 7.32 m by 2.44 m, 2 m deep.
constexpr float HalfLength = 50.0f;
constexpr float HalfWidth = 32.0f;
constexpr float PenaltyLine = 36.0f;
constexpr float PenaltyHalfWidth = 20.0f;
constexpr float GoalHalfWidth = 3.66f;
constexpr float GoalHeight = 2.44f;
constexpr float GoalDepth = 2.0f;
constexpr float PostThickness = 0.12f;
// The penalty spot sits close enough that the computer's widest scoring penalty aim (27 degrees
// either way of the goal's centre) still passes the whole ball inside the post, and its lifts of
// 5 to 22 degrees stay under the bar but for the hardest, steepest kicks.
constexpr float PenaltySpot = 6.5f;

pw::GameObject* PlaceMarker(const std::string& name, pw::Transform* parent, const Vector3& p, float yaw = 0.0f) {
  auto* go = pw::GameObject::Create(name, parent);
  go->transform().SetPosition(p);
  go->transform().SetRotation(pw::Quat::Euler(0.0f, yaw, 0.0f));
  return go;
}

pw::BoxCollider* Box(const std::string& name, pw::Transform* parent, const Vector3& center, const Vector3& size,
                     int layer, bool trigger, std::shared_ptr<pw::PhysicMaterial> mat = nullptr) {
  auto* go = pw::GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform().SetPosition(center);
  auto* box = go->AddComponent<pw::BoxCollider>();
  box->SetSize(size);
  box->SetIsTrigger(trigger);
  if (mat) box->SetSharedMaterial(std::move(mat));
  return box;
}

// One half: s = -1 for Left, +1 for Right.
void BuildHalf(Stadium* stadium, FieldSide side, pw::Transform* root, const std::shared_ptr<pw::PhysicMaterial>& frame) {
  const float s = side == FieldSide::Right ? 1.0f : -1.0f;
  const std::string tag = side == FieldSide::Right ? "Right" : "Left";
  StadiumSide& half = stadium->Side(side);

  // The goal object sits at the centre of its box; its up axis points into the pitch.
  auto* goalGo = pw::GameObject::Create("Goal" + tag, root);
  goalGo->SetLayer(MatchLayers::GoalMouth);
  goalGo->transform().SetPosition({s * (HalfLength + GoalDepth * 0.5f), 0.0f, 0.0f});
  goalGo->transform().SetRotation(pw::Quat::Euler(0.0f, 0.0f, s * 90.0f));
  auto* mouth = goalGo->AddComponent<pw::BoxCollider>();
  mouth->SetIsTrigger(true);
  mouth->SetSize({GoalHeight, GoalDepth, 2.0f * GoalHalfWidth});      // local x is world y
  mouth->SetCenter({s * GoalHeight * 0.5f, 0.0f, 0.0f});
  auto* spot = PlaceMarker("KeeperSpot" + tag, root, {s * (HalfLength - 1.0f), 0.0f, 0.0f}, -s * 90.0f);
  auto* goal = goalGo->AddComponent<Branka>();
  goal->fieldSide = side;
  goal->brankarSpot = spot;
  half.branka = goal;

  // Posts, bar and net stop the ball; the net ripples. They stand under one object of their
  // own beside the goal object, so a set piece can take the whole frame out of a camera's view.
  auto* frameGo = pw::GameObject::Create("GoalFrame" + tag, root);
  half.goalFrame = frameGo;
  pw::Transform* fr = &frameGo->transform();
  const float line = s * HalfLength;
  const float postZ = GoalHalfWidth + PostThickness * 0.5f;
  Box("PostTop" + tag, fr, {line + s * PostThickness * 0.5f, GoalHeight * 0.5f, postZ},
      {PostThickness, GoalHeight, PostThickness}, MatchLayers::Goal, false, frame);
  Box("PostBottom" + tag, fr, {line + s * PostThickness * 0.5f, GoalHeight * 0.5f, -postZ},
      {PostThickness, GoalHeight, PostThickness}, MatchLayers::Goal, false, frame);
  Box("Bar" + tag, fr, {line + s * PostThickness * 0.5f, GoalHeight + PostThickness * 0.5f, 0.0f},
      {PostThickness, PostThickness, 2.0f * postZ + PostThickness}, MatchLayers::Goal, false, frame);
  auto netMat = std::make_shared<pw::PhysicMaterial>();
  netMat->name = "Net";
  netMat->bounciness = 0.05f;
  netMat->dynamicFriction = netMat->staticFriction = 0.9f;
  netMat->bounceCombine = pw::PhysicMaterialCombine::Minimum;
  Box("NetBack" + tag, fr, {s * (HalfLength + GoalDepth + 0.3f), GoalHeight * 0.5f, 0.0f},
      {0.2f, GoalHeight + 0.3f, 2.0f * GoalHalfWidth + 0.6f}, MatchLayers::Goal, false, netMat);
  Box("NetRoof" + tag, fr, {s * (HalfLength + GoalDepth * 0.5f + 0.15f), GoalHeight + 0.25f, 0.0f},
      {GoalDepth + 0.3f, 0.1f, 2.0f * GoalHalfWidth + 0.6f}, MatchLayers::Goal, false, netMat);
  for (float zs : {1.0f, -1.0f})
    Box("NetSide" + tag, fr, {s * (HalfLength + GoalDepth * 0.5f + 0.15f), GoalHeight * 0.5f, zs * (postZ + 0.15f)},
        {GoalDepth + 0.3f, GoalHeight + 0.3f, 0.1f}, MatchLayers::Goal, false, netMat);
  auto* netGo = pw::GameObject::Create("Net" + tag, root);
  auto* net = netGo->AddComponent<ZadnaSiet>();
  net->goal = PlaceMarker("NetRef" + tag, root, {line, 0.0f, 0.0f});
  net->leftSide = side == FieldSide::Left;
  net->_mat = BuildGoalVisuals(s, fr, {HalfLength, HalfWidth, PenaltyLine, PenaltyHalfWidth, GoalHalfWidth,
                                              GoalHeight, GoalDepth, PostThickness, PenaltySpot});
  goal->zadnaSiet = net;

  // Behind the goal line, beside the goal and behind the net (never overlapping the goal mouth).
  for (float zs : {1.0f, -1.0f}) {
    auto* behind = Box("BehindGoal" + tag, root,
                       {s * (HalfLength + 0.3f + 3.7f), 5.0f, zs * (GoalHalfWidth + 0.3f + 18.0f)}, {7.4f, 10.0f, 36.0f}, MatchLayers::BehindGoal, true);
    behind->gameObject()->AddComponent<BehindGoal>()->branka = goal;
  }
  auto* behindNet = Box("BehindNet" + tag, root, {s * (HalfLength + GoalDepth + 0.6f + 2.5f), 5.0f, 0.0f},
                        {5.0f, 10.0f, 2.0f * (GoalHalfWidth + 0.3f)}, MatchLayers::BehindGoal, true);
  behindNet->gameObject()->AddComponent<BehindGoal>()->branka = goal;

  auto* area = Box("PenaltyArea" + tag, root, {s * (PenaltyLine + HalfLength) * 0.5f, 5.0f, 0.0f},
                   {HalfLength - PenaltyLine, 10.0f, 2.0f * PenaltyHalfWidth}, MatchLayers::PenaltyArea, true);
  // The area follows the ball alone: the footballers standing in it need no contact test.
  area->SetContactLayers(MatchLayers::Mask(MatchLayers::Ball) | MatchLayers::Mask(MatchLayers::BallPickup));
  area->gameObject()->AddComponent<PenaltyArea>()->branka = goal;

  half.penaltyZ = s * PenaltyLine;
  half.matchfinishZ = -s * 25.0f;
  half.startRotation = -s * 90.0f;  // the defenders of this half face the other goal
  half.stadiumEntryPosition = PlaceMarker("StadiumEntry" + tag, root, {s * 6.0f, 0.0f, -44.0f});
  half.fieldEntryPosition = PlaceMarker("FieldEntry" + tag, root, {s * 4.0f, 0.0f, -33.5f});
  half.celebrationSpot = PlaceMarker("Celebration" + tag, root, {-s * 40.0f, 0.0f, -30.0f});
  half.ballPenaltyPoint = PlaceMarker("BallPenalty" + tag, root, {s * (HalfLength - PenaltySpot), 0.0f, 0.0f});
  half.playerPenaltyPoint = PlaceMarker("PlayerPenalty" + tag, root, {s * (HalfLength - PenaltySpot - 2.0f), 0.0f, -0.5f}, s * 90.0f);
  half.goalShootPoint = PlaceMarker("GoalShoot" + tag, root, {line, 1.0f, 0.0f});
  half.kickinPositionBall = PlaceMarker("KickinBall" + tag, root, {s * (HalfLength - 5.5f), 0.0f, 0.0f});
  // The keeper stands behind the ball, between it and his goal line, facing the pitch.
  half.kickinPositionGoalie = PlaceMarker("KickinGoalie" + tag, root, {s * (HalfLength - 3.5f), 0.0f, 0.0f}, -s * 90.0f);
  for (StadiumCornerSide cs : {StadiumCornerSide::Bottom, StadiumCornerSide::Top}) {
    const float z = cs == StadiumCornerSide::Top ? 1.0f : -1.0f;
    const std::string name = tag + (cs == StadiumCornerSide::Top ? "Top" : "Bottom");
    StadiumCorner& c = cs == StadiumCornerSide::Top ? half.topCorner : half.bottomCorner;
    const Vector3 ballSpot{s * (HalfLength - 0.5f), 0.0f, z * (HalfWidth - 0.5f)};
    const Vector3 takerSpot{s * (HalfLength + 1.0f), 0.0f, z * (HalfWidth + 1.0f)};
    c.ballPosition = PlaceMarker("CornerBall" + name, root, ballSpot);
    // The taker stands off the flag behind the ball, facing it, so that his run meets it.
    const float takerYaw = std::atan2(ballSpot.x - takerSpot.x, ballSpot.z - takerSpot.z) * pw::Mathf::Rad2Deg;
    c.playerPosition = PlaceMarker("CornerPlayer" + name, root, takerSpot, takerYaw);
    // The corner camera stands off the flag and looks over it into the penalty box.
    const Vector3 cam = CornerCameraSpot(s, z);
    const float camYaw = std::atan2(s * (HalfLength - 12.0f) - cam.x, -cam.z) * 180.0f / 3.14159265f;
    c.cameraPosition = PlaceMarker("CornerCamera" + name, root, cam, camYaw);
  }
}

CornerKickFormation* Formation(const std::string& name, pw::Transform* root, std::initializer_list<Vector3> points) {
  auto* go = pw::GameObject::Create(name, root);
  auto* f = go->AddComponent<CornerKickFormation>();
  int i = 0;
  for (const Vector3& p : points) f->positions.push_back(PlaceMarker(name + std::to_string(i++), &go->transform(), p));
  return f;
}
}  // namespace

Vector3 CornerCameraSpot(float end, float side) { return {end * (HalfLength + 8.0f), 9.0f, side * (HalfWidth + 9.0f)}; }

Stadium* BuildStadium(const StadiumLook& look) {
  MatchLayers::Define();
  auto* root = pw::GameObject::Create(look.name);
  pw::Transform* r = &root->transform();
  auto* stadium = root->AddComponent<Stadium>();
  stadium->crowdSceneId = look.crowdSceneId;

  auto grass = std::make_shared<pw::PhysicMaterial>();
  grass->name = "Grass";
  grass->bounciness = 0.5f;
  grass->dynamicFriction = grass->staticFriction = 0.6f;
  auto frame = std::make_shared<pw::PhysicMaterial>();
  frame->name = "GoalFrame";
  frame->bounciness = 0.6f;

  // The pitch box gives the pitch size; the surround keeps the ball on ground beyond the lines.
  auto* pitch = Box("Pitch", r, {0.0f, -0.5f, 0.0f}, {2.0f * HalfLength, 1.0f, 2.0f * HalfWidth}, MatchLayers::Field,
                    false, grass);
  pitch->gameObject()->SetTag(Core::HriskoTag);
  auto* surround = Box("Surround", r, {0.0f, -0.5f, 0.0f}, {2.0f * HalfLength + 40.0f, 1.0f, 2.0f * HalfWidth + 40.0f},
                       MatchLayers::Field, false, grass);
  surround->gameObject()->SetTag(Core::HriskoTag);
  // Stands: walls around the surround.
  for (float s : {1.0f, -1.0f}) {
    Box("StandX", r, {s * (HalfLength + 20.5f), 5.0f, 0.0f}, {1.0f, 10.0f, 2.0f * HalfWidth + 42.0f}, MatchLayers::Goal,
        false);
    Box("StandZ", r, {0.0f, 5.0f, s * (HalfWidth + 20.5f)}, {2.0f * HalfLength + 42.0f, 10.0f, 1.0f}, MatchLayers::Goal,
        false);
  }

  auto* field = pitch->gameObject()->AddComponent<StadiumField>();
  field->fieldCollider = pitch;
  field->cameraClampMin = {-HalfLength + 8.0f, 4.0f, -HalfWidth - 14.0f};
  field->cameraClampMax = {HalfLength - 8.0f, 30.0f, HalfWidth - 20.0f};
  stadium->field = field;

  BuildHalf(stadium, FieldSide::Left, r, frame);
  BuildHalf(stadium, FieldSide::Right, r, frame);

  auto pitchMat = BuildPitchVisuals(r, look, {HalfLength, HalfWidth, PenaltyLine, PenaltyHalfWidth, GoalHalfWidth, GoalHeight,
                                GoalDepth, PostThickness, PenaltySpot});
  BuildStadiumWeather(r, pitchMat);
  stadium->penaltyXMin = -PenaltyHalfWidth;
  stadium->penaltyXMax = PenaltyHalfWidth;

  // Touch lines: zones beyond them along the whole length.
  for (float s : {1.0f, -1.0f})
    Box("Aut", r, {0.0f, 5.0f, s * (HalfWidth + 0.3f + 4.0f)}, {2.0f * HalfLength, 10.0f, 8.0f}, MatchLayers::Aut, true);

  stadium->kickoffPosition = PlaceMarker("Kickoff", r, {-0.4f, 0.0f, 0.0f}, 90.0f);
  // For a team defending Left; slots are walked from the last one down.
  const Vector3 attackers[] = {{-0.5f, 0, 9},  {-0.5f, 0, -9}, {-9, 0, 20},  {-9, 0, -20}, {-12, 0, 5},
                               {-12, 0, -5},   {-24, 0, 14},   {-24, 0, -14}, {-26, 0, 0}};
  const Vector3 defenders[] = {{-10, 0, 0},  {-11, 0, 10},  {-11, 0, -10}, {-14, 0, 22}, {-14, 0, -22},
                               {-20, 0, 6},  {-20, 0, -6},  {-26, 0, 16},  {-26, 0, -16}, {-30, 0, 0}};
  for (const Vector3& p : attackers) stadium->kickoffAttackers.push_back(PlaceMarker("KickoffAttacker", r, p, 90.0f));
  for (const Vector3& p : defenders) stadium->kickoffDefenders.push_back(PlaceMarker("KickoffDefender", r, p, 90.0f));

  // For a corner at the bottom corner of the Right half.
  stadium->attackFormation = Formation("AttackCorner", r,
                                       {{44, 0, -4}, {43, 0, 2}, {41, 0, 6}, {45, 0, 5}, {38, 0, -1}, {36, 0, 8},
                                        {34, 0, -10}, {20, 0, 0}, {5, 0, 10}});
  stadium->defenseFormation = Formation("DefenseCorner", r,
                                        {{48, 0, -3}, {48, 0, 3}, {46, 0, -1}, {45, 0, 3}, {44, 0, -6}, {42, 0, 0},
                                         {40, 0, 4}, {38, 0, -8}, {30, 0, 2}, {15, 0, -5}});
  auto* trophyGo = pw::GameObject::Create("Trophy", r);
  auto* trophy = trophyGo->AddComponent<TeamPositionsBase>();
  trophy->positions.push_back(PlaceMarker("TrophyHolder", &trophyGo->transform(), {0, 0, -24}, 180.0f));
  for (int i = 0; i < 10; ++i)
    trophy->positions.push_back(PlaceMarker("TrophyPlayer", &trophyGo->transform(),
                                       {(i % 2 ? 1.0f : -1.0f) * (1.5f + 1.2f * (i / 2)), 0, -23.0f + (i / 2) * 0.2f},
                                       180.0f));
  stadium->trophyPositions = trophy;
  stadium->ballPlayersLightTr = PlaceMarker("BallPlayersLight", r, {0, 30, 0});
  stadium->fieldEntryBanner = PlaceMarker("FieldEntryBanner", r, {0, 0, -34});
  stadium->fieldEntryBanner->SetActive(false);
  return stadium;
}
