// Shares, opened pushes and the click records sent to the tracking hosts.
#include "network/api/APIClient+Statistics.h"
#include "network/api/APIEndpoint.h"

namespace {

using namespace api_detail;
constexpr unsigned Tracking = APITrackingBase | APIGet | APIUnsigned;

constexpr auto kShare = endpoint<"[url], [share_channel]">("/stat/share");
constexpr auto kPushOpen = endpoint<"[type], [cc]">("/push/open", APIErrorToast);
constexpr auto kArticle = endpoint<
    "?[qid], ?[article_number], ?[channel_id], ?[rank], ?[content_type], ?[search_form], "
    "?client_plat=iOS, ?city_id=@cityId, ?role=2, ?time=@time, ?[user_number=@userNumber]">("/article", Tracking);
constexpr auto kCourse = endpoint<
    "?[type], ?[sub_type], ?[detail_id], ?[qid], ?[user_id=@userNumber], ?user_role=2, "
    "?[device_no=@uuid], ?app_platform=iOS, ?city_id=@cityId, ?lon=@lng, ?lat=@lat, "
    "?channel=@channel, ?time=@time">("/app.gif", Tracking);
constexpr auto kSku = endpoint<
    "?[page_type], ?[class], ?[rpage_type], ?[rclass], ?[sku_id], ?[device_id=@uuid], "
    "?terminal=iphone, ?[user_id=@userNumber], ?user_role=2, ?city_id=@cityId, ?channel=@channel">(
    "/sku.gif", APIGet | APIUnsigned, 0, "network.skuStatisticsHost");
constexpr auto kSearch = endpoint<
    "?q*, ?t=@wholeSeconds, ?[qid!], ?[tid!], ?[rank!], ?[c_rank!], ?user_id*=@searchUserId, "
    "?[location], ?type=mobile, ?stype*, ?item_id*, ?[uuid=@uuid]">("/w.gif", APIGet | APIUnsigned | APIErrorToast, 0,
                                                                    "network.searchClickHost");
constexpr auto kClickUrl = endpoint<"">("", APIGet | APIUnsigned);

}  // namespace

void APIClient::networkShareStatisticsWithUrl(APIArg url, APIArg channel, NetToolSuccess s, VXCNFailureHandler f) {
    send(kShare, {url, channel}, std::move(s), std::move(f));
}
void APIClient::networkApiPush_callbackWithType(APIArg type, APIArg cc, NetToolSuccess s, VXCNFailureHandler f) {
    send(kPushOpen, {type, cc}, std::move(s), std::move(f));
}
void APIClient::networkArticleAnalyzeWithQid(APIArg qid, APIArg article_number, APIArg channel_id, APIArg rank,
                                             APIArg search_form, APIArg content_type, NetToolSuccess s, VXCNFailureHandler f) {
    send(kArticle, {qid, article_number, channel_id, rank, content_type, search_form}, std::move(s), std::move(f));
}
void APIClient::networkCourseAnalyzeWithType(APIArg type, APIArg subType, APIArg qid, APIArg detailId, NetToolSuccess s,
                                             VXCNFailureHandler f) {
    send(kCourse, {type, subType, detailId, qid}, std::move(s), std::move(f));
}
void APIClient::networkSkuAnalyzeWithPageType(APIArg pageType, APIArg className, APIArg rpageType, APIArg rclass, APIArg skuID,
                                              NetToolSuccess s, VXCNFailureHandler f) {
    send(kSku, {pageType, className, rpageType, rclass, skuID}, std::move(s), std::move(f));
}
void APIClient::networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg c_rank, APIArg item_id,
                                      APIArg location, NetToolSuccess s, VXCNFailureHandler f) {
    send(kSearch, {q, qid, tid, rank, c_rank, location, stype, item_id}, std::move(s), std::move(f));
}
void APIClient::networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg item_id,
                                      APIArg location, NetToolSuccess s, VXCNFailureHandler f) {
    networkLogSearchWithQ(q, qid, tid, rank, stype, Json(), item_id, location, std::move(s), std::move(f));
}
void APIClient::networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg item_id,
                                      NetToolSuccess s, VXCNFailureHandler f) {
    networkLogSearchWithQ(q, qid, tid, rank, stype, item_id, Json(), std::move(s), std::move(f));
}
void APIClient::networkClickUrl(const std::optional<std::string>& url, NetToolSuccess s, VXCNFailureHandler f) {
    if (!url || url->empty()) return;
    NetTool::outsideGetRequest(*url, kClickUrl.retryCount, std::move(s), std::move(f));
}
