#pragma once
// Lays out the texts on screen as the renderer would and reports the ones a player cannot read
// whole: cut off below their box, wider than it, drawn over another text of the same layer, partly
// covered by a text or panel of another layer drawn over it (a banner over a list row, a bubble
// over a label), or running past the screen's edge (its glyphs or the box it is laid out in). A
// text counts when it is drawn at all (active, its canvases on, not faded out) and nothing drawn
// over it takes a tap at its centre (a window over it hides it; a cover that draws nothing does not).
#include <string>
#include <vector>

namespace pwtest {

struct FitProblem {
  std::string what;  // "cut", "wide", "spills", "overlaps", "covered", "off screen", "box off screen"
  std::string text;  // the object's path and its text
};

std::vector<FitProblem> CheckScreenFit();
std::string Describe(const std::vector<FitProblem>& problems);

}  // namespace pwtest
