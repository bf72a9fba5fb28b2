#pragma once
// The records of the video channel's reply ("student_center/videoClass"): courses, columns of
// courses, banners, categories, the ranking board and the six blocks together. Only the keys
// listed are read; a block of the wrong kind is left empty without failing the others.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

using QVLText = std::optional<std::string>;

class QVLCourceItem : public ServerModel<QVLCourceItem> {
public:
    QVLText number;
    int64_t courceType = 0;
    bool isLiving = false;
    int64_t totalPurchaseCount = 0;
    QVLText videoID, imageUrl, courceName, detailUrl, price, shedule, firstInfo, secondInfo, qid, topIcon;
    static void describe(ModelSchema<QVLCourceItem>& s);
};

class QVLCourceColumnItem : public ServerModel<QVLCourceColumnItem> {
public:
    QVLText columnItemName;
    std::vector<Ref<QVLCourceItem>> courceItems;
    QVLText moreUrl, totalCount;
    bool hasMore = false;
    int64_t nextCursor = 0, beginTime = 0;
    static void describe(ModelSchema<QVLCourceColumnItem>& s);
    // The column of a JSON object, none for anything else; a course list of the wrong kind is empty.
    static Ref<QVLCourceColumnItem> fromJson(const Json& object);
};

class QVLBannerItem : public ServerModel<QVLBannerItem> {
public:
    QVLText imageUrl, bannerName, webUrl;
    int64_t bannerType = 0;
    Json moreData;  // any value; for type 2 an object holding "teacher_number"
    static void describe(ModelSchema<QVLBannerItem>& s);
};

class QVLCategoryItem : public ServerModel<QVLCategoryItem> {
public:
    QVLText subjectIDs, categoryName, categoryIcon, categoryUrl;
    static void describe(ModelSchema<QVLCategoryItem>& s);
};

class QVLRankItem : public ServerModel<QVLRankItem> {
public:
    QVLText name, desc, icon, url;
    static void describe(ModelSchema<QVLRankItem>& s);
};

class QVLVideoChannelItem : public NSObject {
public:
    std::vector<Ref<QVLBannerItem>> bannerItems;
    std::vector<Ref<QVLCategoryItem>> categoryItems;
    Ref<QVLRankItem> rankItem;
    Ref<QVLCourceColumnItem> todayLiveColumnItem, popularCourceColumnItem, recommondColumnItem;
    // None for anything that is not a JSON object.
    static Ref<QVLVideoChannelItem> fromJson(const Json& object);
};

// The records of the JSON objects of a list, in order; none of a value that is no list.
template <class T> std::vector<Ref<T>> qvlRecordsOf(const Json& list) {
    std::vector<Ref<T>> out;
    if (!list.is_array()) return out;
    for (auto& element : list)
        if (element.is_object())
            if (auto record = T::initWithDictionary(element)) out.push_back(record);
    return out;
}
