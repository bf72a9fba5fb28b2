/*
 * Converts keywords between objects and stored dictionaries, trimming each on the way in so that
 * equal searches compare equal.
 */
#include "search/entry/SearchHistoryModel.h"

#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/text/NSString.h"

std::string SearchHistoryModel::trimmedKeyword(const std::string& text) {
    return NSString_stringByTrimmingCharactersInSet(text, NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

// No value leaves the present keyword alone, while blank text becomes an empty keyword.
void SearchHistoryModel::setName(const std::optional<std::string>& name) {
    if (!name) return;
    name_ = trimmedKeyword(*name);
}

// Without a keyword the result is an empty dictionary.
Json SearchHistoryModel::toDictionary() const {
    Json dictionary = Json::object();
    if (name_) dictionary["name"] = *name_;
    return dictionary;
}

Ref<SearchHistoryModel> SearchHistoryModel::initWithDic(const Json& dictionary) {
    if (!dictionary.is_object()) return nullptr;
    auto model = make<SearchHistoryModel>();
    const Json& name = jsonValue(dictionary, "name");
    // A missing or non-text name still yields a model, one without a keyword.
    if (name.is_string()) model->setName(name.get<std::string>());
    return model;
}

// Elements that are not dictionaries are skipped, so the result can be shorter than the list.
std::vector<Ref<SearchHistoryModel>> SearchHistoryModel::initWithNSArrayDic(const Json& list) {
    std::vector<Ref<SearchHistoryModel>> models;
    if (!list.is_array()) return models;
    for (const Json& element : list)
        if (auto model = initWithDic(element)) models.push_back(model);
    return models;
}
