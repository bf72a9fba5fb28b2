#pragma once
// The calling-code list: fetched each time it comes on screen, the last pick ticked; a tap pops
// the page and hands back [code, value, row as text] by "kAppReturnTheCountryPhoneNumber" and
// to the delegate.

#include <optional>
#include <string>
#include <vector>

#include "account/signup/CountryMobileModel.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"
#include "account/AccountNotifications.h"

// The pick array as the notification's object: [code, value, row as text].
class CountryMobilePick : public NSObject {
public:
    explicit CountryMobilePick(std::vector<std::string> values) : values(std::move(values)) {}
    std::vector<std::string> values;
};

class CountryMobileViewControllerDelegate {
public:
    virtual ~CountryMobileViewControllerDelegate() = default;
    virtual void changeTheCountryNumberLabel(const std::vector<std::string>& pick) = 0;
};

class CountryMobileViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat kRowHeight = 45;
    ~CountryMobileViewController() override;

    std::optional<std::string> selectedIndex;
    Weak<CountryMobileViewControllerDelegate> delegate;
    Ref<UITableView> countryTableView;
    Json resultDic = Json::object();
    std::vector<Ref<CountryMobileModel>> listArray;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setUpView() override;
    void requestServer() override;
    void handleDataToUpdateView() override;
    void showNoRecordView();
    void selectedInit();

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;
};
