/*
 * Maps the format's one-byte codes to printable names, value sizes and .NET type names, and tells
 * which primitive codes a member or element may have. The functions keep no state, and the names
 * are string literals, which callers must not free. A code without an enumerator gets a fallback
 * result instead of an error, so a raw byte cast to an enum can be named without a check first.
 */
#include "engine/nrbf/Format.h"

namespace pw::nrbf {

// The switch has no default label, so a compiler that warns about unhandled enumerators points
// here when one is added. The return after it takes the codes in the gap, 18 to 20, and those
// above 22.
const char* Name(RecordType t) {
  switch (t) {
    case RecordType::SerializedStreamHeader: return "SerializedStreamHeader";
    case RecordType::ClassWithId: return "ClassWithId";
    case RecordType::SystemClassWithMembers: return "SystemClassWithMembers";
    case RecordType::ClassWithMembers: return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString: return "BinaryObjectString";
    case RecordType::BinaryArray: return "BinaryArray";
    case RecordType::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case RecordType::MemberReference: return "MemberReference";
    case RecordType::ObjectNull: return "ObjectNull";
    case RecordType::MessageEnd: return "MessageEnd";
    case RecordType::BinaryLibrary: return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple: return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject: return "ArraySingleObject";
    case RecordType::ArraySingleString: return "ArraySingleString";
    case RecordType::MethodCall: return "MethodCall";
    case RecordType::MethodReturn: return "MethodReturn";
  }
  return "Unknown";
}

const char* Name(BinaryType t) {
  switch (t) {
    case BinaryType::Primitive: return "Primitive";
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass: return "SystemClass";
    case BinaryType::Class: return "Class";
    case BinaryType::ObjectArray: return "ObjectArray";
    case BinaryType::StringArray: return "StringArray";
    case BinaryType::PrimitiveArray: return "PrimitiveArray";
  }
  return "Unknown";
}

// Null and String have names here although IsValidPrimitive rejects them, so a printed name does
// not prove that a member may have that type.
const char* Name(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
    // Code 0 prints as Unknown, as does 4, which has no enumerator.
    case PrimitiveType::None: break;
  }
  return "Unknown";
}

const char* Name(BinaryArrayType t) {
  switch (t) {
    case BinaryArrayType::Single: return "Single";
    case BinaryArrayType::Jagged: return "Jagged";
    case BinaryArrayType::Rectangular: return "Rectangular";
    case BinaryArrayType::SingleOffset: return "SingleOffset";
    case BinaryArrayType::JaggedOffset: return "JaggedOffset";
    case BinaryArrayType::RectangularOffset: return "RectangularOffset";
  }
  return "Unknown";
}

// Takes the raw byte, so it can run before the cast. Codes 1 to 3 and 5 to 16 pass; 0, 17 (Null)
// and 18 (String) fail although the enum has them.
bool IsValidPrimitive(uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

// Rule out 0 before multiplying by a count: 10 Int32 values take 40 bytes, while 10 Char values
// give 0, which is no length.
int FixedSize(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    // None, Null, String and unknown codes land here together with Char and Decimal, so 0 does not
    // tell a variable size from a bad code.
    default: return 0;
  }
}

const char* SystemTypeName(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Boolean: return "System.Boolean";
    case PrimitiveType::Byte: return "System.Byte";
    case PrimitiveType::Char: return "System.Char";
    case PrimitiveType::Decimal: return "System.Decimal";
    case PrimitiveType::Double: return "System.Double";
    case PrimitiveType::Int16: return "System.Int16";
    case PrimitiveType::Int32: return "System.Int32";
    case PrimitiveType::Int64: return "System.Int64";
    case PrimitiveType::SByte: return "System.SByte";
    case PrimitiveType::Single: return "System.Single";
    case PrimitiveType::TimeSpan: return "System.TimeSpan";
    case PrimitiveType::DateTime: return "System.DateTime";
    case PrimitiveType::UInt16: return "System.UInt16";
    case PrimitiveType::UInt32: return "System.UInt32";
    case PrimitiveType::UInt64: return "System.UInt64";
    case PrimitiveType::String: return "System.String";
    // None, Null and unknown codes share this name, so unlike Unknown above it does not show that
    // the code had no type.
    default: return "System.Object";
  }
}

}  // namespace pw::nrbf
