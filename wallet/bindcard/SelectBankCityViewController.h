#pragma once
// "选择所在城市": the provinces, each opening to its cities on a tap of its header; a city goes
// to the delegate (province and the city's index in its cities) and the picker closes.

#include <vector>

#include "app/Base/Model/ProvinceModel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class SelectBankCityDelegate {
public:
    virtual ~SelectBankCityDelegate() = default;
    virtual void selectedCity(const Ref<ProvinceModel>& province, long index) { (void)province, (void)index; }
    virtual void selectedCityName(const Ref<ProvinceModel>& province, long index) { (void)province, (void)index; }
};

class SelectBankCityViewController : public BaseViewController, public UITableViewDataSource, public UITableViewDelegate {
public:
    Weak<SelectBankCityDelegate> delegate;
    std::vector<Ref<ProvinceModel>> provinceList;
    Ref<UITableView> tableView;

    void setDelegate(const Ref<SelectBankCityDelegate>& d) { delegate = d; }

    void viewDidLoad() override;
    void loadProvinces();
    void provinceAction(const Ref<UIButton>& sender);

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    bool expanded(long section) const;
};
