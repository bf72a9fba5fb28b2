/*
 * Asks the shared settings anew on each call, caching nothing.
 */
#include "platform/uikit/views/UIAccessibility+VoiceOver.h"

#include "platform/foundation/storage/Settings.h"

bool UIAccessibilityIsVoiceOverRunning() { return Settings::shared()->boolean("device.voiceOverRunning", false); }
