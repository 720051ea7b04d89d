/*
 * Checks and converts single JSON fields for the tables' Read methods. The typed getters share one
 * contract: an absent or null field gives the default without a message, while a value of the
 * wrong kind or range records an error and gives the default too, so reading goes on and one pass
 * can gather many problems. Messages take their location from the file, table and row held in the
 * reader at that moment, which is why SetRow has to come before the fields of a row are read. The
 * array getters build on Array and drop bad entries.
 */
#include "game/content/ContentReader.h"

using nlohmann::json;

// With table "teams", row 4 and field "name" the result is the file name followed by ":
// teams[4].name"; a negative row leaves out the "[4]", and without a table the field follows the
// file directly.
std::string ContentReader::Where(std::string_view field) const {
  std::string w = file_;
  if (!table_.empty()) {
    w += ": " + table_;
    if (row_ >= 0) w += "[" + std::to_string(row_) + "]";
  }
  if (!field.empty()) w += (table_.empty() ? ": " : ".") + std::string(field);
  return w;
}

void ContentReader::Error(std::string_view field, std::string_view message) {
  errors_.push_back(Where(field) + ": " + std::string(message));
}

namespace {
// A whole number of the document within [lo, hi]; false for anything else, including values
// that only a narrowing cast would fit (4294967296 as a colour component, 2^63 as an int).
bool IntegerIn(const json& v, int64_t lo, int64_t hi, int64_t& out) {
  // Tested first because the library stores parsed non-negative numbers as unsigned and
  // is_number_integer accepts those too. Comparing as uint64_t keeps 2^63 from turning negative in
  // the cast.
  if (v.is_number_unsigned()) {
    const uint64_t u = v.get<uint64_t>();
    // A negative `hi` must be refused here, as its cast to unsigned would become a huge limit.
    if (hi < 0 || u > static_cast<uint64_t>(hi)) return false;
    out = static_cast<int64_t>(u);
    return out >= lo;
  }
  if (!v.is_number_integer()) return false;
  out = v.get<int64_t>();
  return out >= lo && out <= hi;
}
bool Int32(const json& v, int& out) {
  // The wide temporary leaves `out` untouched when the value does not fit.
  int64_t w = 0;
  if (!IntegerIn(v, INT32_MIN, INT32_MAX, w)) return false;
  out = static_cast<int>(w);
  return true;
}
}  // namespace

int ContentReader::Int(const json& o, const char* field, int def) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_number_integer()) {
    int v = 0;
    if (Int32(*it, v)) return v;
    Error(field, "integer out of 32-bit range");
    return def;
  }
  Error(field, "expected an integer");
  return def;
}

float ContentReader::Float(const json& o, const char* field, float def) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_number()) return it->get<float>();
  Error(field, "expected a number");
  return def;
}

bool ContentReader::Bool(const json& o, const char* field, bool def) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_boolean()) return it->get<bool>();
  Error(field, "expected true or false");
  return def;
}

std::string ContentReader::Text(const json& o, const char* field, std::string def) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_string()) return it->get<std::string>();
  Error(field, "expected a text");
  return def;
}

pw::Color ContentReader::Colour(const json& o, const char* field, pw::Color def) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
    // Alpha starts at 255, so [10, 20, 30] comes out as 10, 20, 30, 255.
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < it->size(); ++i) {
      const json& v = (*it)[i];
      int64_t component = 0;
      if (!IntegerIn(v, 0, 255, component)) {
        Error(field, "colour components must be integers 0..255");
        return def;
      }
      c[i] = static_cast<int>(component);
    }
    return pw::Color::FromBytes(c[0], c[1], c[2], c[3]);
  }
  Error(field, "expected a colour [r, g, b] or [r, g, b, a]");
  return def;
}

int ContentReader::EnumValue(const json& o, const char* field, int def, EnumNames names) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_number_integer()) {
    int v = 0;
    if (!Int32(*it, v)) {
      Error(field, "integer out of 32-bit range");
      return def;
    }
    // A number passes only if some name stands for it; `def` itself is not looked up.
    for (auto& n : names)
      if (n.second == v) return v;
    Error(field, "unknown value " + std::to_string(v));
    return def;
  }
  if (it->is_string()) {
    const std::string s = it->get<std::string>();
    for (auto& n : names)
      if (s == n.first) return n.second;
    Error(field, "unknown name \"" + s + "\"");
    return def;
  }
  Error(field, "expected a name or an integer");
  return def;
}

int ContentReader::Flags(const json& o, const char* field, EnumNames names) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return 0;
  if (it->is_number_integer()) {
    int v = 0;
    // An integer is taken as the finished bit set, without comparing it with `names`.
    if (Int32(*it, v)) return v;
    Error(field, "integer out of 32-bit range");
    return 0;
  }
  auto one = [&](const json& v) -> int {
    if (v.is_string()) {
      const std::string s = v.get<std::string>();
      for (auto& n : names)
        if (s == n.first) return n.second;
      Error(field, "unknown flag \"" + s + "\"");
      return 0;
    }
    Error(field, "flags must be names");
    return 0;
  };
  if (it->is_string()) return one(*it);
  if (it->is_array()) {
    int bits = 0;
    // Unknown entries add 0, so the good names still count: flags worth 1 and 4 with a misspelt
    // third give 5.
    for (const json& v : *it) bits |= one(v);
    return bits;
  }
  Error(field, "expected a flag name, an array of names or an integer");
  return 0;
}

// A bad entry is left out, not replaced, so later ones move up: [1, "x", 3] gives {1, 3} and one
// message.
std::vector<int> ContentReader::IntArray(const json& o, const char* field) {
  std::vector<int> out;
  const json* a = Array(o, field);
  if (!a) return out;
  for (const json& v : *a) {
    int n = 0;
    if (!v.is_number_integer()) {
      Error(field, "expected integers");
      continue;
    }
    if (!Int32(v, n)) {
      Error(field, "integer out of 32-bit range");
      continue;
    }
    out.push_back(n);
  }
  return out;
}

std::vector<std::string> ContentReader::TextArray(const json& o, const char* field) {
  std::vector<std::string> out;
  const json* a = Array(o, field);
  if (!a) return out;
  for (const json& v : *a) {
    if (!v.is_string()) {
      Error(field, "expected texts");
      continue;
    }
    out.push_back(v.get<std::string>());
  }
  return out;
}

const json* ContentReader::Array(const json& o, const char* field) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return nullptr;
  if (!it->is_array()) {
    Error(field, "expected an array");
    return nullptr;
  }
  // Points into `o`, so it is valid only while that document lives unchanged.
  return &*it;
}

const json* ContentReader::Object(const json& o, const char* field) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return nullptr;
  if (!it->is_object()) {
    Error(field, "expected an object");
    return nullptr;
  }
  return &*it;
}
