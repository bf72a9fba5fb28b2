#pragma once
// The rating-prompt package: configured with the store identifier and its thresholds, asked to
// show its prompt when its rules allow. Whether the rules allow is scripted; the user's
// "remind me later" is delivered by a test through remindLater().

#include <functional>
#include <string>

#include "platform/foundation/NSObject.h"

class RatingPrompt : public NSObject {
public:
    static Ref<RatingPrompt> shared();
    void setAppId(const std::string& appId);
    void setDaysUntilPrompt(double days);
    void setUsesUntilPrompt(long uses);
    std::function<void()> didOptToRemindLater;
    // Shows the prompt when the conditions are met (scripted); returns whether it showed.
    bool showPromptIfNecessary();

    std::string appId;
    double daysUntilPrompt = 0;
    long usesUntilPrompt = 0;
    bool conditionsMet = false;
    long promptsShown = 0;
    void remindLater() {
        if (didOptToRemindLater) didOptToRemindLater();
    }
};
