/*
 * Holds the values that the tab bar's item views copy into their image, title and badge. Nothing
 * here notifies the bar, so a field written directly shows only when the bar next reloads its item
 * views.
 */
#pragma once
// A tab's item: title, image and selected image, badge value.

#include <optional>

#include "platform/uikit/bars/UIBarItem.h"

typedef enum {
    UITabBarSystemItemMore = 0,
    UITabBarSystemItemFavorites = 1,
    UITabBarSystemItemFeatured = 2,
    UITabBarSystemItemTopRated = 3,
    UITabBarSystemItemRecents = 4,
    UITabBarSystemItemContacts = 5,
    UITabBarSystemItemHistory = 6,
    UITabBarSystemItemBookmarks = 7,
    UITabBarSystemItemSearch = 8,
    UITabBarSystemItemDownloads = 9,
    UITabBarSystemItemMostRecent = 10,
    UITabBarSystemItemMostViewed = 11,
} UITabBarSystemItem;

class UITabBarItem : public UIBarItem {
public:
    UITabBarItem() = default;
    UITabBarItem(const std::string& title, const Ref<UIImage>& image, long tag) {
        this->title = title;
        this->image = image;
        this->tag = tag;
    }
    UITabBarItem(const std::string& title, const Ref<UIImage>& image, const Ref<UIImage>& selected) : selectedImage(selected) {
        this->title = title;
        this->image = image;
    }

    // When null, the selected tab keeps using image.
    Ref<UIImage> selectedImage;
    // No value means no badge, while an empty string shows a dot, so the two are not
    // interchangeable.
    std::optional<std::string> badgeValue;
    UIOffset titlePositionAdjustment;
};
