#pragma once
// The larger-screen rules of the search lists: the factor screen width / 320 on a 2x screen
// 667 pt high and on any 3x screen (else 1), and the room a filter pop-up may take.

// A 2x screen 667 pt high, or any 3x screen.
bool searchScreenIsLarge();
double searchScreenScale();
// The page's top bars: 64 from system 7, else 44.
double searchTopBarsHeight();
// What is left of the results page for a pop-up above its filter bar: the page's height less the
// bar (49), the page's top bars (64 from system 7, else 44) and a margin (100 on a large screen,
// else 60).
double searchFilterPopupRoom(double pageHeight);
