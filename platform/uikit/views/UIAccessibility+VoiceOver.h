#pragma once
// UIAccessibilityIsVoiceOverRunning(): whether the screen reader runs, from the setting
// "device.voiceOverRunning" (no unless set), so screens that hold still for it can be tested.

bool UIAccessibilityIsVoiceOverRunning();
