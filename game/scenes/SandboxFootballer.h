#pragma once
// The team sandbox's footballer: a humanoid figure whose shirt, shorts and socks wear the kit
// texture's bands and whose head wears the face, on a straight-line runner for the run-out.
#include "game/match/Team.h"

Team::PlayerTemplate SandboxFootballerTemplate(FieldObjectType type);
