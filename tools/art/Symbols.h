#pragma once
// Pictograms shared by tiles, selectors, headers, medals and icons. Each fits a
// size x size box centred on (cx, cy) and is painted in `fg` with an optional outline.
#include <string>

#include "tools/art/Colour.h"

namespace art::symbol {

struct Ink {
    Colour fg;
    Colour line;
    double width = 0; // outline width; 0 = none
};

std::string Maths(double cx, double cy, double size, const Ink& ink);    // + - x : in a grid
std::string Book(double cx, double cy, double size, const Ink& ink);     // open book
std::string Globe(double cx, double cy, double size, const Ink& ink, const Colour& land);
std::string Bubble(double cx, double cy, double size, const Ink& ink);   // speech bubble with a tricolour
std::string Star(double cx, double cy, double size, const Ink& ink);
std::string Trophy(double cx, double cy, double size, const Ink& ink);
std::string Die(double cx, double cy, double size, const Ink& ink, const Colour& pips);
std::string Calendar(double cx, double cy, double size, const Ink& ink, const Colour& top);
std::string Padlock(double cx, double cy, double size, const Ink& ink);
std::string Check(double cx, double cy, double size, const Ink& ink);
std::string Cross(double cx, double cy, double size, const Ink& ink);
// The pictogram of a course by number (0 Math, 1 Language, 2 WO, 3 French), `land` tints the globe.
std::string Course(int course, double cx, double cy, double size, const Ink& ink, const Colour& land);

} // namespace art::symbol
