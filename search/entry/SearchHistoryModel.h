#pragma once
// One keyword of a search history list. Its dictionary form is {"name": keyword}.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/BaseModel.h"

class SearchHistoryModel : public BaseModel {
public:
    const std::optional<std::string>& name() const { return name_; }
    // Trims white space and line breaks from both ends; nothing keeps the previous keyword.
    void setName(const std::optional<std::string>& name);
    // A keyword as the search and its history keep it: without white space and line breaks at its ends.
    static std::string trimmedKeyword(const std::string& text);

    Json toDictionary() const override;

    // An entry from {"name": …}; nothing for a value that is not a dictionary.
    static Ref<SearchHistoryModel> initWithDic(const Json& dictionary);
    // The entries of the dictionaries, in order.
    static std::vector<Ref<SearchHistoryModel>> initWithNSArrayDic(const Json& list);

private:
    std::optional<std::string> name_;
};
