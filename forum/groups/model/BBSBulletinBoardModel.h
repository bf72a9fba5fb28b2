#pragma once
// One bulletin pinned above a group's threads: an in-app action wins over the web address.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class BBSBulletinBoardModel : public ServerModel<BBSBulletinBoardModel> {
public:
    std::optional<std::string> webUrl, actionUrl, title;

    static void describe(ModelSchema<BBSBulletinBoardModel>& s) {
        using M = BBSBulletinBoardModel;
        s.text("webUrl", &M::webUrl, true, "url")
            .text("actionUrl", &M::actionUrl, true, "action_url")
            .text("title", &M::title, true, "title");
    }
};
