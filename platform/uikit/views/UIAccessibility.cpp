/*
 * Appends each notification to one shared recorder in call order, and reads the spoken texts back
 * by picking out the announcements. Posting never removes an entry, so the record grows with each
 * call.
 */
#include "platform/uikit/views/UIAccessibility.h"

Ref<UIAccessibilityRecorder> UIAccessibilityRecorder::sharedInstance() { return Singletons::shared<UIAccessibilityRecorder>(); }

std::vector<std::string> UIAccessibilityRecorder::announcements() const {
    std::vector<std::string> out;
    for (auto& p : posted_)
        if (p.notification == UIAccessibilityAnnouncementNotification) out.push_back(p.argument);
    return out;
}

void UIAccessibilityPostNotification(UIAccessibilityNotifications notification, const std::string& argument) {
    UIAccessibilityRecorder::sharedInstance()->posted_.push_back({notification, argument});
}
