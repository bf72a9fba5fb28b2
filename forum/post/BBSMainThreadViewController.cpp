// The early two-row composer and its two rows.
#include "forum/post/BBSMainThreadViewController.h"

#include "forum/ui/BBSTextLimit.h"
#include "forum/ui/BBSViewKit.h"
#include "forum/ui/UIColor+BBS.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "ui/base/hud/HUDView.h"

// --- title row

BBSMainThreadTitleCell::~BBSMainThreadTitleCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

// Builds the field and ties it to the cell in two ways: the delegate link brings the end of
// editing, and the notification brings each text change.
void BBSMainThreadTitleCell::didInit() {
    UITableViewCell::didInit();
    titleTextField = make<UITextField>();
    TextAttributes hint;
    hint.foregroundColor = UIColor_VXCommon::bbs_grey_300();
    titleTextField->attributedPlaceholder = make<NSAttributedString>("标题 (4-24个字)", hint);
    titleTextField->textColor = UIColor_VXCommon::bbs_grey_600();
    titleTextField->font = UIFont::systemFontOfSize(15);
    titleTextField->returnKeyType = UIReturnKeyNext;
    titleTextField->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<BBSMainThreadTitleCell>());
    contentView()->addSubview(titleTextField);
    // Passing titleTextField as the object limits the notifications to this field, so typing in
    // another field does not run the title check.
    NSNotificationCenter::defaultCenter()->addObserver(self<BBSMainThreadTitleCell>(), &BBSMainThreadTitleCell::titleChanged,
                                                       UITextFieldTextDidChangeNotification, titleTextField);
}

void BBSMainThreadTitleCell::titleChanged(const NSNotification&) {
    // Text still being composed by an input method is left alone, since cutting it would disturb
    // the composition; a later change with no composition running is checked in full. Length is in
    // UTF-16 units, not bytes: a common Chinese character counts as one, an emoji outside the
    // basic plane as two. With 27 units the text is cut to 24 and the delegate is told; with
    // exactly 24 nothing happens.
    if (BBSTextLimit::composing(*titleTextField) || TextUTF16::length(titleTextField->text()) <= kLimit) return;
    titleTextField->setText(BBSTextLimit::cutTo(titleTextField->text(), kLimit));
    if (auto listener = delegate.lock())
        listener->mainThreadTitleCell_message(self<BBSMainThreadTitleCell>(), "标题超过24个字的限制");
}

void BBSMainThreadTitleCell::textFieldDidEndEditing(const Ref<UITextField>& field) {
    // The title reaches the delegate just here, so text typed while the field still has focus has
    // not been reported yet.
    if (auto listener = delegate.lock()) listener->mainThreadTitleCell_titleText(self<BBSMainThreadTitleCell>(), field->text());
}

void BBSMainThreadTitleCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    // Margins are 15 on the left and 11 on the right: a content view 320 wide gives a field 294
    // wide.
    titleTextField->setFrame({15, 0, size.width - 15 - 11, size.height});
}

// --- content row

BBSMainThreadContentCell::~BBSMainThreadContentCell() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSMainThreadContentCell::didInit() {
    UITableViewCell::didInit();
    // This frame is a starting value; layoutSubviews replaces it with one that follows the cell's
    // size.
    contentTextView = make<BBSPostTopicTextView>(CGRect{11, 7, 300, 93});
    contentTextView->setBackgroundColor(UIColor_VXCommon::bbs_grey_100());
    contentTextView->textColor = UIColor_VXCommon::bbs_grey_600();
    contentTextView->setFont(UIFont::systemFontOfSize(15));
    // The placeholder, its colour and the font above are set before the view first draws, because
    // the placeholder label copies font and colour when it is created.
    contentTextView->placeholder = "请输入帖子内容（1-10000字）";
    contentTextView->placeholderColor = UIColor_VXCommon::bbs_grey_300();
    contentTextView->setDelegate(self<BBSMainThreadContentCell>());
    contentView()->addSubview(contentTextView);
    NSNotificationCenter::defaultCenter()->addObserver(self<BBSMainThreadContentCell>(),
                                                       &BBSMainThreadContentCell::contentChanged,
                                                       UITextViewTextDidChangeNotification, contentTextView);
}

void BBSMainThreadContentCell::contentChanged(const NSNotification&) {
    if (BBSTextLimit::composing(*contentTextView) || TextUTF16::length(contentTextView->text()) <= kLimit) return;
    // This goes through the text view's own setText, which also refreshes the placeholder. The
    // check above works as in the title row, with a limit of 10000 units.
    contentTextView->setText(BBSTextLimit::cutTo(contentTextView->text(), kLimit));
    if (auto listener = delegate.lock())
        listener->mainThreadContentCell_message(self<BBSMainThreadContentCell>(), "内容超过10000个字的限制");
}

void BBSMainThreadContentCell::textViewDidEndEditing(const Ref<UITextView>& textView) {
    if (auto listener = delegate.lock())
        listener->mainThreadContentCell_contentText(self<BBSMainThreadContentCell>(), textView->text());
}

void BBSMainThreadContentCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const CGSize size = contentView()->bounds().size;
    // A row 100 high gives a text view 93 high below the 7-point gap. The clamp keeps the height
    // from going negative when the row is under 7 high, as it can be before the table has sized
    // it.
    contentTextView->setFrame({11, 7, size.width - 22, std::max(0.0, size.height - 7)});
}

// --- the composer

BBSMainThreadViewController::~BBSMainThreadViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void BBSMainThreadViewController::viewDidLoad() {
    BBSTableViewController::viewDidLoad();
    auto me = self<BBSMainThreadViewController>();
    view()->setBackgroundColor(UIColor::whiteColor());
    setTitle("发布帖子");
    auto send = make<UIBarButtonItem>("发布", UIBarButtonItemStyleDone, me, &BBSMainThreadViewController::sendThread);
    send->tintColor = UIColor_VXCommon::bbs_orange();
    addRightBarButtonItem(send);
    automaticallyAdjustsScrollViewInsets = false;
    edgesForExtendedLayout = UIRectEdgeNone;
    const CGSize size = view()->bounds().size;
    // The panel starts with its top kToolbarHeight above the view's bottom edge, the same place
    // moveToolbar returns it to when the keyboard hides.
    bottomView = make<UIView>(CGRect{0, size.height - kToolbarHeight, size.width, kPanelHeight});
    bottomView->setBackgroundColor(UIColor::greenColor());
    view()->addSubview(bottomView);
    composeToolbar = make<BBSComposeToolbar>(CGRect{0, 0, size.width, kToolbarHeight});
    composeToolbar->delegate = std::static_pointer_cast<BBSComposeToolbarDelegate>(me);
    bottomView->addSubview(composeToolbar);
    auto center = NSNotificationCenter::defaultCenter();
    // Both observers are added once per loaded view and stay until the destructor, so they also
    // fire while another screen covers this one.
    center->addObserver(me, &BBSMainThreadViewController::keyboardWillShow, UIKeyboardWillShowNotification);
    center->addObserver(me, &BBSMainThreadViewController::keyboardWillHide, UIKeyboardWillHideNotification);
    // Matches the content row's first layout: a 7-point gap plus the 93-point text view.
    contentHeight = 100;
}

// The screen draws its own bar (the client's base screens do), so the stack's bar stays as it is.
void BBSMainThreadViewController::viewWillAppear(bool animated) { BBSTableViewController::viewWillAppear(animated); }

// Runs on each appearance, so the title takes focus again when the user comes back from a screen
// shown on top. The forced layout makes the table ask for its cells, which is what fills
// mainThreadTitleCell.
void BBSMainThreadViewController::viewDidAppear(bool animated) {
    BBSTableViewController::viewDidAppear(animated);
    // The rows exist once the table has laid out.
    tableView->layoutIfNeeded();
    if (auto title = mainThreadTitleCell.lock()) title->titleBecomeFirstResponder();
}

void BBSMainThreadViewController::backButton() {
    if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// Row 0 is the title and any other row gets the content cell. The delegate is set when a cell is
// created and stays with it through reuse.
Ref<UITableViewCell> BBSMainThreadViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                  const NSIndexPath& path) {
    auto me = self<BBSMainThreadViewController>();
    if (path.row == 0) {
        auto cell = std::dynamic_pointer_cast<BBSMainThreadTitleCell>(table->dequeueReusableCellWithIdentifier("title"));
        if (!cell) {
            cell = make<BBSMainThreadTitleCell>(UITableViewCellStyleDefault, std::string("title"));
            cell->delegate = std::static_pointer_cast<BBSMainThreadTitleCellDelegate>(me);
        }
        // Set for new and reused cells alike, so viewDidAppear reaches the cell now in use. The
        // link is weak and has to be locked before use.
        mainThreadTitleCell = cell;
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<BBSMainThreadContentCell>(table->dequeueReusableCellWithIdentifier("content"));
    if (!cell) {
        cell = make<BBSMainThreadContentCell>(UITableViewCellStyleDefault, std::string("content"));
        cell->delegate = std::static_pointer_cast<BBSMainThreadContentCellDelegate>(me);
    }
    return cell;
}

// Moves the panel with the keyboard and keeps the keyboard's end frame for changeContentCellFrame.
// In a view 600 high with a keyboard 250 high, showing puts the top at 350 minus kToolbarHeight,
// and hiding at 600 minus kToolbarHeight. Just the keyboard's height is used, which assumes that
// the view's bottom edge is where the keyboard rises from.
void BBSMainThreadViewController::moveToolbar(const NSNotification& notification, bool showing) {
    keyboardFrame = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // A quarter of a second stands in when the notification carries no usable duration.
    const double duration = jsonAsDouble(jsonValue(notification.userInfo, UIKeyboardAnimationDurationUserInfoKey)).value_or(0.25);
    const CGSize size = view()->bounds().size;
    const double top = showing ? size.height - keyboardFrame.size.height - kToolbarHeight : size.height - kToolbarHeight;
    auto panel = bottomView;
    UIView::animateWithDuration(duration, [panel, top, size] { panel->setFrame({0, top, size.width, kPanelHeight}); });
}

void BBSMainThreadViewController::keyboardWillShow(const NSNotification& notification) { moveToolbar(notification, true); }
void BBSMainThreadViewController::keyboardWillHide(const NSNotification& notification) { moveToolbar(notification, false); }

void BBSMainThreadViewController::changeContentCellFrame(bool ignoreKeyboard) {
    // With a view 600 high and a keyboard 250 high the result is 310 minus kToolbarHeight, or 560
    // minus kToolbarHeight when the keyboard is ignored. The value is stored before the reload so
    // that work done during the reload sees it. Just row 1 is reloaded, which leaves the title row
    // and its focus alone.
    contentHeight = view()->bounds().size.height - kToolbarHeight - 40 - (ignoreKeyboard ? 0 : keyboardFrame.size.height);
    tableView->reloadRowsAtIndexPaths({NSIndexPath{1, 0}}, UITableViewRowAnimationFade);
}

void BBSMainThreadViewController::sendThread() {
    // The picker is created on first use and kept in open, so later calls reuse the same object
    // and its delegate.
    if (!open) {
        open = make<BBSOpenCameraOrImagePicker>(self<BBSMainThreadViewController>());
        open->delegate = std::static_pointer_cast<BBSOpenCameraOrImagePickerDelegate>(self<BBSMainThreadViewController>());
    }
    open->imageCount = 3;
    open->openImagePicker();
}

// Called after the row has cut its text, so the field already holds the shortened title when the
// message appears. The content row's message below follows the same order.
void BBSMainThreadViewController::mainThreadTitleCell_message(const Ref<BBSMainThreadTitleCell>&, const std::string& text) {
    HUDView::showMessage(text, view(), 2.0);
}

void BBSMainThreadViewController::mainThreadContentCell_message(const Ref<BBSMainThreadContentCell>&, const std::string& text) {
    HUDView::showMessage(text, view(), 2.0);
}
