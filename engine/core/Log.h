/*
 * Declares the logging calls, one for each level.
 */
#pragma once
#include <string_view>

namespace pw::Log {
void Info(std::string_view msg);
void Warn(std::string_view msg);
void Error(std::string_view msg);
}  // namespace pw::Log
