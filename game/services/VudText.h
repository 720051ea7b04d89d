#pragma once
// Upper-casing of UTF-8 texts for the languages the game ships (Latin and Cyrillic letters);
// other characters pass through unchanged.
#include <string>
#include <string_view>

std::string VudToUpper(std::string_view text);
