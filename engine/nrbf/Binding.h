#pragma once
// Binding of the game's save classes to MS-NRBF streams.
//
// A save class describes itself once: its class name and its members in order with their
// types. The writer emits exactly that layout; the reader rebuilds only described classes and
// refuses anything else (another class name, other members, another member type).
//
//   class BaseCareerProgressItem {
//    public:
//     virtual ~BaseCareerProgressItem() = default;
//     static void DescribeSave(pw::nrbf::ClassDesc<BaseCareerProgressItem>& d) {
//       d.Name("BaseCareerProgressItem")
//           .Field("levelId", &BaseCareerProgressItem::levelId)
//           .Field("open", &BaseCareerProgressItem::open);
//     }
//    protected:
//     int levelId = 0;
//     bool open = false;
//   };
//   class CareerProgressNode : public BaseCareerProgressItem {
//    public:
//     static void DescribeSave(pw::nrbf::ClassDesc<CareerProgressNode>& d) {
//       d.Name("CareerProgressNode").Base<BaseCareerProgressItem>();
//     }
//   };
//   enum class CopaMatchStage { Unknown, Group, PlayOff, Trophy };
//   inline const char* SaveTypeName(CopaMatchStage) { return "CopaMatchStage"; }
//
// Member types: bool, int8/16/32/64 and unsigned, float, double; std::string (null reads as
// empty) or std::optional<std::string> (nullable); enums with a SaveTypeName; std::shared_ptr<C>
// of a described class (nullable; shared pointers stay shared); std::vector<E> (an array),
// nrbf::List<E> (the standard generic list form), std::map<K, V> (the standard dictionary
// form), each also as std::optional<...> when it may be null.
// Inherited members follow the class's own, nearest base first; a base member declared with
// PrivateField is stored under "Base+name" as private fields of a base class are.


#include "engine/nrbf/BindingContainers.h"

namespace pw::nrbf {

// ---- Whole graphs -------------------------------------------------------------------------

template <class T>
concept SaveRoot = requires(Encoder& e, const T& t) { Codec<T>::WriteRoot(e, t); };

// Writes the graph rooted at `root`. False for a null root or a graph that cannot be bound.
template <SaveRoot T>
bool Encode(const T& root, const std::string& libraryName, std::string& bytes, std::string* error = nullptr) {
  Encoder e(libraryName);
  if (!Codec<T>::WriteRoot(e, root)) {
    if (error) *error = e.failed() ? e.error() : "null graph";
    return false;
  }
  return e.Finish(bytes, error);
}

// Rebuilds the graph; on any fault `out` is reset to its empty (null) state.
template <SaveRoot T>
bool Decode(const Document& doc, const std::string& libraryName, T& out, std::string* error = nullptr) {
  Decoder d(doc, libraryName);
  const Record* root = doc.root();
  bool ok = root && Codec<T>::ReadRecord(d, *root, out);
  if (!ok) {
    out = T{};
    if (error) *error = d.error().empty() ? "no root object" : d.error();
  }
  return ok;
}

template <SaveRoot T>
bool Decode(std::string_view bytes, const std::string& libraryName, T& out, std::string* error = nullptr) {
  Document doc;
  if (!ParseDocument(bytes, doc, error)) {
    out = T{};
    return false;
  }
  return Decode(doc, libraryName, out, error);
}

}  // namespace pw::nrbf
