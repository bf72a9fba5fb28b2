#pragma once
// The progress messages shown directly on the application window.

class AppWindowHUDs {
public:
    // Hides at once every HUD that is a direct subview of the key window.
    static void hideAll();
};
