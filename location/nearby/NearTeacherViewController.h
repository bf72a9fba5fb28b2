#pragma once
// The nearby-teachers entry ("附近老师"): the search's place, how many teachers are within its
// radius, and the subjects with their nearby teacher counts. It holds the search's centre,
// radius and subject, which the nearby-teachers screen, list and map read and write back.

#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "location/pickers/LbsSelectAddressSaveDelegate.h"
#include "network/api/APIClient.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "ui/base/screens/BaseViewController.h"

class NoRecordView;

class NearTeacherSelectSubjectDelegate {
public:
    virtual ~NearTeacherSelectSubjectDelegate() = default;
    virtual void didSelectSubject(const Ref<SubjectModel>& subject) = 0;
};

class NearTeacherViewController;
// The screens this one opens through their keys: the address-and-radius picker
// (kLbsSelectAddressViewController: radius in whole kilometres, centre, delegate) and the
// nearby-teachers screen (kLbsViewController: the entry, the first view: 0 list, 1 map).

class NearTeacherViewController : public BaseViewController,
                                  public UITableViewDataSource,
                                  public UITableViewDelegate,
                                  public LbsSelectAddressSaveDelegate {
public:
    ~NearTeacherViewController() override;

    Ref<SubjectModel> subject;
    double radius = 0;  // kilometres
    CLLocationCoordinate2D coordinate;
    bool isHideLocate = false;
    Weak<NearTeacherSelectSubjectDelegate> delegate;
    std::vector<Ref<SubjectModel>> dataArray;
    APIOperation op;

    Ref<UIView> placeBar;
    Ref<UILabel> locationLabel, nearNoticeLabel;
    Ref<UITableView> tableView;
    Ref<NoRecordView> emptyView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestServer() override;
    void editPlaceAction(const Ref<NSObject>& sender);
    void didSelectAddress_radius(CLLocationCoordinate2D coordinate, long radius) override;

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

private:
    void applyReply(const Json& result);
    void showFailed();
    void showEmpty(bool shown);
};
