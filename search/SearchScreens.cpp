#include "search/SearchScreens.h"

#include "routing/actions/RouterTargets.h"
#include "search/SearchTipViewController.h"
#include "search/SearchViewController.h"
#include "ui/base/ScreenRegistry.h"

void registerSearchScreens() {
    // The openers push the entry themselves, onto their own stack, without animation.
    ScreenRegistry::registerMaker<Ref<UINavigationController>, unsigned long>(
        "SearchTipViewController", [](Ref<UINavigationController> root, unsigned long style) {
            auto entry = make<SearchTipViewController>(root);
            entry->setSearchStyle(style);
            entry->statusBarStyle = UIApplication::sharedApplication()->statusBarStyle();
            return std::static_pointer_cast<UIViewController>(entry);
        });
    RouterTargets::SearchViewController.registerMaker(
        [](unsigned long style, RouterTargets::Text keyword, RouterTargets::Text source, Ref<SubjectModel> subject,
           Json conditions) {
            auto search = make<SearchViewController>();
            search->setSearchStyle(style);
            search->setKeyword(keyword.value_or(""));
            search->setSource(source);
            if (subject) search->setSubjectModel(subject);
            search->setDefaultFilterConditions(conditions);
            return std::static_pointer_cast<UIViewController>(search);
        });
}
