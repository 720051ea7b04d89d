/*
 * Gathers the game's fixed values as compile-time constants on a class that can't be instantiated,
 * and adds typed entry points for saving and loading. The functions that need run-time or
 * build-time input are defined in Core.cpp, while the Save and Load templates pass straight
 * through to CoreSaveBinding. A caller joins the two halves: it gets a full path from one of the
 * SaveFile functions and hands it with its graph to Save or Load. Some constants repeat or mirror
 * others, so those have to be changed together.
 */
#pragma once
// The game's constant table: every key, build index, save-file name, tuning number and id is
// written here once. Save-file paths join the data folder with the file name.
#include <string>

#include "engine/core/Math.h"

struct CoreSaveBinding;

class Core {
 public:
  Core() = delete;

  // Resource paths.
  static constexpr const char* AssetsResourcesPath = "Assets/Resources/";
  // The {0} marks the place for the caller's text. Filling it with Formations/442 gives
  // Assets/Resources/Formations/442.asset, the same path that FormationFullPathFormat gives for
  // 442 alone.
  static constexpr const char* ResourceAssetsFullPath = "Assets/Resources/{0}.asset";
  // The relative paths come in pairs, a folder with its closing slash and a format that repeats
  // that folder. The strings are separate literals, so a renamed folder has to be changed in both,
  // and for formations and databases also in the full-path formats below.
  static constexpr const char* FormationsDirRel = "Formations/";
  static constexpr const char* FormationsPathFormat = "Formations/{0}";
  static constexpr const char* AIDirRel = "AI/";
  static constexpr const char* AIPathFormat = "AI/{0}";
  static constexpr const char* DatabasesDirRel = "Databases/";
  static constexpr const char* DatabasesPathFormat = "Databases/{0}";
  static constexpr const char* FormationFullPathFormat = "Assets/Resources/Formations/{0}.asset";
  static constexpr const char* DatabaseFullPathFormat = "Assets/Resources/Databases/{0}.asset";
  static constexpr const char* LocalizationTemplatePath = "Prefabs/LocalizationManager";
  static constexpr const char* LocalizationDefaultVocabularyName = "_default";
  static constexpr const char* LocalizationRelPath = "Localization";
  static constexpr const char* LocalizationVocabularyFormat = "Localization/{0}";

  // Preference keys. "hashed" keys go through GameData (integrity companions), the others
  // straight to the preference store.
  static constexpr const char* SelectedSeasonTeamIDKey = "selectedSeasonTeamID";          // hashed int
  static constexpr const char* SelectedTournamentTeamIDKey = "selectedTournamentTeamID";  // hashed int
  static constexpr const char* SelectedCareerTeamIDKey = "selectedCareerTeamID";          // hashed int
  static constexpr const char* SelectedCopaTeamIDKey = "selectedCopaTeamID";              // hashed int
  static constexpr const char* SelectedVuDTeamIDKey = "selectedVuDTeamID";                // hashed int
  static constexpr const char* TournamentVersionKey = "tournamentVersion";                // hashed int
  static constexpr const char* TournamentDrawNumKey = "tournamentDrawNum";                // hashed int
  static constexpr const char* SeasonVersionKey = "seasonVersion";                        // hashed int
  static constexpr const char* MaxFinishedPracticeIDKey = "maxPracticeFinishedID";        // hashed int
  static constexpr const char* PracticeRewardIDKey = "practiceReward";                    // plain prefix
  static constexpr const char* RateDialogSubmittedKey = "rateDialogSubmitted";            // hashed int
  static constexpr const char* ShowRateDialogKey = "showRateDialog";                      // hashed int
  static constexpr const char* SessionsStartedSinceRate = "sessionsStarted";              // hashed int
  static constexpr const char* MaxFinishedCareerIDKey = "maxCareerFinishedID";            // hashed int
  static constexpr const char* CareerRewardIDKey = "careerReward";                        // hashed int
  static constexpr const char* DailyChallengeCycleTimeoutKey = "dailyChallengeCycleTimeout";  // hashed string
  // Default 1 means a reader has to pass 1 as the fallback; falling back to 0 would make a fresh
  // install start silent. MusicToggleKey follows the same rule.
  static constexpr const char* SoundToggleKey = "app_sounds";                             // plain int, default 1
  static constexpr const char* GameTimeKey = "gameTime";                                  // plain int
  static constexpr const char* MusicToggleKey = "musicVolume";                            // plain int, default 1
  static constexpr const char* LevelUpXPCurrent = "xpCurrent";                            // hashed int
  static constexpr const char* LevelUpXPClaimed = "xpClaimed";                            // hashed int
  static constexpr const char* PratciseToMenuCategory = "pratciseToMenuCategory";
  static constexpr const char* LastAdTimeKey = "lastAdTime";                              // hashed int
  static constexpr const char* PratciseCountSinceLastAdKey = "pratciseCountSinceLastAd";  // hashed int
  // Plain flags the game scenes leave for the menu, which reads and clears them.
  static constexpr const char* FinishedKey = "finished";                                  // plain int, a Type* code
  static constexpr const char* RewardKey = "reward";                                      // plain int, a Type* code
  static constexpr const char* CopaMatchLostKey = "copaMatchLost";                        // plain int 0/1
  static constexpr const char* VuDMatchLostKey = "vudMatchLost";                          // plain int 0/1
  static constexpr const char* TournamentMatchLostKey = "tournamentMatchLost";            // plain int 0/1
  static constexpr const char* UnlockCopaKey = "unlockCopa";                              // plain int 0/1
  static constexpr const char* UnlockVuDKey = "unlockVuD";                                // plain int 0/1

  // Save-file names; the *SaveFile() accessors give the full path in the data folder.
  static constexpr const char* SeasonProgressSaveFileName = "seasonProgress.save";
  static constexpr const char* SeasonScheduleSaveFileName = "seasonSchedule.save";
  static constexpr const char* SeasonSchedulerSaveFileName = "seasonScheduler.save";
  static constexpr const char* SeasonTeamStatsSaveFileName = "seasonTeamStats.save";
  static constexpr const char* TournamentProgressSaveFileName = "tournamentProgress.save";
  static constexpr const char* TournamentTeamStatsSaveFileName = "tournamentTeamStats.save";
  static constexpr const char* TournamentProgress2SaveFileName = "tournamentProgress2.save";
  static constexpr const char* TournamentProgress2PlayoffSaveFileName = "tournamentProgress2_playoff.save";
  static constexpr const char* TournamentTeamStats2SaveFileName = "tournamentTeamStats2.save";
  static constexpr const char* CareerProgressSaveFileName = "careerProgress.save";
  static constexpr const char* DailyChallengeProgressSaveFileName = "dailyChallengeProgress.save";
  static constexpr const char* CopaProgressSaveFileName = "copaProgress.save";
  static constexpr const char* VuDProgressSaveFileName = "vudProgress.save";
  static constexpr const char* AchievementProgressSaveFileName = "achievementProgress.save";
  static constexpr const char* TeamCustomizationProgressSaveFileName = "teamCustomizationProgress.save";

  static std::string SeasonProgressSaveFile();
  static std::string SeasonScheduleSaveFile();
  static std::string SeasonSchedulerSaveFile();
  static std::string SeasonTeamStatsSaveFile();
  static std::string TournamentProgressSaveFile();
  static std::string TournamentTeamStatsSaveFile();
  static std::string TournamentProgress2SaveFile();
  static std::string TournamentProgress2PlayoffSaveFile();
  static std::string TournamentTeamStats2SaveFile();
  static std::string CareerProgressSaveFile();
  static std::string DailyChallengeProgressSaveFile();
  static std::string CopaProgressSaveFile();
  static std::string VuDProgressSaveFile();
  static std::string AchievementProgressSaveFile();
  static std::string TeamCustomizationProgressSaveFile();

  // Competition numbers.
  static constexpr int TournamentNumberOfGroups = 8;
  static constexpr int TournamentTeamsPerGroup = 4;
  static constexpr int TournamentNumMutualMatches = 2;
  static constexpr int TournamentNumPlayoffQualifiers = 2;

  // Engine globals restored by ResetConstants.
  static constexpr float BaseTimeScale = 1.0f;
  static constexpr float BaseGravityY = -9.81f;

  // Match camera preset indices.
  static constexpr int CameraModeDefault = 2;
  static constexpr int CameraModeFulltime = 3;
  static constexpr int CameraModeMatchKickoff = 7;
  static constexpr int CameraModeMatchPreview = 8;
  static constexpr int CameraModeMatchGoalHome = 10;
  static constexpr int CameraModeMatchGoalAway = 11;
  static constexpr int CameraModeMatchPreviewInit = 12;
  static constexpr int CameraModePenaltyHome = 13;
  static constexpr int CameraModePenaltyAway = 14;
  static constexpr int CameraModeDefaultNoTiltNoFocus = 15;
  static constexpr int CameraModeCorner = 16;
  static constexpr int CameraModeDefaultNoTilt = 17;
  static constexpr int CameraModeFreeKick = 18;
  static constexpr int CameraModeDefaultNoTiltWithOffset = 20;
  static constexpr int CameraModeTrophyCelebration = 21;
  static constexpr int CameraModeHigherNoTiltWithOffset = 22;
  static constexpr int CameraModeThrowIn = 23;

  // Scene build indices (0 is the splash scene).
  static constexpr int SceneMainMenu = 1;
  static constexpr int SceneMain = 2;
  static constexpr int SceneMainBg = 3;
  static constexpr int SceneMatchDay = 4;
  static constexpr int SceneCrowd = 5;
  static constexpr int SceneMainMenuRewardScreen = 6;
  static constexpr int ScenePratcise = 7;
  static constexpr int SceneStadionKingdom = 8;
  static constexpr int SceneTrophyRoom = 9;
  static constexpr int SceneLevelUp = 10;
  static constexpr int SceneStadionDruhy = 11;
  static constexpr int SceneCrowdDruhy = 12;
  static constexpr int SceneDivisionUp = 13;
  static constexpr int SceneSplash = 14;
  static constexpr int SceneMainTest = 15;
  // The SubScene numbers start again at 14, so 14 and 15 also belong to SceneSplash and
  // SceneMainTest. Keep the two sets apart: a bare 15 doesn't tell which is meant, and a switch
  // with both SceneMainTest and SubSceneCareerDailyChallenge as cases doesn't compile.
  static constexpr int SubSceneCareerBasics = 14;
  static constexpr int SubSceneCareerDailyChallenge = 15;
  static constexpr int SubSceneCareerCopa = 16;
  static constexpr int SubSceneCareerVuD = 17;
  static constexpr int SubSceneSeason = 18;
  static constexpr int SubSceneTournament = 19;
  static constexpr int SubSceneQuickMatch = 20;

  // Finish and reward codes of the "finished" and "reward" preferences (0 = nothing).
  static constexpr int TypeTournament = 1;
  static constexpr int TypeSeason = 3;
  static constexpr int TypePratcise = 4;
  static constexpr int TypeCopaQualify = 5;
  static constexpr int TypeCopaPlayoff = 6;
  static constexpr int TypeVuDQualify = 7;
  static constexpr int TypeVuDPlayoff = 8;
  // A separate numbering in which 0 is a real stage, unlike the Type codes, where it means
  // nothing.
  static constexpr int TournamentStageGroups = 0;
  static constexpr int TournamentStagePlayOff = 1;

  // Gameplay numbers.
  static constexpr float AIThrowinTimeout = 0.5f;
  static constexpr float AIPenaltyTimeout = 2.0f;
  static constexpr float ShootingArrowMovementSpeed = 75.0f;
  static constexpr float TackleDist = 3.0f;
  static constexpr float TrickCooldown = 1.0f;
  static constexpr int LastPratciseId = 15;
  static constexpr int LastBasicsTrophyId = 7;
  // Copa comes after VuD in the trophy ids, 17 against 16, but before it in the Type codes and the
  // achievement ids, so one order can't be derived from the other.
  static constexpr int CopaTrophyId = 17;
  static constexpr int VuDTrophyId = 16;
  static constexpr int BasicsLastTrophyNodeId = 11;
  static constexpr int FirstRateDialogSessionNum = 1;
  static constexpr int RateDialogSessionTimeout = 15;
  static constexpr int MinRatingToOpenMarket = 1;
  static constexpr int CopaRequiredStarsToQualify = 16;
  static constexpr int VuDRequiredStarsToQualify = 14;
  static constexpr int CustomizationLocations = 2;
  static constexpr int CustomizationWeathers = 4;
  static constexpr int CustomizationMatchLengths = 5;
  static constexpr int CustomizationGameModes = 6;
  static constexpr const char* HriskoTag = "Hrisko";
  // The two angles mirror each other around -90: each lies 22.5 away from it. Changing one alone
  // makes the left and right corners uneven.
  static constexpr float CornerKickLeftAngle = -67.5f;
  static constexpr float CornerKickRightAngle = -112.5f;
  static constexpr float BallZeroY = 0.25f;
  // Rounded reciprocals of each other, to be changed together. Their product is about 0.999995, so
  // 100 converted there and back comes out as about 99.9995, and repeated round trips add up the
  // loss.
  static constexpr float PixelsToMeters = 1.8963f;
  static constexpr float MetersToPixels = 0.52734f;

  // Mode colours (opaque).
  static constexpr pw::Color QuickMatchColor = pw::Color::FromBytes(208, 255, 0);
  static constexpr pw::Color SeasonColor = pw::Color::FromBytes(0, 230, 235);
  static constexpr pw::Color TournamentColor = pw::Color::FromBytes(69, 255, 182);
  static constexpr pw::Color PratciseColor = pw::Color::FromBytes(152, 176, 179);
  static constexpr pw::Color CareerColor = pw::Color::FromBytes(131, 255, 244);

  // Ads. The application key is a build setting (PW_AD_NETWORK_APP_KEY), not a literal here.
  static const char* AdNetworkAppKey();
  static constexpr const char* BaseAdPlacementId = "DefaultInterstitial";
  static constexpr const char* RewardAdPlacementId = "DefaultRewardedVideo";
  static constexpr int AdTimeout = 120;
  static constexpr int PratciseCountSinceLastAd = 2;

  // Rich-text formats.
  static constexpr const char* WhiteRichText = "<color=white>{0}</color>";
  static constexpr const char* WhiteBoldRichText = "<color=white><b>{0}</b></color>";
  static constexpr const char* BoldRichText = "<b>{0}</b>";

  // Achievement ids 1..85; callers pick neighbours by position, so the order matters.
  // Basics.
  static constexpr int AchievementBasicsPickClubId = 1;
  static constexpr int AchievementBasicsReachLevelId = 2;
  static constexpr int AchievementBasicsClaimMotioId = 3;
  static constexpr int AchievementBasicsClaimVelitorId = 4;
  static constexpr int AchievementBasicsClaimDirigentesId = 5;
  static constexpr int AchievementBasicsClaimMunioId = 6;
  static constexpr int AchievementBasicsClaimEventumId = 7;
  static constexpr int AchievementBasicsClaimIlludoId = 8;
  static constexpr int AchievementBasicsClaimVictoriaId = 9;
  static constexpr int AchievementBasicsAllMovementId = 10;
  static constexpr int AchievementBasicsAllPassId = 11;
  static constexpr int AchievementBasicsAllShootId = 12;
  static constexpr int AchievementBasicsAllKickId = 13;
  static constexpr int AchievementBasicsAllDefendId = 14;
  static constexpr int AchievementBasicsAllTrickId = 15;
  static constexpr int AchievementBasicsAllSpecialId = 16;
  // Daily challenges.
  static constexpr int AchievementDailyChallengeProfileId = 17;
  static constexpr int AchievementDailyChallengeFullCycleId = 18;
  static constexpr int AchievementDailyChallengeDoubleBonusId = 19;
  // Silver, gold, platinum and diamond are consecutive and rising, so a tier's id is 20 plus its
  // zero-based rank: diamond is 20 + 3 = 23.
  static constexpr int AchievementDailyChallengeSilverId = 20;
  static constexpr int AchievementDailyChallengeGoldId = 21;
  static constexpr int AchievementDailyChallengePlatinumId = 22;
  static constexpr int AchievementDailyChallengeDiamondId = 23;
  // The five modes are ordered differently from the quick-match ids. Adding 37 takes ultra rush
  // from 24 to 61 and zero defence from 25 to 62, but bouncy ball, 26, would land on 63, which is
  // crazy power; its quick-match id is 65.
  static constexpr int AchievementDailyChallengeUltraRushId = 24;
  static constexpr int AchievementDailyChallengeZeroDefenceId = 25;
  static constexpr int AchievementDailyChallengeBouncyBallId = 26;
  static constexpr int AchievementDailyChallengeCrazyPowerId = 27;
  static constexpr int AchievementDailyChallengeThunderKicksId = 28;
  static constexpr int AchievementDailyChallengeReplayLevelId = 29;
  // Zeri.
  static constexpr int AchievementCopaMaxStarsId = 30;
  static constexpr int AchievementCopaTournamentQualificationId = 31;
  static constexpr int AchievementCopaCompleteId = 32;
  static constexpr int AchievementCopaGoalsId = 33;
  static constexpr int AchievementCopaDifferentTeamId = 34;
  static constexpr int AchievementCopaNoLossId = 35;
  static constexpr int AchievementCopaEnterId = 36;
  // Champions (VuD).
  static constexpr int AchievementChampionsMaxStarsId = 37;
  static constexpr int AchievementChampionsTournamentQualificationId = 38;
  static constexpr int AchievementChampionsCompleteId = 39;
  static constexpr int AchievementChampionsGoalsId = 40;
  static constexpr int AchievementChampionsDifferentTeamId = 41;
  static constexpr int AchievementChampionsNoLossId = 42;
  static constexpr int AchievementChampionsEnterId = 43;
  // Tournament.
  static constexpr int AchievementTournamentWinHomeId = 44;
  static constexpr int AchievementTournamentWinAwayId = 45;
  static constexpr int AchievementTournamentReachQuarterfinalsId = 46;
  static constexpr int AchievementTournamentReachSemifinalsId = 47;
  static constexpr int AchievementTournamentReachFinalsId = 48;
  static constexpr int AchievementTournamentWinFinalsId = 49;
  static constexpr int AchievementTournamentNoLossId = 50;
  static constexpr int AchievementTournamentCompleteId = 51;
  // Season.
  static constexpr int AchievementSeasonCompleteId = 52;
  static constexpr int AchievementSeasonWinId = 53;
  static constexpr int AchievementSeasonFinishTop3Id = 54;
  static constexpr int AchievementSeasonFinishTop5Id = 55;
  // Quick match.
  static constexpr int AchievementQuickMatchWinRioId = 56;
  static constexpr int AchievementQuickMatchWinLondonId = 57;
  static constexpr int AchievementQuickMatchWinSunnyWeatherId = 58;
  static constexpr int AchievementQuickMatchWinRainyWeatherId = 59;
  static constexpr int AchievementQuickMatchWinSnowyWeatherId = 60;
  static constexpr int AchievementQuickMatchWinUltraRushId = 61;
  static constexpr int AchievementQuickMatchWinZeroDefenseId = 62;
  static constexpr int AchievementQuickMatchWinCrazyPowerId = 63;
  static constexpr int AchievementQuickMatchWinThunderKicksId = 64;
  static constexpr int AchievementQuickMatchWinBouncyBallId = 65;
  static constexpr int AchievementQuickMatchWinClassicId = 66;
  static constexpr int AchievementQuickMatchUseRandomId = 67;
  // General.
  static constexpr int AchievementGeneralDailyLoginId = 68;
  static constexpr int AchievementGeneralMatchPlayId = 69;
  static constexpr int AchievementGeneralMatchWinId = 70;
  static constexpr int AchievementGeneralDailyChallengeReplayId = 71;
  static constexpr int AchievementGeneralDailyChallengeConsecutiveId = 72;
  static constexpr int AchievementGeneralGoalsId = 73;
  static constexpr int AchievementGeneralPassesId = 74;
  static constexpr int AchievementGeneralTacklesId = 75;
  static constexpr int AchievementGeneralSlidesId = 76;
  static constexpr int AchievementGeneralThrowInsId = 77;
  static constexpr int AchievementGeneralCornerKicksId = 78;
  static constexpr int AchievementGeneralTrickPlayersId = 79;
  static constexpr int AchievementGeneralPenaltyGoalsId = 80;
  static constexpr int AchievementGeneralPenaltyCatchesId = 81;
  static constexpr int AchievementGeneralPenaltyWinId = 82;
  static constexpr int AchievementGeneralPenaltyLossId = 83;
  static constexpr int AchievementGeneralDistanceId = 84;
  static constexpr int AchievementGeneralModifyMatchLengthId = 85;
  // Equals the last id only because the ids start at 1 without gaps; raise it with each new
  // achievement. A zero-based table needs id - 1 as its index, so id 85 sits in slot 84, while a
  // table indexed by the id itself needs 86 slots.
  static constexpr int AchievementCount = 85;

  // Restores the time scale and gravity that a paused scene or a ball flight may have changed.
  static void ResetConstants();

  // The folder that holds the save files (created on first save when missing).
  static const std::string& DataPath();

  // The library record that holds the game's save classes. Files name it; never change it.
  static constexpr const char* SaveLibraryName = "Pitchwise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // Save and load one graph of save classes (see CoreSave.h, which defines them: include it
  // where a file is saved or loaded; a call without it fails to compile on CoreSaveBinding).
  template <class T, class B = CoreSaveBinding>
  static bool Save(const std::string& path, const T& graph) {
    // Calling through B delays the lookup of Save until a caller instantiates the template. Naming
    // CoreSaveBinding directly would fail right here, since the type is still incomplete. Check
    // the result: a failed write comes back as false.
    return B::Save(path, graph);
  }
  // T is taken from the graph argument, so the variable's type decides what the file must hold.
  // Its previous contents are gone even when loading fails, because the binding clears it first.
  template <class T, class B = CoreSaveBinding>
  static bool Load(const std::string& path, T& graph) {
    return B::Load(path, graph);
  }
  // For callers that treat a first start and a damaged save differently: false with an empty error
  // means no file, false with a text means the file is there but couldn't be read or decoded.
  template <class T, class B = CoreSaveBinding>
  static bool Load(const std::string& path, T& graph, std::string& error) {
    return B::Load(path, graph, error);
  }

 private:
  // fileName must not be null and has to be relative: joining an absolute path would discard the
  // data folder.
  static std::string SavePath(const char* fileName);
};
