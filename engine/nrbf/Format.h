#pragma once
// Enumerations and fixed names of the MS-NRBF record format (Microsoft's published .NET remoting
// binary format), the format the save files are written in.
#include <cstdint>
#include <string_view>

namespace pw::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// The standard library's assembly, as the format names it in assembly-qualified type names.
inline constexpr std::string_view kSystemAssembly = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Limits that keep a damaged or hostile stream from costing more than its size.
inline constexpr int kMaxDepth = 64;                  // nested records and bound objects
inline constexpr int64_t kMaxArraySlots = 1 << 22;    // all array slots of one stream together
inline constexpr int kMaxRank = 32;

const char* Name(RecordType t);
const char* Name(BinaryType t);
const char* Name(PrimitiveType t);
const char* Name(BinaryArrayType t);
bool IsValidPrimitive(uint8_t code);  // a primitive member or array element type
// Fixed size in bytes of a primitive value, 0 for variable-size ones (Char, Decimal).
int FixedSize(PrimitiveType t);
// "System.Int32" and so on.
const char* SystemTypeName(PrimitiveType t);

}  // namespace pw::nrbf
