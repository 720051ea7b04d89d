#pragma once
// The root type the game reads from each save file, so `check` binds a file exactly as the
// game's Load would. A holder's save type joins this table when it lands.
#include <string>
#include <string_view>

#include "engine/nrbf/Document.h"

namespace savetool {

using CheckFn = bool (*)(const pw::nrbf::Document& doc, std::string& error);

// The check for a save file name ("careerProgress.save"), or null when none is known.
CheckFn FindCheck(std::string_view fileName);

}  // namespace savetool
