#pragma once
// Lays out the texts on screen as the renderer would and reports the ones a player cannot read
// whole: cut off below their box, wider than it, or drawn over another text. A text counts when
// it is drawn at all (active, its canvases on, not faded out) and nothing of a higher layer takes
// a tap at its centre (a window over it hides it).
#include <string>
#include <vector>

namespace pwtest {

struct FitProblem {
  std::string what;  // "cut", "wide", "spills", "overlaps"
  std::string text;  // the object's path and its text
};

std::vector<FitProblem> CheckScreenFit();
std::string Describe(const std::vector<FitProblem>& problems);

}  // namespace pwtest
