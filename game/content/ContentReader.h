#pragma once
// Reads table rows out of JSON with clear messages for bad content: every complaint names the
// file, the row and the field, so a broken table can be fixed without a debugger.
#include <span>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

using EnumName = std::pair<const char*, int>;
using EnumNames = std::span<const EnumName>;

class ContentReader {
 public:
  explicit ContentReader(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  // The row that the next messages are about ("teams", 4); a negative index names the table.
  void SetRow(std::string table, int index) {
    table_ = std::move(table);
    row_ = index;
  }
  void Error(std::string_view field, std::string_view message);
  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }
  std::string Where(std::string_view field) const;

  int Int(const nlohmann::json& o, const char* field, int def = 0);
  float Float(const nlohmann::json& o, const char* field, float def = 0.0f);
  bool Bool(const nlohmann::json& o, const char* field, bool def = false);
  std::string Text(const nlohmann::json& o, const char* field, std::string def = {});
  // [r, g, b] or [r, g, b, a] with 0..255 components.
  pw::Color Colour(const nlohmann::json& o, const char* field, pw::Color def);
  // A name of `names` or its integer value.
  int EnumValue(const nlohmann::json& o, const char* field, int def, EnumNames names);
  template <class E>
  E Enum(const nlohmann::json& o, const char* field, E def, EnumNames names) {
    return static_cast<E>(EnumValue(o, field, static_cast<int>(def), names));
  }
  // A bit set: an integer, one name, or an array of names.
  int Flags(const nlohmann::json& o, const char* field, EnumNames names);
  std::vector<int> IntArray(const nlohmann::json& o, const char* field);
  std::vector<std::string> TextArray(const nlohmann::json& o, const char* field);
  // The array under `field`; null when absent (and a message when it is not an array).
  const nlohmann::json* Array(const nlohmann::json& o, const char* field);
  const nlohmann::json* Object(const nlohmann::json& o, const char* field);

  // Rows of an array; JSON null keeps an empty slot (the sequences skip those).
  template <class T>
  std::vector<std::unique_ptr<T>> Rows(const nlohmann::json& o, const char* field) {
    std::vector<std::unique_ptr<T>> rows;
    const nlohmann::json* a = Array(o, field);
    if (!a) return rows;
    rows.reserve(a->size());
    const std::string saveTable = table_;
    const int saveRow = row_;
    for (size_t i = 0; i < a->size(); ++i) {
      const nlohmann::json& e = (*a)[i];
      SetRow(field, static_cast<int>(i));
      if (e.is_null()) {
        rows.push_back(nullptr);
      } else if (!e.is_object()) {
        Error("", "row must be an object or null");
        rows.push_back(nullptr);
      } else {
        auto row = std::make_unique<T>();
        row->Read(*this, e);
        rows.push_back(std::move(row));
      }
    }
    SetRow(saveTable, saveRow);
    return rows;
  }

 private:
  std::string file_;
  std::string table_;
  int row_ = -1;
  std::vector<std::string> errors_;
};
