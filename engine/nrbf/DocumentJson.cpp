/*
 * Renders a parsed Document as JSON that follows the stream's records and not the object graph
 * they describe. RecordJson and ValueJson call each other to follow inline nesting, while a
 * reference is written as its id and not followed, so shared objects are not repeated and cycles
 * do not loop. Keys keep the order in which they are added, because the json type is the ordered
 * one.
 */
#include "engine/nrbf/DocumentJson.h"

namespace pw::nrbf {
namespace {

using json = nlohmann::ordered_json;

json TypeJson(const TypeEntry& t) {
  json j{{"binaryType", Name(t.type)}};
  if (t.type == BinaryType::Primitive || t.type == BinaryType::PrimitiveArray) j["primitive"] = Name(t.primitive);
  if (t.type == BinaryType::SystemClass || t.type == BinaryType::Class) j["className"] = t.className;
  if (t.type == BinaryType::Class) j["libraryId"] = t.libraryId;
  return j;
}

json PrimitiveJson(const Primitive& p) {
  switch (p.type) {
    case PrimitiveType::Boolean: return p.AsBool();
    case PrimitiveType::Single:
    // A Single is widened to double, so 0.1f shows as 0.10000000149011612. NaN and infinities have
    // no JSON form and are dumped as null by the library.
    case PrimitiveType::Double: return p.AsDouble();
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    // Kept apart from the signed types, since a UInt64 above the int64 maximum would come out
    // negative through AsInt64.
    case PrimitiveType::UInt64: return p.AsUInt64();
    case PrimitiveType::Char:
    case PrimitiveType::Decimal: return p.text;
    // The signed integers, and also TimeSpan and DateTime, which appear as their raw 64 bits read
    // as a signed number.
    default: return p.AsInt64();
  }
}

json RecordJson(const Record& r);

// declared is the member's type entry, or null for array elements and for classes without type
// information. A bare value is written only when the type stands next to it in the member's JSON;
// otherwise the primitive type is written along with the value.
json ValueJson(const Value& v, const TypeEntry* declared) {
  switch (v.kind) {
    case Value::Kind::Null: return json{{"record", "ObjectNull"}};
    case Value::Kind::NullRun:
      return json{{"record", v.wideRun ? "ObjectNullMultiple" : "ObjectNullMultiple256"}, {"count", v.number}};
    case Value::Kind::Reference: return json{{"record", "MemberReference"}, {"idRef", v.number}};
    case Value::Kind::Inline: return RecordJson(*v.record);
    case Value::Kind::Primitive:
      if (v.typed || !declared)
        return json{{"record", "MemberPrimitiveTyped"}, {"primitive", Name(v.primitive.type)},
                    {"value", PrimitiveJson(v.primitive)}};
      return PrimitiveJson(v.primitive);
  }
  return nullptr;
}

json RecordJson(const Record& r) {
  json j{{"record", Name(r.type)}, {"objectId", r.objectId}};
  if (r.IsClass()) {
    const ClassMeta& m = *r.meta;
    // The name and members below come from the shared metadata, so they are written out in full
    // even though the stream holds only this id.
    if (r.type == RecordType::ClassWithId) j["metadataId"] = r.metadataId;
    j["name"] = m.name;
    if (!m.system) j["libraryId"] = m.libraryId;
    json members = json::array();
    for (size_t i = 0; i < m.memberNames.size(); ++i) {
      json mj{{"name", m.memberNames[i]}};
      const TypeEntry* t = m.hasTypes ? &m.memberTypes[i] : nullptr;
      if (t) mj["type"] = TypeJson(*t);
      // Relies on values having one entry per member name, as the parser sizes it.
      mj["value"] = ValueJson(r.values[i], t);
      members.push_back(std::move(mj));
    }
    j["members"] = std::move(members);
    return j;
  }
  if (r.type == RecordType::BinaryObjectString) {
    j["value"] = r.text;
    return j;
  }
  if (r.type == RecordType::BinaryArray) {
    j["arrayType"] = Name(r.arrayType);
    j["lengths"] = r.lengths;
    if (!r.lowerBounds.empty()) j["lowerBounds"] = r.lowerBounds;
  } else {
    j["length"] = r.lengths.empty() ? 0 : r.lengths[0];
  }
  j["elementType"] = TypeJson(r.elementType);
  json elements = json::array();
  if (r.elementType.type == BinaryType::Primitive) {
    for (const Primitive& p : r.primitives) elements.push_back(PrimitiveJson(p));
  } else {
    // A null run is one element here, so this list can be shorter than the array's length.
    for (const Value& v : r.values) elements.push_back(ValueJson(v, nullptr));
  }
  j["elements"] = std::move(elements);
  return j;
}

}  // namespace

json ToJson(const Document& doc) {
  json libs = json::array();
  for (const Library& l : doc.libraries) libs.push_back({{"libraryId", l.id}, {"name", l.name}});
  json records = json::array();
  // Covers the top-level records; nested ones appear inside the record that holds them.
  for (const auto& r : doc.records) records.push_back(RecordJson(*r));
  return json{{"header",
               {{"rootId", doc.rootId}, {"headerId", doc.headerId}, {"majorVersion", doc.majorVersion},
                {"minorVersion", doc.minorVersion}}},
              {"libraries", std::move(libs)},
              {"records", std::move(records)}};
}

}  // namespace pw::nrbf
