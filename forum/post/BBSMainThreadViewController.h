/*
 * Puts a title row and a content row in one plain table and acts as delegate for its cells, its
 * toolbar and its picture picker. The cells report typed text through callbacks, and the screen
 * keeps that text in its own strings, so it outlives a cell. The height of the content row is read
 * from a field, so the table has to ask for heights again after that field changes.
 */
#pragma once
// The library's early two-row composer, "发布帖子": a title row and a content row above the compose
// toolbar. Its 发布 opens the photo picker for up to three pictures and sends nothing; the
// pictures picked are dropped. The thread composer the forum uses is BBSPostTopicViewController.

#include <string>

#include "forum/post/BBSComposeToolbar.h"
#include "forum/post/BBSMainThreadContentCell.h"
#include "forum/post/BBSMainThreadTitleCell.h"
#include "forum/post/BBSOpenCameraOrImagePicker.h"
#include "forum/ui/BBSTableViewController.h"

class BBSMainThreadViewController : public BBSTableViewController,
                                    public BBSMainThreadTitleCellDelegate,
                                    public BBSMainThreadContentCellDelegate,
                                    public BBSComposeToolbarDelegate,
                                    public BBSOpenCameraOrImagePickerDelegate {
public:
    static constexpr CGFloat kToolbarHeight = 35, kPanelHeight = 215;
    // UIKit reads hidesBottomBarWhenPushed at the moment of the push, so it is set in the
    // constructor, before a navigation controller can see the screen.
    BBSMainThreadViewController() : BBSTableViewController(UITableViewStylePlain) { hidesBottomBarWhenPushed = true; }
    ~BBSMainThreadViewController() override;

    // Height of the content row. It starts at 0, so that row has no height until a value is stored
    // here.
    double contentHeight = 0;
    std::string titleString, contentString;
    Ref<BBSComposeToolbar> composeToolbar;
    Ref<UIView> bottomView;
    CGRect keyboardFrame{};
    Weak<BBSMainThreadTitleCell> mainThreadTitleCell;
    // Held strongly because the picker's sheet actions keep only a weak reference to it: without
    // an owner here, a tap on the sheet would find nothing to call.
    Ref<BBSOpenCameraOrImagePicker> open;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void keyboardWillShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    void changeContentCellFrame(bool ignoreKeyboard);
    void sendThread();
    void backButton();
    void scrollViewWillBeginDragging(const Ref<UIScrollView>&) override { view()->endEditing(true); }

    void mainThreadTitleCell_message(const Ref<BBSMainThreadTitleCell>&, const std::string& text) override;
    void mainThreadTitleCell_titleText(const Ref<BBSMainThreadTitleCell>&, const std::string& text) override {
        titleString = text;
    }
    void mainThreadContentCell_message(const Ref<BBSMainThreadContentCell>&, const std::string& text) override;
    void mainThreadContentCell_contentText(const Ref<BBSMainThreadContentCell>&, const std::string& text) override {
        contentString = text;
    }
    // The pictures are not kept.
    void openCameraOrImagePicker_imageArray(const Ref<BBSOpenCameraOrImagePicker>&, const std::vector<Ref<UIImage>>&) override {}

    long numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
    long tableView_numberOfRowsInSection(const Ref<UITableView>&, long) override { return 2; }
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& table, const NSIndexPath& path) override;
    // Row 0, the title, is fixed at 40 points; row 1 takes whatever contentHeight holds when the
    // table asks.
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath& path) override {
        return path.row == 0 ? 40 : contentHeight;
    }
    // A tiny positive height is used because UIKit can take 0 as a request for its default height.
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>&, long) override { return 0.01; }
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>&, long) override { return 0.01; }
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>&, const NSIndexPath&) override {}

private:
    void moveToolbar(const NSNotification& notification, bool showing);
};
