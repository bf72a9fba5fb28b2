/*
 * Turns the channel's JSON reply into typed records. The describe functions tie plain fields to
 * their keys, while the fromJson functions build what those tables leave out: nested lists, the
 * blocks of the reply and the banners' free-form data. QVLVideoChannelItem::fromJson is the entry
 * point and reads each block separately, so a missing or malformed one leaves its own field empty
 * and the rest intact.
 */
#include "video/channel/QVLChannelItems.h"

// The last text argument, where there is one, is the server's key for a field named differently
// here. `number` and `videoID` both read the key "number", so they hold the same value after
// mapping.
void QVLCourceItem::describe(ModelSchema<QVLCourceItem>& s) {
    s.text("number", &QVLCourceItem::number, true)
        .integer("courceType", &QVLCourceItem::courceType, true, "course_type")
        .boolean("isLiving", &QVLCourceItem::isLiving, true, "is_living")
        .integer("totalPurchaseCount", &QVLCourceItem::totalPurchaseCount, true, "total_pay")
        .text("videoID", &QVLCourceItem::videoID, true, "number")
        .text("imageUrl", &QVLCourceItem::imageUrl, true, "photo_url")
        .text("courceName", &QVLCourceItem::courceName, true, "name")
        .text("detailUrl", &QVLCourceItem::detailUrl, true, "detail_url")
        .text("price", &QVLCourceItem::price, true)
        .text("shedule", &QVLCourceItem::shedule, true, "schedule")
        .text("firstInfo", &QVLCourceItem::firstInfo, true, "first_info")
        .text("secondInfo", &QVLCourceItem::secondInfo, true, "second_info")
        .text("qid", &QVLCourceItem::qid, true)
        .text("topIcon", &QVLCourceItem::topIcon, true, "top_icon");
}

// `courceItems` is not in this table; fromJson fills it, so a column built with initWithDictionary
// alone has no courses.
void QVLCourceColumnItem::describe(ModelSchema<QVLCourceColumnItem>& s) {
    s.text("columnItemName", &QVLCourceColumnItem::columnItemName, true, "name")
        .text("moreUrl", &QVLCourceColumnItem::moreUrl, true, "more_url")
        .text("totalCount", &QVLCourceColumnItem::totalCount, true, "total")
        .boolean("hasMore", &QVLCourceColumnItem::hasMore, true, "has_more")
        .integer("nextCursor", &QVLCourceColumnItem::nextCursor, true, "next_cursor")
        .integer("beginTime", &QVLCourceColumnItem::beginTime, true, "beg_time");
}

Ref<QVLCourceColumnItem> QVLCourceColumnItem::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto column = initWithDictionary(object);
    if (!column) return nullptr;
    // A column without a "list" key is still returned, with its name and other fields set and no
    // courses.
    if (auto list = object.find("list"); list != object.end()) column->courceItems = qvlRecordsOf<QVLCourceItem>(*list);
    return column;
}

// `moreData` is missing here on purpose of its type: it can be any JSON value, and
// QVLVideoChannelItem::fromJson copies it in afterwards.
void QVLBannerItem::describe(ModelSchema<QVLBannerItem>& s) {
    s.text("imageUrl", &QVLBannerItem::imageUrl, true, "imgUrl")
        .text("bannerName", &QVLBannerItem::bannerName, true, "name")
        .text("webUrl", &QVLBannerItem::webUrl, true, "webUrl")
        .integer("bannerType", &QVLBannerItem::bannerType, true, "type");
}

void QVLCategoryItem::describe(ModelSchema<QVLCategoryItem>& s) {
    s.text("subjectIDs", &QVLCategoryItem::subjectIDs, true, "subject_ids")
        .text("categoryName", &QVLCategoryItem::categoryName, true, "name")
        .text("categoryIcon", &QVLCategoryItem::categoryIcon, true, "icon")
        .text("categoryUrl", &QVLCategoryItem::categoryUrl, true, "url");
}

void QVLRankItem::describe(ModelSchema<QVLRankItem>& s) {
    s.text("name", &QVLRankItem::name, true)
        .text("desc", &QVLRankItem::desc, true)
        .text("icon", &QVLRankItem::icon, true)
        .text("url", &QVLRankItem::url, true);
}

Ref<QVLVideoChannelItem> QVLVideoChannelItem::fromJson(const Json& object) {
    if (!object.is_object()) return nullptr;
    auto item = make<QVLVideoChannelItem>();
    // Returns a reference, so blocks are read without copying. The null value for a missing key is
    // static because the reference has to outlive the call; the readers below treat it as a block
    // of the wrong kind.
    auto member = [&](const char* key) -> const Json& {
        static const Json none;
        auto it = object.find(key);
        return it == object.end() ? none : *it;
    };
    item->bannerItems = qvlRecordsOf<QVLBannerItem>(member("banner_list"));
    const Json& banners = member("banner_list");
    if (banners.is_array()) {
        // The banner's "data" may be any value: kept as sent, beside the mapped fields.
        size_t at = 0;
        // `at` advances on objects alone, because qvlRecordsOf skips other elements. For a list of
        // object, number, object, the records 0 and 1 take their data from elements 0 and 2. The
        // pairing relies on each object having produced a record; the size check keeps the index
        // inside the list.
        for (auto& element : banners)
            if (element.is_object() && at < item->bannerItems.size())
                item->bannerItems[at++]->moreData = jsonValue(element, "data");
    }
    item->categoryItems = qvlRecordsOf<QVLCategoryItem>(member("category"));
    // Checked here because initWithDictionary is called directly, whereas the column blocks below
    // go through a fromJson that makes the same check itself.
    if (member("rank").is_object()) item->rankItem = QVLRankItem::initWithDictionary(member("rank"));
    item->todayLiveColumnItem = QVLCourceColumnItem::fromJson(member("live_today"));
    item->popularCourceColumnItem = QVLCourceColumnItem::fromJson(member("hot_course"));
    item->recommondColumnItem = QVLCourceColumnItem::fromJson(member("recommend"));
    return item;
}
