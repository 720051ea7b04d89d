/*
 * Keeps three input fields and the accepted values behind them in step. Setup fills both; when an
 * entry ends, the matching check compares the field with the accepted value, puts the previous
 * text back or stores the new one, and then passes the line to the editor to save. The fields may
 * hold half-typed text, so the roster getters and DiffersFrom read the accepted values, while
 * IsDefault and AnyChange look at what the fields show.
 */
#include "game/ui/screens/TeamCustomizationCustomPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/content/TeamPlayerDefinition.h"
#include "game/ui/screens/TeamCustomization.h"
#include "game/ui/shell/InputFieldCustom.h"

namespace {
// Works on decoded code points, so accented letters can be folded as well as plain ones.
std::u32string Lower(const std::string& s) {
  std::u32string t = pw::ui::Utf8::Decode(s);
  for (char32_t& c : t) c = pw::ui::Utf8::ToLower(c);
  return t;
}
bool SameIgnoringCase(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }
// Counts characters, not bytes: a two-byte letter counts once and is never split at the limit.
std::string Cut(const std::string& s, int max) {
  std::u32string t = pw::ui::Utf8::Decode(s);
  if (static_cast<int>(t.size()) > max) t.resize(static_cast<size_t>(max));
  return pw::ui::Utf8::Encode(t);
}
// Returns a reference, so the empty text for an absent field is static and outlives the call.
const std::string& Text(const pw::Ref<InputFieldCustom>& f) {
  static const std::string none;
  return f ? f->text() : none;
}
}  // namespace

// The cast holds because Setup stores nothing but a TeamCustomization here; before that the result
// is null.
TeamCustomization* TeamCustomizationCustomPlayer::Parent() const { return static_cast<TeamCustomization*>(_parent.Get()); }

// Zero means refused. "7" and "07" both give 7, while "0", "00", "100" and "1a" give 0. The length
// test comes first, so the sum cannot overflow.
int TeamCustomizationCustomPlayer::ParseNumber(const std::string& text) {
  if (text.empty() || text.size() > 2) return 0;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= 99 ? n : 0;
}

int TeamCustomizationCustomPlayer::JerseyNumber() const { return ParseNumber(editedNumber); }
int TeamCustomizationCustomPlayer::TeamId() const { return _playerDef ? _playerDef->TeamId() : 0; }

// Drops separators left at the end, such as "Jean- " to "Jean". Going byte by byte is fine in
// UTF-8, where a space or hyphen byte is never part of a longer character.
std::string TeamCustomizationCustomPlayer::TrimLastCharacters(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '-')) --end;
  return text.substr(0, end);
}

void TeamCustomizationCustomPlayer::Show(InputFieldCustom* f, const std::string& text) {
  if (!f) return;
  f->SetTextWithoutNotify(text);
  f->SetState(false);
}

// Can be called again to reuse the line for another footballer. The handlers and limits are
// attached once, on the first call with a parent; later calls only replace the values. The
// definition is kept as a plain pointer, so it must outlive its use here.
void TeamCustomizationCustomPlayer::Setup(int id, TeamCustomization* parent, const TeamPlayerDefinition* playerDef,
                                          int playerId, const std::string& pos, const std::string& firstName,
                                          const std::string& surname, int number) {
  if (!_parent && parent) {
    _parent = pw::Ref<pw::Component>(parent);
    pw::Ref<TeamCustomizationCustomPlayer> self(this);
    for (InputFieldCustom* f : {firstNameField.Get(), surnameField.Get()}) {
      if (!f) continue;
      // Letters and single spaces; the validator adds one hyphen and one apostrophe between letters.
      f->contentType = pw::ui::InputField::ContentType::Name;
      f->SetValidation();
      f->characterLimit = MaxNameLength;
    }
    for (InputFieldCustom* f : {firstNameField.Get(), surnameField.Get(), numberField.Get()})
      if (f) f->onClicked = [self] {
        if (self) self->UpdatePlayerModel();
      };
    if (InputFieldCustom* f = numberField.Get()) {
      f->characterLimit = 2;
      // Lets ASCII digits through and yields 0 for the rest; the range is left to NumberCheck,
      // since "0" may be the start of nothing valid but is still a digit.
      f->onValidateInput = [](const std::u32string&, int, char32_t c) -> char32_t { return c >= U'0' && c <= U'9' ? c : 0; };
    }
  }
  numberDefault = number;
  _playerDef = playerDef;
  _id = id;
  _playerId = playerId;
  // These defaults are the values passed in, which need not equal the definition's. Restore goes
  // back to them, RestoreDefault to the definition.
  firstNameDefault = editedFirstName = firstName;
  surnameDefault = editedSurname = surname;
  editedNumber = std::to_string(number);
  if (posText) posText->SetText(pw::ui::Utf8::ToUpper(pos));
  // Scripts and tests find a line's fields by its number.
  const std::string n = std::to_string(id + 1);
  if (firstNameField) firstNameField->gameObject()->SetName("FirstName" + n);
  if (surnameField) surnameField->gameObject()->SetName("Surname" + n);
  if (numberField) numberField->gameObject()->SetName("Number" + n);
  Show(firstNameField.Get(), firstName);
  Show(surnameField.Get(), surname);
  Show(numberField.Get(), editedNumber);
  if (restoreButton) restoreButton->SetActive(false);
}

// Records which footballer, which field and the outcome, but not the typed name.
void TeamCustomizationCustomPlayer::Trace(const char* field, bool accepted) {
  pw::Trace::Write("player_edit", {{"player", _playerId}, {"field", field}, {"result", accepted ? "accepted" : "reverted"}});
}

// A first name may be cleared, unlike a surname: an empty entry passes and is saved as empty,
// while "- " brings the old name back.
void TeamCustomizationCustomPlayer::FirstNameCheck() {
  InputFieldCustom* f = firstNameField.Get();
  if (!f) return;
  const std::string typed = Cut(f->text(), MaxNameLength);
  if (!SameIgnoringCase(typed, editedFirstName)) {
    const std::string trimmed = TrimLastCharacters(typed);
    // Only separators typed: the name that was there comes back (a cleared field stays empty).
    if (trimmed.empty() && !typed.empty()) {
      f->SetTextWithoutNotify(editedFirstName);
      Trace("first_name", false);
    } else {
      // Stored before the editor is called, because FirstName() hands out this value.
      editedFirstName = trimmed;
      f->SetTextWithoutNotify(trimmed);
      Trace("first_name", true);
      if (TeamCustomization* p = Parent()) p->SaveCustomizedPlayer(this, false);
    }
  } else if (typed != editedFirstName) {
    f->SetTextWithoutNotify(editedFirstName);  // a change of letter case alone is no edit
  }
  f->SetState(false);
}

// Compares after trimming, so "Silva-" over "Silva" only resets the field and saves nothing.
// Cutting precedes trimming, so a hyphen left last by the cut goes too.
void TeamCustomizationCustomPlayer::SurnameCheck() {
  InputFieldCustom* f = surnameField.Get();
  if (!f) return;
  const std::string typed = Cut(f->text(), MaxNameLength);
  const std::string trimmed = TrimLastCharacters(typed);
  if (trimmed.empty()) {
    f->SetTextWithoutNotify(editedSurname);
    Trace("surname", false);
  } else if (Parent() && !SameIgnoringCase(trimmed, editedSurname)) {
    editedSurname = trimmed;
    f->SetTextWithoutNotify(trimmed);
    Trace("surname", true);
    Parent()->SaveCustomizedPlayer(this, false);
  } else if (typed != editedSurname) {
    f->SetTextWithoutNotify(editedSurname);
  }
  f->SetState(false);
}

// The text is kept as typed, so "07" stays "07" in the field while JerseyNumber() reports 7.
void TeamCustomizationCustomPlayer::NumberCheck() {
  InputFieldCustom* f = numberField.Get();
  if (!f) return;
  const std::string typed = f->text();
  const int n = ParseNumber(typed);
  if (n == 0) {
    f->SetTextWithoutNotify(editedNumber);
    Trace("number", false);
  } else if (Parent() && typed != editedNumber) {
    editedNumber = typed;
    Trace("number", true);
    Parent()->SaveCustomizedPlayer(this, false);
  }
  f->SetState(false);
}

void TeamCustomizationCustomPlayer::UpdatePlayerModel() {
  TeamCustomization* p = Parent();
  if (!p) return;
  p->UpdatePlayerName(this);
  p->UpdatePlayerMesh(_id == 0);
}

bool TeamCustomizationCustomPlayer::IsDefault() const {
  if (!_playerDef) return false;
  return SameIgnoringCase(Text(firstNameField), _playerDef->FirstName()) &&
         SameIgnoringCase(Text(surnameField), _playerDef->LastName()) &&
         Text(numberField) == std::to_string(_playerDef->JerseyNumber());
}

bool TeamCustomizationCustomPlayer::AnyChange() const {
  return !SameIgnoringCase(Text(firstNameField), firstNameDefault) || !SameIgnoringCase(Text(surnameField), surnameDefault) ||
         Text(numberField) != std::to_string(numberDefault);
}

// Case counts here, unlike in the checks, and numbers are compared as integers, so "07" matches a
// stored 7.
bool TeamCustomizationCustomPlayer::DiffersFrom(const TeamCustomizationPlayer* stored) const {
  if (!stored) return true;
  return editedFirstName != stored->FirstName() || editedSurname != stored->LastName() ||
         JerseyNumber() != stored->JerseyNumber();
}

// Resets this line alone; saving or removing the stored edit is up to the caller.
void TeamCustomizationCustomPlayer::RestoreDefault() {
  if (!_playerDef) return;
  editedFirstName = _playerDef->FirstName();
  editedSurname = _playerDef->LastName();
  editedNumber = std::to_string(_playerDef->JerseyNumber());
  Show(firstNameField.Get(), editedFirstName);
  Show(surnameField.Get(), editedSurname);
  Show(numberField.Get(), editedNumber);
}

// Puts back the two names from the last Setup and leaves the number as it is.
void TeamCustomizationCustomPlayer::Restore() {
  editedFirstName = firstNameDefault;
  editedSurname = surnameDefault;
  Show(firstNameField.Get(), editedFirstName);
  Show(surnameField.Get(), editedSurname);
}
