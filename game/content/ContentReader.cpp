#include "game/content/ContentReader.h"

using nlohmann::json;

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

int ContentReader::Int(const json& o, const char* field, int def) {
  auto it = o.find(field);
  if (it == o.end() || it->is_null()) return def;
  if (it->is_number_integer()) {
    const auto v = it->get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) {
      Error(field, "integer out of 32-bit range");
      return def;
    }
    return static_cast<int>(v);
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
    int c[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < it->size(); ++i) {
      const json& v = (*it)[i];
      if (!v.is_number_integer() || v.get<int>() < 0 || v.get<int>() > 255) {
        Error(field, "colour components must be integers 0..255");
        return def;
      }
      c[i] = v.get<int>();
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
    const int v = it->get<int>();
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
  if (it->is_number_integer()) return it->get<int>();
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
    for (const json& v : *it) bits |= one(v);
    return bits;
  }
  Error(field, "expected a flag name, an array of names or an integer");
  return 0;
}

std::vector<int> ContentReader::IntArray(const json& o, const char* field) {
  std::vector<int> out;
  const json* a = Array(o, field);
  if (!a) return out;
  for (const json& v : *a) {
    if (!v.is_number_integer()) {
      Error(field, "expected integers");
      continue;
    }
    out.push_back(v.get<int>());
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
