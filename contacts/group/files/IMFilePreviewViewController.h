#pragma once
// "文件预览": one downloaded group file: a picture drawn from the local copy, another file the
// server can preview in a web view, and "用其他应用打开" offering the local copy to other apps.

#include <string>

#include "im/core/Models/GroupDetail.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/controllers/UIDocumentInteractionController.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/controllers/UIViewController.h"
#include "platform/webkit/UIWebView.h"

class IMFilePreviewViewController : public UIViewController, public UIDocumentInteractionControllerDelegate {
public:
    IMFilePreviewViewController(std::string groupId, Ref<GroupFile> file)
        : im_group_id(std::move(groupId)),
          groupFile(std::move(file)) {}

    std::string im_group_id;
    Ref<GroupFile> groupFile;
    Ref<UIImageView> imageView();
    Ref<UIWebView> webView;
    Ref<UIView> operationView;
    Ref<UIButton> operationBtn;
    Ref<UIDocumentInteractionController> docInteractionController;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    void backAction();
    void previewGroupFile();
    void requestPerivewURl();
    void openFile();
    void setupDocumentControllerWithURL(const Ref<NSURL>& url);
    // The frame a picture of `size` takes in the area above the bar, proportions kept, centred.
    static CGRect fittedFrame(CGSize size, CGSize area);

    Ref<UIViewController> documentInteractionControllerViewControllerForPreview(
        const Ref<UIDocumentInteractionController>& controller) override;

private:
    std::string localPath() const;
    Ref<UIImageView> imageView_;
};
