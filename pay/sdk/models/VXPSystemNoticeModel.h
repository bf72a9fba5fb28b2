/*
 * Maps the notice's content, title, link and creation time from the server's reply; each is
 * optional, and the time stays as text, unparsed.
 */
#pragma once
// The pay service's notice shown over the pay page.

#include <optional>
#include <string>

#include "pay/sdk/network/VXPDataModel.h"

class VXPSystemNoticeModel : public VXPModel<VXPSystemNoticeModel> {
public:
    std::optional<std::string> content;
    std::optional<std::string> createTime;
    std::optional<std::string> title;
    std::optional<std::string> url;

    // Just the creation time has a key that differs from its property name.
    static void describe(ModelSchema<VXPSystemNoticeModel>& s) {
        s.text("content", &VXPSystemNoticeModel::content, true)
            .text("createTime", &VXPSystemNoticeModel::createTime, true, "create_time")
            .text("title", &VXPSystemNoticeModel::title, true)
            .text("url", &VXPSystemNoticeModel::url, true);
    }
};
