#pragma once
// The screen width factor of layouts that scale to the device: the main screen's width / 320
// on a 3× screen or on a 2× screen 667 points high; 1 on every other screen.

namespace VXScreenFactor {
double widthFactor();
}  // namespace VXScreenFactor
