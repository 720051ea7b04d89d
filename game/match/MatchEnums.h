/*
 * Gives the match code its shared vocabulary of sides, phases, headings and statistics as scoped
 * enums with fixed values. Teams and pitch halves are separate types, so code has to ask which
 * team defends a half, as IMatchController::TeamDefending does.
 */
#pragma once
// Small enumerations shared by the match, the footballers and the practice games.

enum class TeamSide { Home = 0, Away = 1 };
enum class FieldSide { Left = 0, Right = 1 };
enum class StadiumCornerSide { Bottom = 0, Top = 1 };
enum class FieldObjectType { Unknown = 0, FieldPlayer = 1, Goalkeeper = 2, Ball = 3 };
enum class PlayerGeneration { Unknown = 0, First = 1, Second = 2 };
enum class Heading { Left = 0, Right = 1, Top = 2, Bottom = 3, TopLeft = 4, TopRight = 5, BottomLeft = 6, BottomRight = 7 };
// Zero is Unknown, so a value-initialised state names no phase of play.
enum class GameState {
  Unknown = 0,
  MatchPreview = 1,
  Kickoff = 2,
  Match = 3,
  PenaltyAttacking = 4,
  PenaltyDefending = 5,
  Corner = 6,
  FreeKick = 7
};
enum class PratciseGameMode { Unknown = 0, Normal = 1, Corner = 2, PenaltyAttacking = 3, PenaltyDefending = 4, FreeKick = 5 };
enum class GameStatType {
  Unknown = 0,
  Pass = 1,
  Shot = 2,
  Tackle = 3,
  SlideTackle = 4,
  Distance = 5,
  TrickTackle = 6,
  Trick = 7,
  Aut = 8,
  Corner = 9
};
