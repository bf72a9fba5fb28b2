#pragma once
// One learning-headline article: title, covers, source line, link, praise count, date and the
// tracking fields a tap sends back. Every field may be missing.

#include <optional>
#include <string>

#include "app/Base/Model/BaseModel.h"

class NewsModel : public ServerModel<NewsModel> {
public:
    std::optional<std::string> article_number, headline, cover, subhead, url, like_times, create_at, qid, search_form;
    Json covers;  // array of texts; three or more take the three-picture row

    static void describe(ModelSchema<NewsModel>& s) {
        s.text("article_number", &NewsModel::article_number, true)
            .text("headline", &NewsModel::headline, true)
            .text("cover", &NewsModel::cover, true)
            .array("covers", &NewsModel::covers, true)
            .text("subhead", &NewsModel::subhead, true)
            .text("url", &NewsModel::url, true)
            .text("like_times", &NewsModel::like_times, true)
            .text("create_at", &NewsModel::create_at, true)
            .text("qid", &NewsModel::qid, true)
            .text("search_form", &NewsModel::search_form, true);
    }
    // The number of covers given (entries of `covers`).
    size_t coverCount() const { return covers.is_array() ? covers.size() : 0; }
};
