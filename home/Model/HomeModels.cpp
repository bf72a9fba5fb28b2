#include "home/Model/HomeActivityModel.h"
#include "home/Model/HomeLocalTeacherModel.h"
#include "home/Model/HomeThemeModel.h"
#include "home/Model/InterestSubjectModel.h"
#include "home/Model/VideoClassModel.h"

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/NSAttributedString+HTML.h"

namespace {
constexpr size_t kMinimumItems = 4;

template <class T> std::vector<Ref<BaseModel>> itemsOf(const Json& list) {
    std::vector<Ref<BaseModel>> out;
    for (auto& m : T::initWithNSArrayDic(list)) out.push_back(m);
    return out;
}
}  // namespace

std::vector<Ref<HomeThemeModel>> HomeThemeModel::initWithNSArrayDic(const Json& list) {
    std::vector<Ref<HomeThemeModel>> out;
    for (auto& block : ServerModel<HomeThemeModel>::initWithNSArrayDic(list))
        if (!block->datas().empty()) out.push_back(block);
    return out;
}

const std::vector<Ref<BaseModel>>& HomeThemeModel::datas() {
    if (!datas_.empty() || !_list.is_array() || _list.size() < kMinimumItems) return datas_;
    const std::string kind = theme.value_or("");
    if (kind == "rich") datas_ = itemsOf<VideoClassModel>(_list);
    else if (kind == "text") datas_ = itemsOf<InterestSubjectModel>(_list);
    else if (kind == "card") datas_ = itemsOf<HomeLocalTeacherModel>(_list);
    else if (kind == "activity") datas_ = itemsOf<HomeActivityModel>(_list);
    return datas_;
}

Ref<VideoClassModel> VideoClassModel::initWithDictionary(const Json& dictionary, Ref<NSError>* error) {
    auto model = ServerModel<VideoClassModel>::initWithDictionary(dictionary, error);
    if (model) model->attributedSecondTag();
    return model;
}

Ref<NSAttributedString> VideoClassModel::attributedSecondTag() {
    if (styled_) return attributedSecondTag_;
    styled_ = true;
    const std::string text = secondTag.value_or("");
    if (NSString_utils::containsHTMLTag(text)) {
        std::string html = "<style>*{color: #9d9e9e}</style>" + text;
        attributedSecondTag_ = NSAttributedString_HTML::initWithData(Bytes(html.begin(), html.end()), {});
    } else {
        std::string plain = NSString_utils::stringByStrippingHTML(text);
        if (!plain.empty()) attributedSecondTag_ = make<NSAttributedString>(plain);
    }
    return attributedSecondTag_;
}
