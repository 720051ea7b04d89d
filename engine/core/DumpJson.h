#pragma once
// The one way the game turns JSON into the text of a file or a trace line. Strings that came
// from outside (addresses, names, file contents) may hold bytes that are not UTF-8: they are
// written as U+FFFD instead of throwing, so a bad byte can never end the game mid-write.
#include <string>

#include <nlohmann/json.hpp>

namespace pw {

// As json::dump(indent), never throwing on invalid UTF-8.
std::string DumpJson(const nlohmann::json& value, int indent = -1);

}  // namespace pw
