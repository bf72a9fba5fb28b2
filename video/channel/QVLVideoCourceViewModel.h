#pragma once
// What a course row or tile shows (cover, name, price or free mark, two info lines, live and
// top badges), filled from a course record by the list that shows it; and the part of it the
// cover needs.

#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"

class QVLCourceItem;

class QVLVideoCourceImageViewModel : public NSObject {
public:
    std::optional<std::string> imageUrl;
    bool isVideoCource = false;
    bool isLiving = false;
    unsigned long imageViewType = 0;  // 0 the cover of a row, 1 of a tile in the popular strip
};

class QVLVideoCourceViewModel : public NSObject {
public:
    std::optional<std::string> imageUrl, courceName, price, firstInfo, secondInfo, topImageUrl;
    bool isVideoCource = false;
    bool isLiving = false;
    bool isFreeHidden = false;

    // A new cover model on every call, of type 0.
    Ref<QVLVideoCourceImageViewModel> videoCourceImageViewModel() const;
    // Whether the price is one (its number above 0); else the course is free.
    bool hasPrice() const;

    // The channel's (and today's live list's) form, and the rankings' form with the top badge
    // and no free mark.
    static Ref<QVLVideoCourceViewModel> channelForm(const Ref<QVLCourceItem>& item);
    static Ref<QVLVideoCourceViewModel> rankingsForm(const Ref<QVLCourceItem>& item);
};

// One category tile of the channel.
class QVLChannelCategoryViewModel : public NSObject {
public:
    std::optional<std::string> iconUrl, categoryName;
};

// The channel's ranking board row.
class QVLVideoRankViewModel : public NSObject {
public:
    std::optional<std::string> iconUrl, title, desc;
};
