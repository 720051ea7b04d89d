// Where state lives: every `static` variable of engine/ and game/ (a local or a member) is const,
// constexpr or a registration, or it is one of the named exceptions of game/statics.txt, each with
// its reason. Run state belongs to the Engine (Engine::State<T>), so a new static that holds state
// fails here until it moves there or is listed.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = PW_SOURCE_DIR;

// The text with comments, string and character literals blanked (line breaks kept), so neither
// a word in a comment nor a brace in a string is read as code.
std::string Code(const std::string& s) {
  std::string out = s;
  size_t i = 0;
  auto blank = [&](size_t from, size_t to) {
    for (size_t k = from; k < to && k < out.size(); ++k)
      if (out[k] != '\n') out[k] = ' ';
  };
  while (i < s.size()) {
    if (s.compare(i, 2, "//") == 0) {
      size_t e = s.find('\n', i);
      if (e == std::string::npos) e = s.size();
      blank(i, e);
      i = e;
    } else if (s.compare(i, 2, "/*") == 0) {
      size_t e = s.find("*/", i + 2);
      e = e == std::string::npos ? s.size() : e + 2;
      blank(i, e);
      i = e;
    } else if (s[i] == 'R' && i + 1 < s.size() && s[i + 1] == '"' &&
               (i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_'))) {
      size_t open = s.find('(', i + 2);
      if (open == std::string::npos) break;
      const std::string close = ")" + s.substr(i + 2, open - i - 2) + "\"";
      size_t e = s.find(close, open);
      e = e == std::string::npos ? s.size() : e + close.size();
      blank(i + 1, e);
      i = e;
    } else if (s[i] == '"' || (s[i] == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(s[i - 1]))))) {
      // A quote after a hex digit is a digit separator (1'000), not a character literal.
      const char q = s[i];
      size_t e = i + 1;
      while (e < s.size() && s[e] != q && s[e] != '\n') e += s[e] == '\\' ? 2 : 1;
      blank(i + 1, e);
      i = e + 1;
    } else {
      ++i;
    }
  }
  return out;
}

bool IdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct StaticVar {
  std::string file;  // relative to the repository
  int line = 0;
  std::string name;
  std::string text;  // the declaration up to its initialiser
};

// The declarator of `static ...` up to `=`, `;`, `{` or a brace initialiser at top level, and
// what follows it; angle brackets and parentheses are nested so std::function<void()> stays whole.
struct Declaration {
  std::string head;
  char end = 0;  // '=', ';', '{'
  std::string init;
};

Declaration ReadDeclaration(const std::string& code, size_t from) {
  Declaration d;
  int paren = 0, angle = 0;
  size_t i = from;
  for (; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '(') ++paren;
    else if (c == ')') --paren;
    else if (c == '<' && paren == 0) ++angle;
    else if (c == '>' && paren == 0 && angle > 0) --angle;
    else if (c == ';' || (paren == 0 && (c == '{' || (angle == 0 && c == '=')))) {
      d.end = c;
      break;
    }
    d.head += c;
  }
  if (d.end == '=') {
    // Enough of the initialiser to tell a registration call.
    size_t e = code.find(';', i);
    d.init = code.substr(i + 1, std::min<size_t>(e == std::string::npos ? 200 : e - i - 1, 200));
  }
  return d;
}

// True when the head declares a function (a parameter list at the top level of the head).
bool IsFunction(const std::string& head) {
  int angle = 0;
  for (char c : head) {
    if (c == '<') ++angle;
    else if (c == '>' && angle > 0) --angle;
    else if (c == '(' && angle == 0) return true;
  }
  return false;
}

// The words of the head outside template arguments (a map of const values is not const), with
// '*' and '&' kept as words of their own.
std::vector<std::string> Words(const std::string& head) {
  std::vector<std::string> w;
  std::string cur;
  int angle = 0;
  for (char c : head + " ") {
    if (angle == 0 && IdentChar(c)) {
      cur += c;
      continue;
    }
    if (!cur.empty()) w.push_back(cur);
    cur.clear();
    if (c == '<') ++angle;
    else if (c == '>' && angle > 0) --angle;
    else if (angle == 0 && (c == '*' || c == '&')) w.push_back(std::string(1, c));
  }
  return w;
}

// A const object: `const` or `constexpr` that is not followed by a '*' (a pointer to const may
// still be pointed elsewhere). References are bound once and count as const.
bool IsConst(const std::vector<std::string>& w) {
  int lastConst = -1, lastPtr = -1;
  bool reference = false;
  for (int k = 0; k < static_cast<int>(w.size()); ++k) {
    if (w[k] == "constexpr" || w[k] == "constinit") return w[k] == "constexpr";
    if (w[k] == "const") lastConst = k;
    if (w[k] == "*") lastPtr = k;
    if (w[k] == "&") reference = true;
  }
  if (reference && lastPtr < 0) return true;
  return lastConst >= 0 && lastConst > lastPtr;
}

std::vector<StaticVar> ScanFile(const fs::path& path, const std::string& rel) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string code = Code(ss.str());
  std::vector<StaticVar> out;
  for (size_t i = code.find("static"); i != std::string::npos; i = code.find("static", i + 6)) {
    if ((i > 0 && IdentChar(code[i - 1])) || (i + 6 < code.size() && IdentChar(code[i + 6]))) continue;
    // A preprocessor line (a macro's body) is left to its uses.
    const size_t lineStart = code.rfind('\n', i) == std::string::npos ? 0 : code.rfind('\n', i) + 1;
    if (code.find_first_not_of(" \t", lineStart) < code.size() && code[code.find_first_not_of(" \t", lineStart)] == '#')
      continue;
    const Declaration d = ReadDeclaration(code, i + 6);
    if (d.end == 0 || IsFunction(d.head)) continue;
    std::vector<std::string> w = Words(d.head);
    if (w.empty() || IsConst(w)) continue;
    if (w[0] == "struct" || w[0] == "class" || w[0] == "enum" || w[0] == "union") continue;
    // A registration: the variable exists to call a registering function once.
    if (d.end == '=' && std::regex_search(d.init, std::regex(R"(\b(Register|Add)\w*\s*\()"))) continue;
    std::string name;
    for (auto it = w.rbegin(); it != w.rend(); ++it)
      if (*it != "*" && *it != "&") {
        name = *it;
        break;
      }
    // A brace or bracket after the name: `static T name{...}` or `static T name[4]`.
    if (const size_t b = name.find('['); b != std::string::npos) name = name.substr(0, b);
    StaticVar v;
    v.file = rel;
    v.line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(i), '\n'));
    v.name = name;
    v.text = d.head;
    out.push_back(v);
  }
  return out;
}

std::vector<StaticVar> ScanTree() {
  std::vector<StaticVar> all;
  for (const char* top : {"engine", "game"})
    for (const auto& e : fs::recursive_directory_iterator(kRoot / top)) {
      if (!e.is_regular_file()) continue;
      const auto ext = e.path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string rel = fs::relative(e.path(), kRoot).generic_string();
      for (auto& v : ScanFile(e.path(), rel)) all.push_back(v);
    }
  return all;
}

struct Exceptions {
  std::map<std::pair<std::string, std::string>, std::string> reasons;  // (file, name) -> reason
  std::vector<std::string> errors;
};

Exceptions ReadExceptions() {
  Exceptions x;
  std::ifstream in(kRoot / "game" / "statics.txt");
  if (!in) {
    x.errors.push_back("game/statics.txt is missing");
    return x;
  }
  const std::regex entry(R"(^(\S+) (\w+): (\S.*)$)");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::smatch m;
    if (std::regex_match(line, m, entry)) x.reasons[{m[1], m[2]}] = m[3];
    else x.errors.push_back("game/statics.txt: an exception is \"FILE NAME: reason\": " + line);
  }
  return x;
}

// The scanner itself, on a small sample: what it must see and what it must leave.
TEST(Statics, TheScannerTellsStateFromConstantsFunctionsAndRegistrations) {
  const fs::path dir = fs::temp_directory_path() / "pw_statics_sample";
  fs::create_directories(dir);
  const fs::path file = dir / "Sample.cpp";
  {
    std::ofstream out(file);
    out << "// static int inComment = 0;\n"
           "const char* s = \"static int inString = 0;\";\n"
           "static constexpr int kMax = 3;\n"
           "static const std::string kName = \"x\";\n"
           "struct A { static inline Ref<A> instance_; static A* Instance() { return nullptr; } };\n"
           "static std::function<void()> Make(int a);\n"
           "int F() { static int counter = 0; return ++counter; }\n"
           "const Table& T() { static const Table t = Build(); return t; }\n"
           "static const char* lastName = nullptr;\n"
           "static bool registered = Registry::Register(\"a\", 1);\n"
           "std::map<int, int>& M() { static std::map<int, std::function<void(int)>> m; return m; }\n"
           "static_assert(sizeof(int) == 4);\n"
           "auto x = static_cast<int>(2.0);\n"
           "#define ONCE static int once = 0\n"
           "static thread_local int perThread;\n"
           "static std::map<std::string, std::shared_ptr<const Clip>> clips;\n"
           "static const char* const kNames[] = {\"a\"};\n"
           "static std::vector<int>& Rows();\n";
  }
  std::set<std::string> seen;
  for (const auto& v : ScanFile(file, "Sample.cpp")) seen.insert(v.name);
  fs::remove_all(dir);
  EXPECT_EQ(seen, (std::set<std::string>{"instance_", "counter", "lastName", "m", "perThread", "clips"}));
}

TEST(Statics, EveryStateHoldingStaticIsAListedException) {
  const Exceptions x = ReadExceptions();
  for (const auto& e : x.errors) ADD_FAILURE() << e;
  std::set<std::pair<std::string, std::string>> used;
  for (const auto& v : ScanTree()) {
    const std::pair<std::string, std::string> key{v.file, v.name};
    if (x.reasons.count(key)) {
      used.insert(key);
      continue;
    }
    ADD_FAILURE() << v.file << ":" << v.line << ": static \"" << v.name
                  << "\" holds state across runs; keep it in the Engine (Engine::State<T>), make it const, "
                     "or list it in game/statics.txt with its reason";
  }
  // An exception that names nothing any more is dropped, so the list stays honest.
  for (const auto& [key, reason] : x.reasons)
    if (!used.count(key)) ADD_FAILURE() << "game/statics.txt lists " << key.first << " " << key.second << ", which is gone";
}

}  // namespace
