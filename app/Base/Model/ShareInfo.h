#pragma once
// What a share sends: picture, text, link and title.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class ShareInfo : public ServerModel<ShareInfo> {
public:
    std::optional<std::string> img_url;
    std::optional<std::string> text;
    std::optional<std::string> url;
    std::optional<std::string> title;

    static void describe(ModelSchema<ShareInfo>& s) {
        s.text("img_url", &ShareInfo::img_url, true)
            .text("text", &ShareInfo::text, true)
            .text("url", &ShareInfo::url, true)
            .text("title", &ShareInfo::title, true);
    }
};
