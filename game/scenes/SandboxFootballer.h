#pragma once
// The team sandbox's footballer: the match's footballer template, on the match's controllers
// when they are installed, else on a straight-line runner that is enough for the run-out.
#include "game/match/Team.h"

Team::PlayerTemplate SandboxFootballerTemplate(FieldObjectType type);
