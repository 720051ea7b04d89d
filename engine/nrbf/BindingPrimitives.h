/*
 * Encodes and decodes the leaf values of a save: numbers and bools, strings, and enums. The
 * PrimitiveCode table decides which C++ types count as primitives, and the PrimitiveValue concept
 * built on it selects the matching Codec and the primitive branches of the array code. Primitives
 * are written as bare bytes, strings through the encoder's WriteString, and enums as small class
 * records around a primitive. Reading checks the stored type before a value is converted.
 */
#pragma once
// Codecs of primitives, strings and enums. Part of the save binding: include engine/nrbf/Binding.h.
#include "engine/nrbf/BindingCore.h"

namespace pw::nrbf {

// ---- Primitives ---------------------------------------------------------------------------

template <class T>
struct PrimitiveCode;
// These specialisations are the full list of primitives. A type without an entry, such as plain
// char, does not satisfy PrimitiveValue and gets no primitive Codec.
template <> struct PrimitiveCode<bool> { static constexpr PrimitiveType value = PrimitiveType::Boolean; };
template <> struct PrimitiveCode<int8_t> { static constexpr PrimitiveType value = PrimitiveType::SByte; };
template <> struct PrimitiveCode<uint8_t> { static constexpr PrimitiveType value = PrimitiveType::Byte; };
template <> struct PrimitiveCode<int16_t> { static constexpr PrimitiveType value = PrimitiveType::Int16; };
template <> struct PrimitiveCode<uint16_t> { static constexpr PrimitiveType value = PrimitiveType::UInt16; };
template <> struct PrimitiveCode<int32_t> { static constexpr PrimitiveType value = PrimitiveType::Int32; };
template <> struct PrimitiveCode<uint32_t> { static constexpr PrimitiveType value = PrimitiveType::UInt32; };
template <> struct PrimitiveCode<int64_t> { static constexpr PrimitiveType value = PrimitiveType::Int64; };
template <> struct PrimitiveCode<uint64_t> { static constexpr PrimitiveType value = PrimitiveType::UInt64; };
template <> struct PrimitiveCode<float> { static constexpr PrimitiveType value = PrimitiveType::Single; };
template <> struct PrimitiveCode<double> { static constexpr PrimitiveType value = PrimitiveType::Double; };

template <class T>
concept PrimitiveValue = requires { PrimitiveCode<T>::value; };

// Used for single values and for array elements alike. The type must match exactly, with no
// widening: an Int32 in the stream does not load into an int64_t member.
template <class T>
bool ReadPrimitiveValue(Decoder& d, const Primitive& p, T& out) {
  if (p.type != PrimitiveCode<T>::value) return d.Fail("primitive of another type");
  // Bools and floating-point values have their own accessors; integers are cast from the raw bits.
  // Bits ending in FFFE hex become -2 for int16_t and 65534 for uint16_t.
  if constexpr (std::is_same_v<T, bool>) out = p.AsBool();
  else if constexpr (std::is_same_v<T, float>) out = p.AsFloat();
  else if constexpr (std::is_same_v<T, double>) out = p.AsDouble();
  else out = static_cast<T>(p.bits);
  return true;
}

template <PrimitiveValue T>
struct Codec<T> {
  static constexpr bool kPrimitive = true;
  static TypeSpec TypeOf(const std::string&) { return {BinaryType::Primitive, PrimitiveCode<T>::value, {}}; }
  static std::string FullName(const std::string&) { return SystemTypeName(PrimitiveCode<T>::value); }
  static bool IsSystem() { return true; }
  static bool UsesLibrary() { return false; }
  static bool IsNull(const T&) { return false; }
  static void Write(Encoder& e, const T& v) {
    // A bool is written explicitly as one byte, 0 or 1; other primitives go out little-endian at
    // their own width.
    if constexpr (std::is_same_v<T, bool>) e.out().U8(v ? 1 : 0);
    else e.out().Le(v);
  }
  static bool Read(Decoder& d, const Value& v, T& out) {
    if (v.kind != Value::Kind::Primitive) return d.Fail("expected a primitive value");
    return ReadPrimitiveValue(d, v.primitive, out);
  }
};

// ---- Strings ------------------------------------------------------------------------------

inline bool ReadStringRecord(Decoder& d, const Record* rec, std::string& out) {
  if (rec->type != RecordType::BinaryObjectString) return d.Fail("expected a string");
  // The text is copied, since several members may refer to one string record. Each such read is
  // charged separately.
  out = rec->text;
  return d.Spend(1);
}

// Null loads as an empty string and is written back as an empty string, not as null.
// std::optional<std::string> keeps the difference.
template <>
struct Codec<std::string> {
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string&) { return {BinaryType::String, PrimitiveType::None, {}}; }
  static std::string FullName(const std::string&) { return "System.String"; }
  static bool IsSystem() { return true; }
  static bool UsesLibrary() { return false; }
  static bool IsNull(const std::string&) { return false; }
  static void Write(Encoder& e, const std::string& s) { e.WriteString(s); }
  static bool Read(Decoder& d, const Value& v, std::string& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    if (!rec) {
      out.clear();
      return true;
    }
    return ReadStringRecord(d, rec, out);
  }
};

// ---- Enums --------------------------------------------------------------------------------

template <class E>
concept SaveEnum = std::is_enum_v<E> && requires(E e) {
  { SaveTypeName(e) } -> std::convertible_to<const char*>;
};

// Unlike a primitive, an enum carries its class name and belongs to the save's library, so arrays
// of enums take the class array path.
template <SaveEnum E>
struct Codec<E> {
  using U = std::underlying_type_t<E>;
  static constexpr bool kPrimitive = false;
  static TypeSpec TypeOf(const std::string& lib) { return {BinaryType::Class, PrimitiveType::None, FullName(lib)}; }
  // The argument only selects the overload by type; its value of zero is a placeholder.
  static std::string FullName(const std::string&) { return SaveTypeName(E{}); }
  static bool IsSystem() { return false; }
  static bool UsesLibrary() { return true; }
  static bool IsNull(const E&) { return false; }
  // Needs no rebuild for another library, because neither the name nor the member type depends on
  // it.
  static const ClassShape& Shape() {
    static const ClassShape shape{SaveTypeName(E{}), false, {"value__"},
                                  {{BinaryType::Primitive, PrimitiveCode<U>::value, {}}}};
    return shape;
  }
  // An enum is a value type: written in place with the enum's class name and its value.
  static void Write(Encoder& e, const E& v) {
    int32_t id = e.NewValueId();
    // UseLibrary is not called here: WriteObject, WriteSlots and WritePairs call it before they
    // write an enum.
    e.WriteClassHeader(id, Shape());
    e.out().Le(static_cast<U>(v));
  }
  static bool Read(Decoder& d, const Value& v, E& out) {
    const Record* rec;
    if (!d.Resolve(v, rec)) return false;
    // An enum has no null state and no neutral value to fall back on, so null is an error here,
    // unlike for strings.
    if (!rec) return d.Fail(std::string("null where enum ") + SaveTypeName(E{}) + " was expected");
    if (!d.CheckShape(*rec, Shape())) return false;
    U raw{};
    if (!Codec<U>::Read(d, rec->values[0], raw)) return false;
    // A number without a named enumerator is kept as it is and is written back unchanged.
    out = static_cast<E>(raw);
    return true;
  }
};

}  // namespace pw::nrbf
