#pragma once
// What the search screen asks of each of its three result pages.

#include <string>

#include "app/Base/Model/SubjectModel.h"
#include "platform/foundation/coding/Json.h"

class SearchContentViewControllerProtocol {
public:
    virtual ~SearchContentViewControllerProtocol() = default;
    virtual void reset() = 0;
    virtual void searchForKeyword(const std::string& keyword) = 0;
    virtual void dismissAllPopup() = 0;
    virtual void switchToListView() = 0;
    virtual void cancelRequest() = 0;
    virtual void setSource(const std::optional<std::string>& source) = 0;
    virtual void setDefaultFilterConditions(const Json& conditions) = 0;
    virtual void setSubjectModel(const Ref<SubjectModel>& subject) = 0;
};
