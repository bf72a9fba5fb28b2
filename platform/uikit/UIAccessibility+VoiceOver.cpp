/*
 * Reads the VoiceOver state from the shared settings, off by default.
 */
#include "platform/uikit/UIAccessibility+VoiceOver.h"

#include "platform/foundation/Settings.h"

bool UIAccessibilityIsVoiceOverRunning() { return Settings::shared()->boolean("device.voiceOverRunning", false); }
