#pragma once
// The larger-screen factor of the search lists: screen width / 320 on a 2x screen 667 pt high
// and on any 3x screen, else 1.

double searchScreenScale();
