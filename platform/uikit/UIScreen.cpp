/*
 * Turns the profile text into a portrait size and scale, then derives the bounds from that size
 * and the current orientation.
 */
#include "platform/uikit/UIScreen.h"

#include <cstdio>

#include "platform/foundation/storage/Settings.h"

Ref<UIScreen> UIScreen::mainScreen() { return Singletons::shared<UIScreen>(); }

void UIScreen::didInit() { reloadProfile(); }

bool UIScreen::parseProfile(const std::string& profile, CGSize* size, CGFloat* scale) {
    double w = 0, h = 0, s = 0;
    char tail = 0;
    // The trailing character catches leftover text: "375x667@2" fills three values, "375x667@2x"
    // fills four and is refused.
    if (std::sscanf(profile.c_str(), "%lfx%lf@%lf%c", &w, &h, &s, &tail) != 3) return false;
    if (w <= 0 || h <= 0 || s <= 0 || w > 10000 || h > 10000 || s > 4) return false;
    if (size) *size = {w, h};
    if (scale) *scale = s;
    return true;
}

void UIScreen::reloadProfile() {
    CGSize size{375, 667};
    CGFloat scale = 2;
    // A malformed profile keeps the default one.
    parseProfile(Settings::shared()->string("device.screen", "375x667@2"), &size, &scale);
    portrait_ = size;
    scale_ = scale;
    // Recomputes the bounds from the new size, so a reload in landscape stays turned.
    setLandscape(landscape_);
}

void UIScreen::setLandscape(bool landscape) {
    landscape_ = landscape;
    bounds_ = landscape ? CGRect{{0, 0}, {portrait_.height, portrait_.width}} : CGRect{{0, 0}, portrait_};
}

CGRect UIScreen::applicationFrame() const { return CGRectMake(0, 20, bounds_.size.width, bounds_.size.height - 20); }
