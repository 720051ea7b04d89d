#pragma once
// Base of every level-style row: an editor label and the row's key within its table.
#include <string>

#include <nlohmann/json.hpp>

class ContentReader;

class BaseDatabaseDefinition {
 public:
  virtual ~BaseDatabaseDefinition() = default;
  virtual int Id() const { return id; }
  virtual const std::string& Name() const { return name; }
  virtual void Read(ContentReader& r, const nlohmann::json& o);

  std::string name;
  int id = 0;
};
