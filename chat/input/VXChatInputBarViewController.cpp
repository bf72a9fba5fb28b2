/*
 * Builds the chat's input strip and decides what fills the slot below its toolbar: the keyboard,
 * the emoji panel, the more panel or nothing. The toggles' selected flags are the shared state:
 * buttonAction sets them before it moves focus, and keyboardWillChangeFrame reads them to leave
 * the slot to an open panel. One method resizes the bar for the text's height and one for the
 * slot's; both keep its bottom edge in place and report the whole height to the delegate. didInit
 * has to run first, since it makes the toolbar, field and buttons used from then on.
 */
#include "chat/input/VXChatInputBarViewController.h"

#include <cmath>

#include "chat/draft/VXChatDraft.h"
#include "chat/input/emoji/VXChatInputEmojiViewController.h"
#include "chat/input/emoji/VXFacialView.h"
#include "chat/input/more/VXChatInputMoreViewController.h"
#include "chat/send/VXSendMessageHelper.h"
#include "foundation/common/UIColor+Util.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/UIScreen.h"
#include "ui/base/hud/HUDView.h"

namespace {
constexpr CGFloat kInputButtonSize = 36, kInputTop = 6;

// Spaces and tabs go from both ends; line breaks stay.
std::string trimSpacesAndTabs(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text ends here; substr with npos as its start would throw.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    // Both are indexes, hence the 1: "  hi " has first 2 and last 3, so two bytes are kept.
    return text.substr(first, last - first + 1);
}

void inputToast(const std::string& text) { HUDView::showMessage(text, nullptr, false, 2.0); }
}  // namespace

// --- the text view

void VXMessageTextView::didInit() {
    UITextView::didInit();
    placeholderLabel_ = make<UILabel>();
    placeholderLabel_->textColor = UIColor::lightGrayColor();
    placeholderLabel_->setFont(UIFont::systemFontOfSize(16));
    // Touches on the label fall through to the text view, so a tap on the placeholder still starts
    // editing.
    placeholderLabel_->userInteractionEnabled = false;
    addSubview(placeholderLabel_);
}

void VXMessageTextView::setPlaceHolder(const std::string& text) {
    if (text == placeHolder_) return;
    placeHolder_ = text;
    // A long placeholder is cut to one line's characters less 8, trimmed, with "...".
    const auto units = TextUTF16::fromUTF8(text);
    // Lengths count UTF-16 units, not bytes, so a Chinese character is 1 and not 3. 33 units stay
    // whole; 40 are cut to the first 25 and the dots make 28.
    if (units.size() > maxCharactersPerLine()) {
        std::string cut = TextUTF16::toUTF8(units.substr(0, maxCharactersPerLine() - 8));
        // Blanks at the cut go, so the dots follow the last word directly; if nothing else was
        // left, the dots stand alone.
        const auto last = cut.find_last_not_of(" \n");
        placeHolder_ = (last == std::string::npos ? std::string() : cut.substr(0, last + 1)) + "...";
    }
    updatePlaceholder();
}

// The base call comes first because updatePlaceholder reads text() to decide whether the label
// shows.
void VXMessageTextView::setText(const std::string& text) {
    UITextView::setText(text);
    updatePlaceholder();
}

void VXMessageTextView::updatePlaceholder() {
    // The label is null until didInit has made it, and setText or setPlaceHolder may be called
    // earlier.
    if (!placeholderLabel_) return;
    placeholderLabel_->setText(placeHolder_);
    // The width is taken from the bounds at the time of the call, 10 points in on each side; a
    // view narrower than 20 gets 0 rather than a negative width.
    placeholderLabel_->setFrame({10, 7, std::max<CGFloat>(0, bounds().size.width - 20), 22});
    placeholderLabel_->setHidden(placeHolder_.empty() || !text().empty());
}

// --- the bar

VXChatInputBarViewController::~VXChatInputBarViewController() {
    // Both tokens are null if didInit never ran. The observer blocks hold the bar weakly, so they
    // don't stop this destructor from being reached.
    if (keyboardObserver_) NSNotificationCenter::defaultCenter()->removeObserver(keyboardObserver_.get());
    if (backgroundObserver_) NSNotificationCenter::defaultCenter()->removeObserver(backgroundObserver_.get());
}

void VXChatInputBarViewController::didInit() {
    UIViewController::didInit();
    const CGFloat W = UIScreen::mainScreen()->bounds().size.width;
    auto bar = view();
    // The owner places the bar; its height is its own.
    bar->autoresizingMask = UIViewAutoresizingNone;
    bar->setFrame({0, 0, W, defaultHeight()});
    bar->setBackgroundColor(UIColor_Util::colorWithHexString("#F4F4F6"));
    // The bar starts as tall as the toolbar, which means an empty slot; any height beyond the
    // toolbar's is slot.
    toolbarView = make<UIView>(CGRect{0, 0, W, defaultHeight()});
    toolbarView->setBackgroundColor(UIColor_Util::colorWithHexString("#F4F4F6"));
    // The toolbar keeps its height when the bottom slot opens below it.
    toolbarView->autoresizingMask = UIViewAutoresizingFlexibleWidth;
    auto hairline = make<UIView>(CGRect{0, 0, W, 0.5});
    hairline->setBackgroundColor(UIColor::colorWithWhite(0.8, 1));
    toolbarView->addSubview(hairline);
    bar->addSubview(toolbarView);

    Weak<VXChatInputBarViewController> weak = weakSelf<VXChatInputBarViewController>();
    // Makes one toggle; the tag (0 voice, 1 emoji, 2 more) is what buttonAction switches on. The
    // lambda captures by reference and is used only inside didInit, while the tap block it
    // installs copies its weak references.
    auto toggle = [&](long tag, CGFloat x, const char* normal, const char* pressed, const char* selected,
                      UIViewAutoresizing mask) {
        auto button = UIButton::buttonWithType(UIButtonTypeCustom);
        button->setFrame({x, kInputTop, kInputButtonSize, kInputButtonSize});
        button->tag = tag;
        button->setImage(UIImage::imageNamed(normal), UIControlStateNormal);
        if (pressed) button->setImage(UIImage::imageNamed(pressed), UIControlStateHighlighted);
        button->setImage(UIImage::imageNamed(selected), UIControlStateSelected);
        button->autoresizingMask = mask;
        // The button owns its block, so a strong reference to the button in there would keep it
        // alive for good.
        Weak<UIButton> weakButton = button;
        button->addBlock(
            [weak, weakButton](NSObject*) {
                auto me = weak.lock();
                auto pressedButton = weakButton.lock();
                if (me && pressedButton) me->buttonAction(pressedButton);
            },
            UIControlEventTouchUpInside);
        return button;
    };
    // The flexible top margin keeps the toggles at the toolbar's lower edge when the text grows;
    // the two on the right also stay by the right edge. At a width of 375 they take 10 to 46, 287
    // to 323 and 329 to 365, and the field 52 to 281, with gaps of 6.
    styleChangeButton =
        toggle(0, 10, "ic_microphone_nor_.png", nullptr, "ic_keyboard_nor_.png", UIViewAutoresizingFlexibleTopMargin);
    faceButton = toggle(1, W - 88, "ic_expression_normal", "ic_expression_press", "ic_keyboard_nor_",
                        UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin);
    moreButton = toggle(2, W - 46, "ic_add_normal", "ic_add_press", "ic_keyboard_nor_",
                        UIViewAutoresizingFlexibleLeftMargin | UIViewAutoresizingFlexibleTopMargin);
    styleChangeButton->accessibilityIdentifier = "chat.voice";
    faceButton->accessibilityIdentifier = "chat.emoji";
    moreButton->accessibilityIdentifier = "chat.more";

    inputTextView = make<VXMessageTextView>(CGRect{52, kInputTop, W - 146, kInputButtonSize});
    // The field grows by as much as the toolbar does, so resizing the toolbar is enough and the 6
    // points above and below stay.
    inputTextView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    inputTextView->setFont(UIFont::systemFontOfSize(16));
    inputTextView->setBackgroundColor(UIColor::whiteColor());
    inputTextView->layer()->borderColor = UIColor::colorWithWhite(0.8, 1);
    inputTextView->layer()->borderWidth = 0.65;
    inputTextView->layer()->cornerRadius = 5;
    inputTextView->accessibilityIdentifier = "chat.input";
    inputTextView->setPlaceHolder("说点什么吧...");
    inputTextView->setDelegate(
        Weak<UITextViewDelegate>(std::static_pointer_cast<UITextViewDelegate>(self<VXChatInputBarViewController>())));

    // Lies exactly over the field's one-line frame and starts hidden; buttonAction shows either
    // this button or the field.
    recordButton = UIButton::buttonWithType(UIButtonTypeCustom);
    recordButton->setFrame({52, kInputTop, W - 146, kInputButtonSize});
    recordButton->setHidden(true);
    recordButton->layer()->cornerRadius = 6;
    recordButton->setClipsToBounds(true);
    recordButton->layer()->borderColor = UIColor::colorWithWhite(0.8, 1);
    recordButton->layer()->borderWidth = 0.65;
    recordButton->setTitle(std::string("按住说话"), UIControlStateNormal);
    recordButton->setTitle(std::string("松开发送"), UIControlStateHighlighted);
    recordButton->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    recordButton->setTitleColor(UIColor::darkGrayColor(), UIControlStateNormal);
    recordButton->setTitleColor(UIColor::whiteColor(), UIControlStateHighlighted);
    recordButton->setBackgroundImage(UIImage::imageNamed("bg_white"), UIControlStateNormal);
    // The image is used to make the stretchable one, so a failed load has to skip this and leave
    // the highlighted state without a background.
    if (auto pressed = UIImage::imageNamed("chatBar_recordSelectedBg"))
        recordButton->setBackgroundImage(pressed->stretchableImageWithLeftCapWidth(10, 10), UIControlStateHighlighted);

    recordButton->accessibilityIdentifier = "chat.record";
    vxrv_setupRecordView(recordButton);
    for (const auto& v : std::vector<Ref<UIView>>{styleChangeButton, moreButton, faceButton, inputTextView, recordButton})
        toolbarView->addSubview(v);
    // Later heights are applied as differences from this value, so it is measured once the font is
    // set and while the field is empty.
    previousTextViewContentHeight = getTextViewContentH(inputTextView);

    // The center keeps the block, so a strong reference to the bar would keep it alive and its
    // destructor, which removes the observer, would not run.
    keyboardObserver_ = NSNotificationCenter::defaultCenter()->addObserverForName(UIKeyboardWillChangeFrameNotification, nullptr,
                                                                                  nullptr, [weak](const NSNotification& note) {
                                                                                      if (auto me = weak.lock())
                                                                                          me->keyboardWillChangeFrame(note);
                                                                                  });
    // The app may be ended in the background without the field losing focus, so the text is saved
    // here as well as in textViewDidEndEditing.
    backgroundObserver_ = NSNotificationCenter::defaultCenter()->addObserverForName(
        UIApplicationDidEnterBackgroundNotification, nullptr, nullptr, [weak](const NSNotification&) {
            if (auto me = weak.lock()) {
                me->saveToDraftWithContent(me->inputTextView->text());
                me->cancelTouchRecord();
            }
        });

    // The unsent text of this chat; the field is not fitted to it until the next edit.
    if (chatInfo) {
        // A null draft means none is stored; saveToDraftWithContent relies on that to choose
        // between updating and creating.
        draft = VXChatDraft::conversationDraftForUserId(chatInfo->getToId(), static_cast<int32_t>(chatInfo->getToRole()));
        inputTextView->setText(draft ? draft->content : std::string());
    }
}

// Brings the stored draft in line with the text: " hi " updates or creates a draft "hi", while
// blank text deletes an existing one and otherwise does nothing.
void VXChatInputBarViewController::saveToDraftWithContent(const std::string& text) {
    if (!chatInfo) return;
    const std::string trimmed = trimSpacesAndTabs(text);
    if (!trimmed.empty()) {
        if (draft) draft->updateContent(trimmed);
        else
            draft =
                VXChatDraft::persistNewDraftForUserId(chatInfo->getToId(), static_cast<int32_t>(chatInfo->getToRole()), trimmed);
    } else if (draft) {
        draft->deleteDraft();
        // Cleared so that the next save creates a new draft instead of updating the deleted one.
        draft = nullptr;
    }
}

// Made on first use and then kept, so the child is added once and each opening hands
// willShowBottomView the same view, which it compares by pointer.
Ref<VXChatInputEmojiViewController> VXChatInputBarViewController::emojiViewController() {
    if (emojiViewController_) return emojiViewController_;
    emojiViewController_ = make<VXChatInputEmojiViewController>(chatInfo);
    addChildViewController(emojiViewController_);
    return emojiViewController_;
}

Ref<VXChatInputMoreViewController> VXChatInputBarViewController::moreViewController() {
    if (moreViewController_) return moreViewController_;
    moreViewController_ = make<VXChatInputMoreViewController>(chatInfo);
    // Lets the panel reach chatInputDidEndEdit; the delegate is weak, so bar and panel do not own
    // each other.
    moreViewController_->delegate = std::static_pointer_cast<VXChatInputProtocol>(self<VXChatInputBarViewController>());
    addChildViewController(moreViewController_);
    return moreViewController_;
}

void VXChatInputBarViewController::chatInputDidEndEdit() { endEditing(true); }

// Removes the slot's view but leaves activityButtomView pointing at it, so each caller must assign
// that field afterwards.
void VXChatInputBarViewController::takeSlotViewAway() {
    if (!activityButtomView) return;
    // Uses the member and not the accessor, which would build a panel just to compare it.
    if (emojiViewController_ && activityButtomView == emojiViewController_->view())
        emojiViewController_->willMoveToParentViewController(nullptr);
    if (moreViewController_ && activityButtomView == moreViewController_->view())
        moreViewController_->willMoveToParentViewController(nullptr);
    activityButtomView->removeFromSuperview();
}

void VXChatInputBarViewController::willShowBottomView(const Ref<UIView>& slotView) {
    // Besides saving work, this protects an open panel: further down it would be added and then
    // removed again as the old view. With null on null the bar's height is left alone, so a
    // visible keyboard is not cut off here.
    if (slotView == activityButtomView) return;
    if (slotView) {
        willShowBottomHeight(slotView->frame().size.height, 0.25);
        CGRect frame = slotView->frame();
        // The slot begins at the toolbar's lower edge, which moves with the text: y is 48 for one
        // line and 69 after the toolbar has grown by 21.
        frame.origin.y = CGRectGetMaxY(toolbarView->frame());
        slotView->setFrame(frame);
        view()->addSubview(slotView);
    } else {
        willShowBottomHeight(0, 0.25);
    }
    // This must come before the assignment, because takeSlotViewAway finds the old view through
    // activityButtomView.
    takeSlotViewAway();
    activityButtomView = slotView;
}

CGFloat VXChatInputBarViewController::getTextViewContentH(const Ref<UITextView>& textView) {
    const CGSize size = textView->sizeThatFits(textView->frame().size);
    // Rounds up so the last line is not clipped. The cast to float first drops tiny excess:
    // 36.0000001 becomes 36 and not 37.
    return std::ceil(static_cast<float>(size.height));
}

// Fits toolbar and bar to the text. Content of 57 after 36 is a change of 21: the bar moves up by
// 21 and both heights grow by 21, so 48 becomes 69, or 248 becomes 269 with a 200-point panel
// open.
void VXChatInputBarViewController::willShowInputTextViewToHeight(CGFloat height) {
    CGFloat target = std::min(std::max(height, kMinTextHeight), maxTextInputViewHeight_);
    // Compares the clamped value, so at the limit of 84 further lines cause no animation and no
    // report to the delegate.
    if (target == previousTextViewContentHeight) return;
    const CGFloat change = target - previousTextViewContentHeight;
    Weak<VXChatInputBarViewController> weak = weakSelf<VXChatInputBarViewController>();
    UIView::animateWithDuration(0.25, [weak, change, target] {
        auto me = weak.lock();
        if (!me) return;
        CGRect frame = me->view()->frame();
        frame.origin.y -= change;
        frame.size.height += change;
        me->view()->setFrame(frame);
        CGRect toolbar = me->toolbarView->frame();
        toolbar.size.height += change;
        me->toolbarView->setFrame(toolbar);
        // Recorded together with the frames it describes; if it differed from them, the next
        // change would be added to the wrong height.
        me->previousTextViewContentHeight = target;
        if (auto d = me->delegate.lock()) d->didChangeFrameToHeight(frame.size.height);
    });
}

// Sets the slot's height under the toolbar. With a toolbar of 48, a panel of 200 and the bar's
// bottom at 667, the height becomes 248 and y becomes 419.
void VXChatInputBarViewController::willShowBottomHeight(CGFloat height, double duration) {
    const CGFloat toolbar = toolbarView->frame().size.height;
    const CGFloat newHeight = toolbar + height;
    // Skips only closing a slot that is already closed; an open slot is laid out and reported
    // again even at the same height.
    if (height == 0 && view()->frame().size.height == toolbar) return;
    Weak<VXChatInputBarViewController> weak = weakSelf<VXChatInputBarViewController>();
    UIView::animateWithDuration(duration, [weak, newHeight] {
        auto me = weak.lock();
        if (!me) return;
        CGRect frame = me->view()->frame();
        // The bottom edge has to be read while the frame still has its old height, so y is set
        // before the height.
        frame.origin.y = CGRectGetMaxY(frame) - newHeight;
        frame.size.height = newHeight;
        me->view()->setFrame(frame);
        if (auto d = me->delegate.lock()) d->didChangeFrameToHeight(newHeight);
    });
}

// Makes the slot as tall as the keyboard, so the toolbar rests on top of it.
void VXChatInputBarViewController::keyboardWillChangeFrame(const NSNotification& note) {
    // A selected emoji or more toggle means the slot belongs to a panel, and the keyboard leaving
    // must not close it. Keyboards raised while the bar is off screen are ignored too.
    if (!isAppear || faceButton->isSelected() || moreButton->isSelected() || recordButton->isSelected() || forbidInput_) return;
    const CGRect begin = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameBeginUserInfoKey);
    const CGRect end = UIKeyboardFrameFromUserInfo(note.userInfo, UIKeyboardFrameEndUserInfoKey);
    const double duration = note.userInfo.is_object() && note.userInfo.contains(UIKeyboardAnimationDurationUserInfoKey) &&
                                    note.userInfo[UIKeyboardAnimationDurationUserInfoKey].is_number()
                                ? note.userInfo[UIKeyboardAnimationDurationUserInfoKey].get<double>()
                                : 0.25;
    const CGFloat screenBottom = UIScreen::mainScreen()->bounds().size.height;
    // A start at or below the screen's bottom means the keyboard is coming up, and it takes the
    // slot from any panel. Otherwise an end down there closes the slot, and anything else is a
    // keyboard that changed size while visible.
    if (begin.origin.y >= screenBottom) {
        willShowBottomHeight(end.size.height, duration);
        // Only the view goes; the height has been set already, so the bar moves straight from the
        // panel's height to the keyboard's without closing in between.
        takeSlotViewAway();
        // Without this, asking for the same panel again would return early in willShowBottomView
        // and show nothing.
        activityButtomView = nullptr;
    } else if (end.origin.y >= screenBottom) willShowBottomHeight(0, duration);
    else willShowBottomHeight(end.size.height, duration);
}

// Closes keyboard and panels alike. The voice toggle is left as it is, so a bar in voice mode
// stays in it.
bool VXChatInputBarViewController::endEditing(bool force) {
    const bool ended = view()->endEditing(force);
    faceButton->setSelected(false);
    moreButton->setSelected(false);
    willShowBottomView(nullptr);
    isTextEdit = false;
    return ended;
}

void VXChatInputBarViewController::buttonAction(const Ref<UIButton>& button) {
    // The flag is flipped before anything else, because the keyboard notice caused by the focus
    // changes below depends on it.
    button->setSelected(!button->isSelected());
    const bool selected = button->isSelected();
    switch (button->tag) {
        case 0:
            if (selected) {
                faceButton->setSelected(false);
                moreButton->setSelected(false);
                willShowBottomView(nullptr);
                inputTextView->setText("");
                // Setting the text in code does not call the delegate, so the fit is asked for by
                // hand. It brings the toolbar back to one line, the height the record button is
                // laid out for.
                textViewDidChange(inputTextView);
                // The field is already empty here, so the save made when editing ends finds no
                // text and deletes the draft.
                inputTextView->resignFirstResponder();
            } else {
                // Taking focus clears the voice flag in textViewShouldBeginEditing, which is why
                // the lines below use the copy in selected and not the button.
                inputTextView->becomeFirstResponder();
            }
            recordButton->setHidden(!selected);
            inputTextView->setHidden(selected);
            break;
        case 1:
        case 2: {
            auto other = button->tag == 1 ? moreButton : faceButton;
            if (selected) {
                other->setSelected(false);
                // In voice mode the field has already given up focus, so only the mode has to be
                // left.
                if (styleChangeButton->isSelected()) {
                    styleChangeButton->setSelected(false);
                } else {
                    // The tapped toggle is already selected, so the keyboard's leaving is ignored
                    // and the slot does not drop to 0 before the panel opens.
                    inputTextView->resignFirstResponder();
                    isTextEdit = false;
                }
                if (button->tag == 1) {
                    auto panel = emojiViewController();
                    willShowBottomView(panel->view());
                    // UIKit expects this call once the child's view is in place, so it follows
                    // willShowBottomView.
                    panel->didMoveToParentViewController(self<VXChatInputBarViewController>());
                } else {
                    auto panel = moreViewController();
                    willShowBottomView(panel->view());
                    panel->didMoveToParentViewController(self<VXChatInputBarViewController>());
                }
                recordButton->setHidden(true);
                inputTextView->setHidden(false);
            } else if (styleChangeButton->isSelected()) {
                willShowBottomView(nullptr);
            } else {
                if (button->tag == 2) styleChangeButton->setSelected(false);
                // The rising keyboard finds both toggles clear, and keyboardWillChangeFrame then
                // removes the panel and takes over the slot.
                inputTextView->becomeFirstResponder();
            }
            break;
        }
        default: break;
    }
}

void VXChatInputBarViewController::sendCurrentText() {
    const std::string text = trimSpacesAndTabs(inputTextView->text());
    // Counted after trimming and in UTF-16 units: 2000 pass, 2001 are refused and the text stays
    // in the field to be shortened.
    if (TextUTF16::length(text) > kMaxTextLength) {
        inputToast("消息太长");
        return;
    }
    if (text.empty()) {
        inputTextView->setText("");
        inputToast("不能发送空白消息");
        return;
    }
    // "(*name*)" goes out as an emoji when the name has a picture.
    std::optional<std::string> emojiURL;
    std::string inner;
    // Six units are the least that count: "(*a*)" has 5 and goes out as text, while "(*ab*)" gives
    // "ab". The markers are four single-byte characters, so cutting by bytes leaves a multi-byte
    // name whole.
    if (TextUTF16::length(text) > 5 && text.rfind("(*", 0) == 0 && text.compare(text.size() - 2, 2, "*)") == 0) {
        inner = text.substr(2, text.size() - 4);
        emojiURL = VXFacialView::imageUrlWithEmoji(inner);
    }
    // A name without a picture falls through to plain text, with its markers kept.
    if (emojiURL) VXSendMessageHelper::sendEmojiMessage(inner, *emojiURL, chatInfo);
    else VXSendMessageHelper::sendTextMessage(text, chatInfo);
    inputTextView->setText("");
    // Emptying the field in code does not reach textViewDidChange, so a toolbar grown for several
    // lines is shrunk here.
    willShowInputTextViewToHeight(getTextViewContentH(inputTextView));
}

void VXChatInputBarViewController::setForbidInput(bool forbid) {
    forbidInput_ = forbid;
    auto overlay = forbidView();
    if (forbid) {
        overlay->setAlpha(0);
        // As the toolbar's topmost child the overlay takes the touches meant for the toggles and
        // the field beneath it.
        toolbarView->addSubview(overlay);
        inputTextView->setPlaceHolder("");
        inputTextView->setText("");
        inputTextView->resignFirstResponder();
        UIView::animateWithDuration(0.1, [overlay] { overlay->setAlpha(1); });
    } else {
        // The overlay leaves only after the fade has ended; removing it at once would make the
        // fade invisible.
        UIView::animateWithDuration(
            0.1, [overlay] { overlay->setAlpha(0); }, [overlay](bool) { overlay->removeFromSuperview(); });
    }
}

// Made once, together with forbidButton_, and sized from the toolbar and the record button, so
// both must exist by now.
Ref<UIView> VXChatInputBarViewController::forbidView() {
    if (forbidView_) return forbidView_;
    forbidView_ = make<UIView>(CGRect{0, 0, toolbarView->frame().size.width, defaultHeight()});
    forbidView_->setBackgroundColor(UIColor::colorWithWhite(1, 0.6));
    forbidButton_ = UIButton::buttonWithType(UIButtonTypeCustom);
    forbidButton_->setFrame(recordButton->frame());
    forbidButton_->tag = 99900;
    forbidButton_->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    forbidButton_->setTitleColor(UIColor::darkGrayColor(), UIControlStateNormal);
    forbidButton_->setTitleColor(UIColor::grayColor(), UIControlStateHighlighted);
    forbidButton_->contentHorizontalAlignment = UIControlContentHorizontalAlignmentLeft;
    forbidButton_->setTitle(std::string("  前去咨询老师助理 >"), UIControlStateNormal);
    Weak<VXChatInputBarViewController> weak = weakSelf<VXChatInputBarViewController>();
    // The bar owns the button and so this block, which therefore holds the bar weakly. It acts on
    // touch down, before the finger is lifted.
    forbidButton_->addBlock(
        [weak](NSObject*) {
            auto me = weak.lock();
            if (!me) return;
            if (auto d = me->delegate.lock()) d->forbidButtonAction(me);
        },
        UIControlEventTouchDown);
    forbidView_->addSubview(forbidButton_);
    return forbidView_;
}

void VXChatInputBarViewController::setForbidInputMsg(const std::optional<std::string>& message) {
    // Called for its side effect: it makes forbidButton_, which is null before the first call.
    forbidView();
    // The two spaces indent the left-aligned title. Null or empty gives a blank title, not the
    // default one.
    forbidButton_->setTitle(message && !message->empty() ? "  " + *message : std::string(), UIControlStateNormal);
}

void VXChatInputBarViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    isAppear = true;
}

void VXChatInputBarViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    isAppear = false;
}

// Runs before the keyboard appears, so its notice passes the check on the toggles and the slot can
// go to the keyboard.
bool VXChatInputBarViewController::textViewShouldBeginEditing(const Ref<UITextView>&) {
    faceButton->setSelected(false);
    styleChangeButton->setSelected(false);
    moreButton->setSelected(false);
    return true;
}

void VXChatInputBarViewController::textViewDidBeginEditing(const Ref<UITextView>&) { isTextEdit = true; }

bool VXChatInputBarViewController::textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>&, NSRange,
                                                                                    const std::string& text) {
    // Only a lone line break, as the Return key gives, sends; returning false keeps it out of the
    // field. Longer pasted text with line breaks inside goes in unchanged.
    if (text != "\n") return true;
    sendCurrentText();
    return false;
}

void VXChatInputBarViewController::textViewDidEndEditing(const Ref<UITextView>& textView) {
    textView->resignFirstResponder();
    // Losing focus is one of the two moments a draft is stored; after a send the field is empty,
    // so this removes the old draft.
    saveToDraftWithContent(textView->text());
}

// Refits the bar after each edit; buttonAction also calls it directly after clearing the field.
void VXChatInputBarViewController::textViewDidChange(const Ref<UITextView>& textView) {
    willShowInputTextViewToHeight(getTextViewContentH(textView));
}
