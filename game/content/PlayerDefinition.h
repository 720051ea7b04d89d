/*
 * Stores a footballer as an id, a face id and a separately allocated name that may be absent. The
 * accessors cover a missing name with empty text and nationality 0, so callers need no null check.
 * Copying duplicates the name, so two players do not share one.
 */
#pragma once
// A footballer: id, face and name with nationality.
#include <memory>
#include <string>

#include "game/content/ContentReader.h"

class PlayerDefinitionName {
 public:
  PlayerDefinitionName() = default;
  PlayerDefinitionName(std::string first, std::string last, int nat)
      : firstName(std::move(first)), lastName(std::move(last)), nationality(nat) {}
  const std::string& FirstName() const { return firstName; }
  const std::string& LastName() const { return lastName; }
  int Nationality() const { return nationality; }
  void Read(ContentReader& r, const nlohmann::json& o) {
    firstName = r.Text(o, "firstName");
    lastName = r.Text(o, "lastName");
    nationality = r.Int(o, "nationality");
  }

  std::string firstName;
  std::string lastName;
  int nationality = 0;
};

class PlayerDefinition {
 public:
  PlayerDefinition() = default;
  PlayerDefinition(int id_, std::unique_ptr<PlayerDefinitionName> name, int faceId_)
      : id(id_), faceId(faceId_), defName(std::move(name)) {}
  PlayerDefinition(const PlayerDefinition& o)
      : id(o.id), faceId(o.faceId), defName(o.defName ? std::make_unique<PlayerDefinitionName>(*o.defName) : nullptr) {}
  // The name is cloned because a unique_ptr cannot be copied. The old name is freed, so references
  // taken earlier from FirstName or LastName go stale.
  PlayerDefinition& operator=(const PlayerDefinition& o) {
    if (this != &o) {
      id = o.id;
      faceId = o.faceId;
      defName = o.defName ? std::make_unique<PlayerDefinitionName>(*o.defName) : nullptr;
    }
    return *this;
  }

  int ID() const { return id; }
  int FaceId() const { return faceId; }
  const std::string& FirstName() const { return defName ? defName->FirstName() : Empty(); }
  const std::string& LastName() const { return defName ? defName->LastName() : Empty(); }
  int Nationality() const { return defName ? defName->Nationality() : 0; }

  void Read(ContentReader& r, const nlohmann::json& o) {
    id = r.Int(o, "id");
    faceId = r.Int(o, "faceId");
    // Without a defName object the name stays as it was, which for a fresh player means null.
    if (auto* n = r.Object(o, "defName")) {
      defName = std::make_unique<PlayerDefinitionName>();
      defName->Read(r, *n);
    }
  }

  int id = 0;
  int faceId = 0;
  std::unique_ptr<PlayerDefinitionName> defName;

 private:
  // The accessors return references, so the empty text has to outlive the call; a static does,
  // while a temporary would dangle.
  static const std::string& Empty() {
    static const std::string e;
    return e;
  }
};
