#pragma once
// The forum's thread requests, as far as the thread composer sends them.

#include <optional>
#include <string>

#include "forum/core/BBSNetwork.h"

class BBSThreadAPI {
public:
    static constexpr const char* kAddThreadPath = "/forum/addThread";
    // The add-thread request, built and not sent.
    static Ref<VXCNRequestParams> addThreadParams(long groupId, const std::string& name, const std::string& content,
                                                  const std::optional<std::string>& photoList, const std::string& cityId);
    // A form POST to "/forum/addThread": forum_group_id, name, content, photo_list (only with a
    // list), city_id. The reply is not looked at.
    static Ref<VXCNNetRequestOperation> requestaddThreadWithForumGroupId(long groupId, const std::string& name,
                                                                         const std::string& content,
                                                                         const std::optional<std::string>& photoList,
                                                                         const std::string& cityId,
                                                                         BBSNetwork::Success success,
                                                                         BBSNetwork::Failure failure);
};
