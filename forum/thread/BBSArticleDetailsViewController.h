#pragma once
// The thread page, as far as the forum's links and lists open it: it loads the thread by its
// id and shows the head and body view (author, title, the body page) as its table's header,
// sized to the measured body; links in the body go to the host, and the thread is marked read.
// Its floors, replies and moderation requests come with the thread screens.

#include <cstdint>

#include "forum/core/BBSNetwork.h"
#include "forum/thread/BBSArticleContentView.h"
#include "platform/uikit/UITableView.h"
#include "ui/base/BaseViewController.h"

class BBSArticleDetailsViewController : public BaseViewController,
                                        public BBSArticleTableViewCellDelegate,
                                        public UITableViewDataSource,
                                        public UITableViewDelegate {
public:
    ~BBSArticleDetailsViewController() override;
    int64_t threadId = 0;
    Ref<BBSThreadModel> thread;
    bool isAdmin = false;
    Ref<UITableView> tableView;
    Ref<BBSArticleContentView> contentView;

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void requestThread();

    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 0; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {
        return nullptr;
    }

    void articleContentView_loadWebViewHeight(const Ref<BBSArticleContentView>& view, double height) override;
    void articleContentView_loadUrl(const Ref<BBSArticleContentView>& view, const std::string& url) override;
    void articleContentView_handleWithParameters(const Ref<BBSArticleContentView>& view, const Json& parameters) override;

    // The header's height for a measured body.
    double headerHeightForBody(double bodyHeight) const;

private:
    Ref<VXCNNetRequestOperation> request_;
};
