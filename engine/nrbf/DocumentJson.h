#pragma once
// A parsed stream as a JSON tree of its records, for inspection tools.
#include <nlohmann/json.hpp>

#include "engine/nrbf/Document.h"

namespace pw::nrbf {

nlohmann::ordered_json ToJson(const Document& doc);

}  // namespace pw::nrbf
