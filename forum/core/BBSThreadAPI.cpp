#include "forum/core/BBSThreadAPI.h"

Ref<VXCNRequestParams> BBSThreadAPI::addThreadParams(long groupId, const std::string& name, const std::string& content,
                                                     const std::optional<std::string>& photoList,
                                                     const std::string& cityId) {
    Json fields = Json::object();
    fields["forum_group_id"] = groupId;
    fields["name"] = name;
    fields["content"] = content;
    if (photoList) fields["photo_list"] = *photoList;
    fields["city_id"] = cityId;
    return BBSNetwork::sharedInstance()->requestParamsWithAPIPath(kAddThreadPath, fields, 1);
}

Ref<VXCNNetRequestOperation> BBSThreadAPI::requestaddThreadWithForumGroupId(long groupId, const std::string& name,
                                                                            const std::string& content,
                                                                            const std::optional<std::string>& photoList,
                                                                            const std::string& cityId,
                                                                            BBSNetwork::Success success,
                                                                            BBSNetwork::Failure failure) {
    return BBSNetwork::sharedInstance()->sendRequest(addThreadParams(groupId, name, content, photoList, cityId),
                                                     std::move(success), std::move(failure));
}
