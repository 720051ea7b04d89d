// The team editor in the real menu scene: typed names and numbers checked and kept on disk, the
// edited marks, the stored unlocks and the unlock by rewarded video on the stand-in services.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/Database.h"
#include "game/content/PlayerDatabase.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/core/GameData.h"
#include "game/devtools/DevProfiles.h"
#include "game/practice/Bublinka.h"
#include "game/progress/TeamCustomizationProgress.h"
#include "game/services/AdWait.h"
#include "game/services/IAdFactory.h"
#include "game/ui/screens/QuickMatchRosterPlayer.h"
#include "game/ui/screens/QuickMatchTeam.h"
#include "game/ui/screens/TeamCustomization.h"
#include "game/ui/screens/TeamCustomizationCustomPlayer.h"
#include "game/ui/shell/InputFieldCustom.h"
#include "game/ui/shell/MenuFixture.h"
#include "support/AdsDouble.h"

namespace {
using menutest::MenuFixture;

// An ad provider whose rewarded video is ready or not and ends as told.
using pwtest::AdsDouble;

// Counts the lines in the analytics log that carry the given name. Each match overwrites `last`,
// so it ends up with the parameters of the latest one and stays untouched when there is none. A
// missing log file counts as 0.
int AnalyticsCount(const std::filesystem::path& dir, const std::string& name, nlohmann::json* last = nullptr) {
  std::ifstream in(dir / "analytics.jsonl");
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    // Parsing is told not to throw; a line that isn't valid JSON comes back as discarded and is
    // skipped, so a half-written line doesn't end the test.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded() && j.value("name", "") == name) {
      ++n;
      if (last) *last = j["params"];
    }
  }
  return n;
}

// Works on code points, not bytes, so accented letters in player names are lowered too and the
// UTF-8 text stays whole.
std::string Lowered(const std::string& s) {
  std::u32string t = pw::ui::Utf8::Decode(s);
  for (char32_t& c : t) c = pw::ui::Utf8::ToLower(c);
  return pw::ui::Utf8::Encode(t);
}

std::string Stored() {
  std::string s;
  return GameData::GetString(TeamCustomization::UnlockedKey, s) ? s : "";  // unreadable reads as empty
}

class TeamEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The profile is written before the menu boots, so the hub and the editor start from this
    // stored progress.
    DevProfiles::Find("career-complete")->seed();
    hub = f.Boot(40);
    ASSERT_TRUE(hub);
    w = dynamic_cast<TeamCustomization*>(hub->teamCustomizationWindow.Get());
    ASSERT_TRUE(w);
  }
  // The tests hand in a provider that lives on their own stack. Dropping the pointer here covers a
  // test that leaves early through a failed ASSERT and never reaches its own reset.
  void TearDown() override { IAdFactory::SetInstance(nullptr); }
  void Open() {
    // All windows are reset first, so this works as a fresh visit even when the editor is already
    // open.
    hub->ResetWindows(false);
    f.te.Frames(3);
    hub->TeamCustomizationClicked();
    f.te.Frames(3);
  }
  // The editing page of the first club, unlocked beforehand.
  void Edit() {
    // The first visit only serves to learn which team is selected. Its id is then stored as
    // unlocked, and the editor is closed and opened again so that the new list takes effect before
    // Accept is pressed.
    Open();
    GameData::SetString(TeamCustomization::UnlockedKey, std::to_string(w->SelectedTeamId()) + ",");
    hub->ResetWindows(false);
    f.te.Frames(2);
    Open();
    ASSERT_TRUE(w->TeamUnlocked());
    w->AcceptClicked();
    f.te.Frames(2);
    ASSERT_TRUE(w->Editing());
  }
  TeamCustomizationCustomPlayer* Line(int i) { return w->Lines()[static_cast<size_t>(i)].Get(); }
  // Walks the selected team's players and returns the one at position i, to match Line(i) on the
  // page. Null when the team has i players or fewer.
  const TeamPlayerDefinition* Row(int i) {
    int k = 0;
    for (const TeamPlayerDefinition& p : Database::Players()->GetPlayersByTeamId(w->SelectedTeamId()))
      if (k++ == i) return &p;
    return nullptr;
  }
  // Puts in text as a finished entry and then calls the given check by hand, so a test chooses
  // which of the line's checks runs and skips the per-character typing.
  void Enter(InputFieldCustom* field, const std::string& text, void (TeamCustomizationCustomPlayer::*check)(),
             TeamCustomizationCustomPlayer* line) {
    field->SetTextWithoutNotify(text);
    (line->*check)();
  }
  // Loads a separate progress object from storage instead of asking the shared instance, so a
  // result here proves that the edit was written. Null means that loading failed or that the
  // player has no stored edit.
  std::shared_ptr<TeamCustomizationPlayer> OnDisk(int playerId) {
    TeamCustomizationProgress disk;
    std::shared_ptr<TeamCustomizationPlayer> p;
    if (disk.LoadProgress(true)) disk.GetPlayerById(playerId, p);
    return p;
  }

  MenuFixture f;
  MainMenu* hub = nullptr;
  TeamCustomization* w = nullptr;
};

TEST(TeamEditorRules, TheNameFieldsTakeOneHyphenSpaceAndApostropheBetweenLettersAndSixteenCharacters) {
  MenuFixture f;
  auto* go = pw::GameObject::Create("Field");
  auto* field = go->AddComponent<InputFieldCustom>();
  field->contentType = pw::ui::InputField::ContentType::Name;  // as the editor's name fields
  // Called once the content type is set, since it is the name rules that the cases below try.
  field->SetValidation();
  field->characterLimit = TeamCustomizationCustomPlayer::MaxNameLength;
  const std::pair<const char*, const char*> cases[] = {
      {"Jean-Luc", "Jean-luc"},            // a hyphen inside (the field writes words' first letters big)
      {"Jean-Luc-Paul", "Jean-lucpaul"},   // not a second one
      {"Anne -Marie", "Anne Marie"},       // not after a space
      {" Bob", "Bob"},                     // no space first
      {"O'Neil", "O'Neil"},                // an apostrophe inside
      {"Abcdefghijklmnopq", "Abcdefghijklmnop"},  // 17 letters: the 17th refused
  };
  for (auto [typed, kept] : cases) {
    field->SetTextWithoutNotify("");
    // Type feeds the text through the field's rules, which is what the cases need: a refused
    // character is left out and the rest goes on, so the second hyphen vanishes and "Paul" joins
    // "luc".
    field->Type(typed);
    EXPECT_EQ(field->text(), kept) << typed;
  }
}

TEST(TeamEditorRules, TheStoredUnlocksAreASetOfIdsWhateverTheirLength) {
  std::string all;
  // 76 ids with their commas make 9 x 2 + 67 x 3 = 219 characters, a list long enough to show that
  // parsing doesn't stop at some length.
  for (int i = 1; i <= 76; ++i) all += std::to_string(i) + ",";
  // Entries that aren't positive ids are dropped one by one without losing the rest: in the last
  // case the blanks, -3 and a number too big for an int go, and only 7 remains.
  const std::pair<std::string, std::set<int>> cases[] = {
      {"", {}}, {"12,", {12}}, {"12,40,", {12, 40}}, {"x,12,", {12}}, {",,7,,-3,99999999999,", {7}},
  };
  for (const auto& [text, ids] : cases) EXPECT_EQ(TeamCustomization::ParseUnlocked(text), ids) << text;
  EXPECT_EQ(TeamCustomization::ParseUnlocked(all).size(), 76u) << "every team unlocked still unlocks each";
  // Between the limits the value rises in a straight line: 16:9 is about 1.778, so 0.25 + 0.75 x
  // 0.278 / 0.7 gives about 0.548.
  EXPECT_FLOAT_EQ(TeamCustomization::MatchForAspect(16.0f / 9.0f), 0.25f + 0.75f * (16.0f / 9.0f - 1.5f) / 0.7f);
  // The same line would give about 1.21 at 2.4 and 0.04 at 1.3, so these two checks show the
  // result is held between 0.25 and 1.
  EXPECT_FLOAT_EQ(TeamCustomization::MatchForAspect(2.4f), 1.0f);
  EXPECT_FLOAT_EQ(TeamCustomization::MatchForAspect(1.3f), 0.25f);
  for (int i = 0; i < 11; ++i) EXPECT_FALSE(TeamCustomization::PositionLabel(i).empty());
  // Slots 1, 5 and 10 joined into one string, so a single comparison covers a defender, a
  // midfielder and a forward.
  EXPECT_EQ(TeamCustomization::PositionLabel(1) + TeamCustomization::PositionLabel(5) + TeamCustomization::PositionLabel(10),
            "DLMLFC");
  // Eleven players use slots 0 to 10; the first index past them gives an empty label instead of
  // reading beyond the table.
  EXPECT_EQ(TeamCustomization::PositionLabel(11), "");
  // Zero is the answer for anything that isn't a shirt number from 1 to 99, be it blank, letters,
  // negative or three digits. A leading zero is allowed, so "07" reads as 7.
  const std::pair<const char*, int> numbers[] = {{"", 0}, {"0", 0}, {"abc", 0}, {"100", 0}, {"-5", 0}, {"1", 1}, {"99", 99}, {"07", 7}};
  for (auto [text, n] : numbers) EXPECT_EQ(TeamCustomizationCustomPlayer::ParseNumber(text), n) << text;
}

TEST_F(TeamEditor, TheFirstVisitShowsEuropeanClubsWithALockedEditButtonAndTheEditorsLabels) {
  Open();
  EXPECT_FALSE(w->IsHidden());
  EXPECT_EQ(w->CurrentTeamType(), TeamType::Club);
  EXPECT_EQ(w->Filter(), TeamTypeFlag::Europe);
  ASSERT_GT(w->TeamsLength(), 0);
  EXPECT_EQ(w->SelectedTeamId(), w->Teams()[0]->TeamID());
  EXPECT_FALSE(w->TeamUnlocked());
  EXPECT_TRUE(w->editButtonImageTr->enabled());
  EXPECT_TRUE(w->editButtonUnlockText->enabled());
  EXPECT_EQ(w->editButtonText->alignment(), pw::ui::TextAnchor::MiddleLeft);
  // A long text locked is shown at 40: "EDIT TEAM" at 50 is wider than 220 units.
  pw::ui::Text* t = w->editButtonText.Get();
  t->SetFontSize(50);
  // The width is measured at size 50 and the expected size worked out from it, so the check
  // doesn't depend on the font or the language of the label.
  const bool wide = t->preferredWidth() >= 220.0f;
  hub->ResetWindows(false);
  f.te.Frames(2);
  // The size set above is only for measuring. Opening the editor again makes it choose the size
  // itself, which is what the next check reads.
  Open();
  EXPECT_EQ(t->fontSize(), wide ? 40 : 50);
  // The locked button's label is as wide as its text plus the icon and a gap of 10.
  EXPECT_FLOAT_EQ(t->rectTransform()->sizeDelta().x,
                  t->preferredWidth() + w->editButtonImageTr->rectTransform()->rect().width + 10.0f);
  EXPECT_EQ(w->Roster()[1]->posText->text(), "DL");
  EXPECT_EQ(w->Roster()[9]->posText->text(), "FC");
  w->SwitchType(true);
  EXPECT_EQ(w->CurrentTeamType(), TeamType::Nation);
  EXPECT_EQ(w->Filter(), TeamTypeFlag::Europe) << "the region is kept";
}

TEST_F(TeamEditor, EntriesAreCheckedAndAnEditBackToTheSquadDataIsRemoved) {
  Edit();
  TeamCustomizationCustomPlayer* line = Line(10);
  const TeamPlayerDefinition* row = Row(10);
  ASSERT_TRUE(line && row);
  const std::string number = std::to_string(row->JerseyNumber());
  // The cases run in turn on the same line without a reset, so each one also relies on the
  // previous entry having been put back to the squad data.
  struct Case {
    const char* what;
    InputFieldCustom* field;
    void (TeamCustomizationCustomPlayer::*check)();
    std::string typed, shown;
  } cases[] = {
      {"an empty surname comes back", line->surnameField.Get(), &TeamCustomizationCustomPlayer::SurnameCheck, "", row->LastName()},
      {"a surname of separators comes back", line->surnameField.Get(), &TeamCustomizationCustomPlayer::SurnameCheck, " -", row->LastName()},
      {"0 comes back", line->numberField.Get(), &TeamCustomizationCustomPlayer::NumberCheck, "0", number},
      {"letters come back", line->numberField.Get(), &TeamCustomizationCustomPlayer::NumberCheck, "abc", number},
      {"another letter case alone is no edit", line->surnameField.Get(), &TeamCustomizationCustomPlayer::SurnameCheck,
       pw::ui::Utf8::ToUpper(row->LastName()), row->LastName()},
  };
  for (const Case& c : cases) {
    Enter(c.field, c.typed, c.check, line);
    EXPECT_EQ(c.field->text(), c.shown) << c.what;
  }
  EXPECT_FALSE(OnDisk(row->PlayerId())) << "nothing of that is an edit";
  // Restore is offered only when there is something to restore, so five rejected entries must
  // leave it off.
  EXPECT_FALSE(w->restoreButton->interactable());

  Enter(line->surnameField.Get(), "Rossi- ", &TeamCustomizationCustomPlayer::SurnameCheck, line);
  Enter(line->numberField.Get(), "7", &TeamCustomizationCustomPlayer::NumberCheck, line);
  auto stored = OnDisk(row->PlayerId());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->LastName(), "Rossi") << "trailing separators trimmed";
  EXPECT_EQ(stored->JerseyNumber(), 7);
  // The shirt shows the trimmed surname in capitals followed by the number, while the stored
  // surname keeps its own letter case.
  EXPECT_EQ(w->ShirtText(), "ROSSI 7");
  EXPECT_TRUE(w->restoreButton->interactable());
  nlohmann::json params;
  // One event for the surname and one for the number. The total of 2 also proves that the five
  // rejected entries above logged nothing.
  EXPECT_EQ(AnalyticsCount(f.te.dataDir(), "edited_player", &params), 2);
  // The latest event carries the whole player after both edits, with the unchanged first name from
  // the squad data.
  EXPECT_EQ(params["playerName"], row->FirstName() + " Rossi 7");
  EXPECT_EQ(params["teamId"], w->SelectedTeamId());

  // Back to the squad data, in other letter case: the edit goes and the team loses its mark.
  Enter(line->surnameField.Get(), Lowered(row->LastName()), &TeamCustomizationCustomPlayer::SurnameCheck, line);
  // The surname already matches apart from letter case; once the number matches too, nothing
  // differs from the squad and the stored entry must be gone, not kept with default values.
  Enter(line->numberField.Get(), number, &TeamCustomizationCustomPlayer::NumberCheck, line);
  EXPECT_FALSE(OnDisk(row->PlayerId()));
  w->BackClicked();
  f.te.Frames(2);
  EXPECT_FALSE(w->Editing());
  // The team's mark is checked only after leaving the page with Back, when the team has no edited
  // player left.
  EXPECT_FALSE(TeamCustomizationProgress::Instance().IsTeamEdited(w->SelectedTeamId()));
}

TEST_F(TeamEditor, ANameTypedBackToTheOneAtOpeningIsStoredNotLost) {
  Edit();
  TeamCustomizationCustomPlayer* line = Line(3);
  const int id = line->PlayerId();
  Enter(line->surnameField.Get(), "Foo", &TeamCustomizationCustomPlayer::SurnameCheck, line);
  w->BackClicked();
  w->AcceptClicked();  // the page again: Foo is now the value at opening
  f.te.Frames(2);
  // The line is fetched again because the page was closed and reopened in between.
  line = Line(3);
  Enter(line->surnameField.Get(), "Bar", &TeamCustomizationCustomPlayer::SurnameCheck, line);
  ASSERT_EQ(OnDisk(id)->LastName(), "Bar");
  // Foo equals the value the page opened with but still differs from the squad data. The check
  // must compare with the squad, or this entry would be taken for no change and Bar or nothing
  // would stay on disk.
  Enter(line->surnameField.Get(), "Foo", &TeamCustomizationCustomPlayer::SurnameCheck, line);
  ASSERT_TRUE(OnDisk(id));
  EXPECT_EQ(OnDisk(id)->LastName(), "Foo");
}

TEST_F(TeamEditor, RestoreAllPutsTheSquadBackAndLeavingDropsTheMark) {
  Edit();
  Enter(Line(0)->surnameField.Get(), "Keeper", &TeamCustomizationCustomPlayer::SurnameCheck, Line(0));
  Enter(Line(5)->numberField.Get(), "77", &TeamCustomizationCustomPlayer::NumberCheck, Line(5));
  Enter(Line(9)->numberField.Get(), "77", &TeamCustomizationCustomPlayer::NumberCheck, Line(9));
  EXPECT_TRUE(OnDisk(Line(5)->PlayerId()) && OnDisk(Line(9)->PlayerId())) << "two footballers may share a number";
  EXPECT_TRUE(w->IsCurrentTeamEdited());
  w->ShowConfirmWindow();
  f.te.Frames(2);
  // Confirming does the restore at once; the loop below reads the lines and the disk without
  // running a frame.
  w->DialogConfirm();
  // All eleven lines are checked, not just the three edited ones, so the restore may neither miss
  // a player nor leave an entry for an untouched one.
  for (int i = 0; i < 11; ++i) {
    EXPECT_TRUE(Line(i)->IsDefault()) << i;
    EXPECT_FALSE(OnDisk(Line(i)->PlayerId())) << i;
  }
  EXPECT_FALSE(w->restoreButton->interactable());
  w->DialogHideCallback();
  w->AcceptClicked();
  f.te.Frames(2);
  EXPECT_FALSE(TeamCustomizationProgress::Instance().IsTeamEdited(w->SelectedTeamId()));
  EXPECT_FALSE(w->Teams()[0]->editedImg->enabled());
}

TEST_F(TeamEditor, AnUnlockIsGrantedOnlyOnlineAfterAClosedRewardedVideoOrWhenNoneIsReady) {
  // Each case sets the connection, whether a video is ready, the state it ends in and whether it
  // pays the reward. The rest is what must follow: the unlock, the offline warning and the number
  // of ad_complete events.
  struct Case {
    const char* name;
    bool online, loaded;
    AdState after;
    bool reward, granted, bubble;
    int adComplete;
  } cases[] = {
      {"offline", false, true, AdState::Closed, true, false, true, 0},
      {"no video", true, false, AdState::Closed, true, true, false, 0},
      {"rewarded", true, true, AdState::Closed, true, true, false, 1},
      {"closed early", true, true, AdState::Closed, false, false, false, 0},
      {"failed to open", true, true, AdState::OpenFailed, true, false, false, 0},
  };
  Open();
  // The analytics log keeps growing through the whole test, so each case is judged by the
  // difference from the count before it.
  int adCompleteBefore = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is emptied before the editor is opened again, so an unlock granted in the previous
    // case can't pass for one granted in this case.
    GameData::SetString(TeamCustomization::UnlockedKey, "");
    Open();
    pw::PlatformServices::Get().connectivity().SetOnline(c.online);
    AdsDouble ads;
    ads.loaded = c.loaded;
    ads.after = c.after;
    ads.reward = c.reward;
    // The provider is a local of this pass, so its pointer is taken back below before it goes out
    // of scope.
    IAdFactory::SetInstance(&ads);
    const int team = w->SelectedTeamId();
    w->AcceptClicked();
    EXPECT_TRUE(w->UnlockRunning());
    w->AcceptClicked();  // a press during the check starts nothing more
    f.te.Frames(20);
    IAdFactory::SetInstance(nullptr);
    EXPECT_FALSE(w->UnlockRunning());
    // Being online comes first: offline nothing is granted although a video is ready and would
    // pay. Online without a ready video the unlock is free; with one, it needs both a normal close
    // and the reward.
    EXPECT_EQ(w->TeamUnlocked(), c.granted);
    EXPECT_EQ(w->Editing(), c.granted);
    // A granted id is stored with a trailing comma; a refused unlock leaves the list empty.
    EXPECT_EQ(Stored(), c.granted ? std::to_string(team) + "," : "");
    EXPECT_EQ(w->bublinka->Active(), c.bubble);
    const int now = AnalyticsCount(f.te.dataDir(), "ad_complete");
    EXPECT_EQ(now - adCompleteBefore, c.adComplete);
    adCompleteBefore = now;
    if (c.bubble) {
      // 60 x 5 + 30 is 330 frames, five and a half seconds at 60 frames a second, so the warning
      // is checked half a second after its time is up.
      f.te.Frames(60 * 5 + 30);
      EXPECT_FALSE(w->bublinka->Active()) << "the warning goes after 5 s";
    }
  }
  // The connection state belongs to the shared platform services, so it is put back to online and
  // doesn't depend on which case came last.
  pw::PlatformServices::Get().connectivity().SetOnline(true);
}

TEST_F(TeamEditor, AVideoThatNeverClosesEndsAtTheLimitAndLeavingMidRunClearsTheRun) {
  Open();
  AdsDouble ads;
  ads.after = AdState::Opened;  // never closes
  IAdFactory::SetInstance(&ads);
  w->AcceptClicked();
  // About one second in, far from the limit, the run must still be waiting for the video.
  f.te.Frames(60);
  EXPECT_TRUE(w->UnlockRunning());
  // The limit in seconds is turned into frames at 60 a second, with half a second on top, so the
  // test follows a changed limit by itself.
  f.te.Frames(static_cast<int>(AdWait::LimitSeconds * 60) + 30);
  EXPECT_FALSE(w->UnlockRunning()) << "the wait gives up";
  EXPECT_FALSE(w->TeamUnlocked());
  // The provider would now close its video normally, so it is leaving the menu, not the ad, that
  // ends this second run.
  ads.after = AdState::Closed;
  w->AcceptClicked();
  EXPECT_TRUE(w->UnlockRunning()) << "the button works again";
  hub->ResetWindows(false);  // home while the check runs
  f.te.Frames(3);
  EXPECT_FALSE(w->UnlockRunning());
  // The pending connection check has to be cleared along with the run, or a later visit would find
  // the editor still waiting.
  EXPECT_FALSE(w->WaitingForConnectionCheck());
  // Neither the run that timed out nor the one left midway may store an unlock.
  EXPECT_EQ(Stored(), "");
}

TEST_F(TeamEditor, TwoUnlockedTeamsAreStoredInOrderAndShowAnOpenButtonLater) {
  Open();
  const int first = w->SelectedTeamId();
  w->AcceptClicked();  // no provider: granted at once
  f.te.Frames(3);
  w->BackClicked();
  pw::ui::PointerEventData e;
  QuickMatchTeam* second = w->Teams()[1].Get();
  // The second team is chosen through its own click handler, as a tap would do, so the next Accept
  // unlocks that team and not the first.
  second->OnPointerClick(e);
  w->AcceptClicked();
  f.te.Frames(3);
  // New ids go to the end, each with its own comma: the first team's unlock must survive the
  // second.
  EXPECT_EQ(Stored(), std::to_string(first) + "," + std::to_string(second->TeamID()) + ",");
  hub->ResetWindows(false);
  f.te.Frames(2);
  Open();
  EXPECT_TRUE(w->TeamUnlocked());
  // On a later visit the stored list alone makes the button an open one: no lock icon, and the
  // text back in the centre instead of on the left.
  EXPECT_FALSE(w->editButtonImageTr->enabled());
  EXPECT_EQ(w->editButtonText->alignment(), pw::ui::TextAnchor::MiddleCenter);
}

}  // namespace
