#pragma once
// Shares, opened pushes and the click records sent to the tracking hosts.

#include <string>

#include "network/api/APIClient.h"

namespace APIClient {
// Statistics and tracking.
void networkShareStatisticsWithUrl(APIArg url, APIArg channel, NetToolSuccess s, VXCNFailureHandler f);
void networkApiPush_callbackWithType(APIArg type, APIArg cc, NetToolSuccess s, VXCNFailureHandler f);
void networkArticleAnalyzeWithQid(APIArg qid, APIArg article_number, APIArg channel_id, APIArg rank, APIArg search_form,
                                  APIArg content_type, NetToolSuccess s, VXCNFailureHandler f);
void networkCourseAnalyzeWithType(APIArg type, APIArg subType, APIArg qid, APIArg detailId, NetToolSuccess s,
                                  VXCNFailureHandler f);
void networkSkuAnalyzeWithPageType(APIArg pageType, APIArg className, APIArg rpageType, APIArg rclass, APIArg skuID,
                                   NetToolSuccess s, VXCNFailureHandler f);
void networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg c_rank, APIArg item_id,
                           APIArg location, NetToolSuccess s, VXCNFailureHandler f);
void networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg item_id, APIArg location,
                           NetToolSuccess s, VXCNFailureHandler f);
void networkLogSearchWithQ(APIArg q, APIArg qid, APIArg tid, APIArg rank, APIArg stype, APIArg item_id, NetToolSuccess s,
                           VXCNFailureHandler f);

// Fetches the URL itself (GET, unsigned); nothing for a missing or empty URL.
void networkClickUrl(const std::optional<std::string>& url, NetToolSuccess s, VXCNFailureHandler f);
}  // namespace APIClient
