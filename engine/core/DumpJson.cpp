/*
 * Turns a JSON value into text; a negative indent gives one compact line.
 */
#include "engine/core/DumpJson.h"

namespace pw {

std::string DumpJson(const nlohmann::json& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace pw
