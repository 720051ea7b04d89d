/*
 * Writes each message to stderr as one line led by its level.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace pw::Log {
static void Emit(const char* level, std::string_view msg) {
  // The view may lack a terminating null, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(msg.size()), msg.data());
}
void Info(std::string_view msg) { Emit("info", msg); }
void Warn(std::string_view msg) { Emit("warn", msg); }
void Error(std::string_view msg) { Emit("error", msg); }
}  // namespace pw::Log
