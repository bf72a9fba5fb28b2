#pragma once
// The channel rows' sizes grow with the screen: the scale of a margin m is
// (shorter side of the screen − m) / (320 − m), 1 on a 320-point phone.

#include <utility>

// The shorter side of the main screen, in points, worked out once per process.
double QVLScreenShortSide();
// (scale, base width 320 − m).
std::pair<double, double> QVLAdaptiveScale(double margin);
