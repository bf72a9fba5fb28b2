#pragma once
// One theme block of the home page ("rich", "text", "card" or "activity"), also the head of
// the personalised courses. Its items are made from the raw list on first read, and only for
// a known kind with at least four items.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class HomeThemeModel : public ServerModel<HomeThemeModel> {
public:
    std::optional<std::string> name;
    std::optional<std::string> theme;
    std::optional<std::string> tag;
    std::optional<std::string> url;
    Json _list;

    static void describe(ModelSchema<HomeThemeModel>& s) {
        s.text("name", &HomeThemeModel::name, false)
            .text("theme", &HomeThemeModel::theme, true)
            .text("tag", &HomeThemeModel::tag, true, "more.tag")
            .text("url", &HomeThemeModel::url, true, "more.url")
            .array("_list", &HomeThemeModel::_list, true, "list");
    }

    // The blocks that parse and have items; the others are left out.
    static std::vector<Ref<HomeThemeModel>> initWithNSArrayDic(const Json& list);
    // VideoClassModel, InterestSubjectModel, HomeLocalTeacherModel or HomeActivityModel items.
    const std::vector<Ref<BaseModel>>& datas();
    template <class T> Ref<T> itemAt(size_t index) {
        const auto& items = datas();
        return index < items.size() ? std::dynamic_pointer_cast<T>(items[index]) : nullptr;
    }

private:
    std::vector<Ref<BaseModel>> datas_;
};
