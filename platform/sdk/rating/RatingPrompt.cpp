/*
 * Stores the rating settings, journals the calls, and lets the conditionsMet flag alone decide
 * whether a prompt counts as shown.
 */
#include "platform/sdk/rating/RatingPrompt.h"

#include "platform/sdk/journal/SDKJournal.h"

Ref<RatingPrompt> RatingPrompt::shared() { return Singletons::shared<RatingPrompt>(); }
void RatingPrompt::setAppId(const std::string& id) { appId = id, SDKJournal::shared()->record("rating", "setAppId"); }
void RatingPrompt::setDaysUntilPrompt(double d) {
    daysUntilPrompt = d, SDKJournal::shared()->record("rating", "setDaysUntilPrompt");
}
void RatingPrompt::setUsesUntilPrompt(long u) {
    usesUntilPrompt = u, SDKJournal::shared()->record("rating", "setUsesUntilPrompt");
}

bool RatingPrompt::showPromptIfNecessary() {
    SDKJournal::shared()->record("rating", "showPromptIfNecessary");
    // The request is journaled before this check, so a refused one leaves a journal entry but does
    // not raise promptsShown.
    if (!conditionsMet) return false;
    ++promptsShown;
    return true;
}
