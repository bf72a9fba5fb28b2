#include "search/SearchScreens.h"

#include "platform/foundation/coding/Json.h"
#include "app/Base/Model/SubjectModel.h"
#include "ui/base/ScreenKeys.h"
#include "search/entry/SearchTipViewController.h"
#include "search/panels/SearchOptionFilterContentViewController.h"
#include "search/results/SearchViewController.h"

void registerSearchScreens() {
    // The openers push the entry themselves, onto their own stack, without animation, unless they
    // ask it to show itself there.
    kSearchTipViewController.registerMaker(
        [](Ref<UINavigationController> root, unsigned long style, ScreenArgs::SearchEntryFields fields) {
            auto entry = make<SearchTipViewController>(root);
            entry->setSearchStyle(style);
            entry->statusBarStyle = UIApplication::sharedApplication()->statusBarStyle();
            if (fields.defaultFilterConditions) entry->setDefaultFilterConditions(*fields.defaultFilterConditions);
            if (fields.showsItself) entry->show();
            return std::static_pointer_cast<UIViewController>(entry);
        });
    kSearchViewController.registerMaker(
        [](unsigned long style, ScreenArgs::Text keyword, ScreenArgs::Text source, Ref<SubjectModel> subject, Json conditions) {
            auto search = make<SearchViewController>();
            search->setSearchStyle(style);
            search->setKeyword(keyword.value_or(""));
            search->setSource(source);
            if (subject) search->setSubjectModel(subject);
            search->setDefaultFilterConditions(conditions);
            return std::static_pointer_cast<UIViewController>(search);
        });
    // A filter pop-up's list in another folder's bar (the live channel's sort): its height, at most
    // eight rows, is what the pop-up is sized to.
    kSearchOptionFilterContentViewController.registerMaker(
        [](std::vector<Ref<SearchFilterOptionModel>> options, ScreenArgs::OptionFilterFields fields) {
            auto list = make<SearchOptionFilterContentViewController>(std::move(options));
            list->setFilterItem(fields.filterItem);
            list->setDidFilterChangeBlock(std::move(fields.didFilterChangeBlock));
            list->preferredContentSize = {0, list->heightForContentView()};
            return std::static_pointer_cast<UIViewController>(list);
        });
}
