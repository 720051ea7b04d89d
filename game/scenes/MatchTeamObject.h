#pragma once
// A side's team object as the match builds it: its team AI first (the team finds it when it
// wakes), then the team with its own player, skin and goalkeeper materials. The match and the
// team sandbox build the same one.
class Team;

Team* BuildMatchTeam(const char* name);
