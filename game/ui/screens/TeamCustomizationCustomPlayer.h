#pragma once
// One footballer's line on the team editor's editing page: the position label and three fields,
// first name, surname and shirt number. A finished entry is checked, kept or reverted, and the
// editor stores the footballer's edit at once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/progress/TeamCustomizationPlayer.h"

namespace pw::ui {
class Text;
}
class InputFieldCustom;
class TeamCustomization;
class TeamPlayerDefinition;

class TeamCustomizationCustomPlayer : public pw::Component, public IRosterLine {
 public:
  // Names are kept to this many characters, in the field and on accepting an entry.
  static constexpr int MaxNameLength = 16;

  void Setup(int id, TeamCustomization* parent, const TeamPlayerDefinition* playerDef, int playerId,
             const std::string& pos, const std::string& firstName, const std::string& surname, int number);
  void FirstNameCheck();
  void SurnameCheck();
  void NumberCheck();
  void UpdatePlayerModel();
  bool IsDefault() const;
  bool AnyChange() const;
  // The accepted values differ from what the line's stored edit says (or there is none).
  bool DiffersFrom(const TeamCustomizationPlayer* stored) const;
  void RestoreDefault();
  void Restore();
  static std::string TrimLastCharacters(const std::string& text);
  // A shirt number as the editor accepts it: digits only, 1 to 99; 0 otherwise.
  static int ParseNumber(const std::string& text);

  // --- IRosterLine
  int PlayerId() const override { return _playerId; }
  std::string FirstName() const override { return editedFirstName; }
  std::string Surname() const override { return editedSurname; }
  int JerseyNumber() const override;
  int TeamId() const override;

  int Index() const { return _id; }
  const std::string& EditedNumber() const { return editedNumber; }

  // Template parts.
  pw::Ref<pw::ui::Text> posText;
  pw::Ref<InputFieldCustom> firstNameField, surnameField, numberField;
  pw::Ref<pw::GameObject> restoreButton;

 private:
  void Show(InputFieldCustom* f, const std::string& text);
  TeamCustomization* Parent() const;
  void Trace(const char* field, bool accepted);

  pw::Ref<pw::Component> _parent;
  const TeamPlayerDefinition* _playerDef = nullptr;
  int _id = 0;
  int _playerId = 0;
  std::string firstNameDefault, surnameDefault;
  int numberDefault = 0;
  std::string editedFirstName, editedSurname, editedNumber;
};
