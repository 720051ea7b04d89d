/*
 * Supplies the classes, the library name and the file reader that the stream tests share. Each
 * class lists its members in a static DescribeSave, which ties a name in the stream to a C++
 * member; decoding and encoding both work from that description. The names therefore have to agree
 * with the golden files, and changing one means changing the stream as well.
 */
#pragma once
// Save classes of the golden streams, bound as the game's own are.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/nrbf/Binding.h"

namespace fixtures {

// Compared with the library name inside the stream: a single changed letter makes loading fail.
inline const std::string kLib = "Pitchwise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Binary mode keeps line-end translation from altering the bytes. A file that cannot be opened
// yields an empty string and no error, so callers have to check for that.
inline std::string ReadGolden(const std::string& name) {
  std::ifstream in(std::filesystem::path(PW_SOURCE_DIR) / "tests/engine/nrbf/golden" / (name + ".bin"), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct PrimitiveSample {
  int32_t id = 0;
  bool flag = false;
  float ratio = 0;
  double precise = 0;
  int64_t big = 0;
  uint8_t small = 0;
  int16_t shortValue = 0;
  static void DescribeSave(pw::nrbf::ClassDesc<PrimitiveSample>& d) {
    d.Name("PrimitiveSample")
        .Field("id", &PrimitiveSample::id)
        .Field("flag", &PrimitiveSample::flag)
        .Field("ratio", &PrimitiveSample::ratio)
        .Field("precise", &PrimitiveSample::precise)
        .Field("big", &PrimitiveSample::big)
        .Field("small", &PrimitiveSample::small)
        .Field("shortValue", &PrimitiveSample::shortValue);
  }
};

// second can be absent, which a plain std::string such as first has no way to express.
struct NamedPair {
  std::string first;
  std::optional<std::string> second;
  int32_t count = 0;
  static void DescribeSave(pw::nrbf::ClassDesc<NamedPair>& d) {
    d.Name("NamedPair").Field("first", &NamedPair::first).Field("second", &NamedPair::second).Field("count", &NamedPair::count);
  }
};

struct SeasonTeam {
  int32_t clubId = 0;
  int32_t numWins = 0;
  static void DescribeSave(pw::nrbf::ClassDesc<SeasonTeam>& d) {
    d.Name("SeasonTeam").Field("clubId", &SeasonTeam::clubId).Field("numWins", &SeasonTeam::numWins);
  }
};

struct TieResult {
  int32_t homeGoals = 0;
  int32_t awayGoals = 0;
  static void DescribeSave(pw::nrbf::ClassDesc<TieResult>& d) {
    d.Name("TieResult").Field("homeGoals", &TieResult::homeGoals).Field("awayGoals", &TieResult::awayGoals);
  }
};

class ProgressNode {
 public:
  virtual ~ProgressNode() = default;
  int32_t levelId = 0;
  bool open = false;
  static void DescribeSave(pw::nrbf::ClassDesc<ProgressNode>& d) {
    d.Name("ProgressNode").Field("levelId", &ProgressNode::levelId).Field("open", &ProgressNode::open);
  }
};

enum class MatchStage { Unknown = 0, Group = 1, PlayOff = 2, Trophy = 3 };
// The parameter is unnamed because only its type counts: the overload chosen for an enum gives the
// class name its values carry in the stream.
inline const char* SaveTypeName(MatchStage) { return "MatchStage"; }

struct MatchSlot {
  int32_t teamId = 0;
  MatchStage stage = MatchStage::Unknown;
  MatchStage next = MatchStage::Unknown;
  static void DescribeSave(pw::nrbf::ClassDesc<MatchSlot>& d) {
    d.Name("MatchSlot").Field("teamId", &MatchSlot::teamId).Field("stage", &MatchSlot::stage).Field("next", &MatchSlot::next);
  }
};

// All three members are public in C++, yet secret is bound through PrivateField: the binding call,
// not C++ access, tells how a member was declared in the saved class.
class NodeBase {
 public:
  virtual ~NodeBase() = default;
  static void DescribeSave(pw::nrbf::ClassDesc<NodeBase>& d) {
    d.Name("NodeBase")
        .Field("levelId", &NodeBase::levelId)
        .Field("open", &NodeBase::open)
        .PrivateField("secret", &NodeBase::secret);
  }
  int32_t levelId = 0;
  bool open = false;
  int32_t secret = 0;
};

class StarNode : public NodeBase {
 public:
  // Own members come first and the base is added after them, the order in which the golden stream
  // holds them.
  static void DescribeSave(pw::nrbf::ClassDesc<StarNode>& d) { d.Name("StarNode").Field("stars", &StarNode::stars).Base<NodeBase>(); }
  int32_t stars = 0;
};

// The smallest class that can refer to its own kind, which is what chains, loops and dangling
// references are built from.
struct Link {
  std::shared_ptr<Link> next;
  static void DescribeSave(pw::nrbf::ClassDesc<Link>& d) { d.Name("Link").Field("next", &Link::next); }
};

using NodeMap = std::map<int32_t, std::shared_ptr<ProgressNode>>;

}  // namespace fixtures
