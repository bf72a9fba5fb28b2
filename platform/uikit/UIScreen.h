#pragma once
// The screen: bounds and scale from the screen profile setting "device.screen" ("375x667@2"
// by default; 320x480@2, 320x568@2 and 414x736@3 are the other profiles). The profile is the
// portrait size; while the interface is in landscape the bounds are turned (667x375).

#include "platform/foundation/NSObject.h"
#include "platform/uikit/CGGeometry.h"

class UIScreen : public NSObject {
public:
    static Ref<UIScreen> mainScreen();

    CGRect bounds() const { return bounds_; }
    CGRect applicationFrame() const;
    CGFloat scale() const { return scale_; }
    CGFloat nativeScale() const { return scale_; }
    CGFloat brightness = 0.5;

    // Re-reads the profile (tests change the setting, then call this or reset singletons).
    void reloadProfile();
    // The application turns the bounds with the interface (UIApplication+Rotation).
    bool isLandscape() const { return landscape_; }
    void setLandscape(bool landscape);
    void didInit() override;

    // Parses "WxH@S"; false for a malformed profile.
    static bool parseProfile(const std::string& profile, CGSize* size, CGFloat* scale);

private:
    CGRect bounds_;
    CGSize portrait_{375, 667};
    CGFloat scale_ = 2;
    bool landscape_ = false;
};
