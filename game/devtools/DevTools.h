#pragma once
// --devtools LIST: which developer overlays this run puts into the scenes that take them. Nothing
// of them runs without the flag.
#include <string>
#include <string_view>
#include <vector>

namespace DevTools {
// The names the flag takes, in the order the help lists them.
const std::vector<std::string>& Names();
// Splits a comma list and checks every name; false with a message naming the first bad one.
bool Parse(std::string_view list, std::vector<std::string>& out, std::string& error);
// Puts the tools in place for the current Engine: the overlay host, and the overlays added to each
// scene that takes them as it loads.
void Install(const std::vector<std::string>& tools);
// Whether the current run has this tool on.
bool Enabled(std::string_view name);
}  // namespace DevTools
