// libFuzzer target for the save-stream reader: parse, bind into the save shapes, dump.
// Any input must end in a clean false or a graph; never a crash, a hang or a runaway allocation.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "engine/nrbf/Binding.h"
#include "engine/nrbf/DocumentJson.h"

namespace {

const std::string kLib = "Pitchwise, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class Stage { Unknown, Group, PlayOff, Trophy };
// Supplies the name under which Stage appears in a stream, which differs from the C++ name.
const char* SaveTypeName(Stage) { return "MatchStage"; }

struct Node {
  int32_t levelId = 0;
  bool open = false;
  static void DescribeSave(pw::nrbf::ClassDesc<Node>& d) { d.Name("ProgressNode").Field("levelId", &Node::levelId).Field("open", &Node::open); }
};

struct Slot {
  int32_t teamId = 0;
  Stage stage = Stage::Unknown;
  Stage next = Stage::Unknown;
  static void DescribeSave(pw::nrbf::ClassDesc<Slot>& d) {
    d.Name("MatchSlot").Field("teamId", &Slot::teamId).Field("stage", &Slot::stage).Field("next", &Slot::next);
  }
};

// Refers to itself both directly and through a list, so the input decides how deep and how wide
// the bound graph gets. The name may be absent.
struct Link {
  std::shared_ptr<Link> next;
  std::optional<std::string> name;
  std::vector<std::shared_ptr<Link>> more;
  static void DescribeSave(pw::nrbf::ClassDesc<Link>& d) {
    d.Name("Link").Field("next", &Link::next).Field("name", &Link::name).Field("more", &Link::more);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  pw::nrbf::Document doc;
  if (!pw::nrbf::ParseDocument(bytes, doc)) return 0;
  // Runs on whatever graph was parsed; the answer does not decide what follows.
  pw::nrbf::CheckAcyclic(doc);
  (void)pw::nrbf::ToJson(doc).dump();
  // The same document is bound to five root shapes in turn: map, list, array and two single
  // objects. A document fits few of them, so a refused bind is a normal outcome and the results of
  // the first four are ignored.
  std::map<int32_t, std::shared_ptr<Node>> map;
  pw::nrbf::Decode(doc, kLib, map);
  pw::nrbf::List<std::shared_ptr<Node>> list;
  pw::nrbf::Decode(doc, kLib, list);
  std::vector<std::shared_ptr<Node>> array;
  pw::nrbf::Decode(doc, kLib, array);
  std::shared_ptr<Slot> slot;
  pw::nrbf::Decode(doc, kLib, slot);
  std::shared_ptr<Link> link;
  // Only a graph that was bound successfully is written back, which takes the encoder through
  // shapes chosen by the input.
  if (pw::nrbf::Decode(doc, kLib, link)) {
    std::string again;
    pw::nrbf::Encode(link, kLib, again);
  }
  return 0;
}
