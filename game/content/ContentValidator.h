#pragma once
// Checks of loaded tables: unique ids, references that resolve, and the counts the game relies on.
#include "game/content/ContentTables.h"

void ValidateContent(const ContentTables& tables, ContentReport& report);
