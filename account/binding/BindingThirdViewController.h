#pragma once
// "第三方绑定": bind WeChat, QQ and Sina Weibo to the account (authorise, then sns/addBind) or
// unbind them (sns/destroyBind, then the SDK forgets the authorisation). The opener's sns_list
// dictionary is shared, and a confirmed change is written into the cached profile reply.

#include <memory>
#include <string>
#include <vector>

#include "account/binding/BindingThirdTableViewCell.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class BindingThirdViewController : public BaseViewController,
                                   public UITableViewDataSource,
                                   public UITableViewDelegate,
                                   public BindingThirdDelegate {
public:
    // The opener's dictionary: changes show there too.
    std::shared_ptr<Json> snsDic = std::make_shared<Json>(Json::object());
    std::vector<std::string> snsTypeArray;
    std::vector<Ref<UIImage>> bindingArray, noBindingArray;  // the icons per row
    std::vector<bool> array;
    bool isInstalledWX = false, isInstalledQQ = false;
    Ref<UITableView> tableView;
    std::string uid, token, expired, unionid;

    void viewDidLoad() override;
    void setUpView() override;
    void viewWillAppear(bool animated) override;
    void reloadStateWithType_andSnsType_andIndex(long platform, const std::string& snsType, long tag);
    void modifyMyprofileCache();
    // The key of the cached profile reply: "<API base>/student_center/info".
    static std::string profileCacheKey();

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override { return 55; }
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 10; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    void bindingThird_andIndex(const Ref<BindingThirdTableViewCell>& cell, long tag) override;
    void cancelBindingThird_andIndex(const Ref<BindingThirdTableViewCell>& cell, long tag) override;

    static long platformOf(const std::string& snsType);

private:
    std::string keyOfTag(long tag) const;
};
