/*
 * Runs a search screen with one bar over three result pages, whose index is the searchStyle: 0
 * teachers, 1 courses, 2 organizations. A new search from the bar or the history page resets the
 * pages, selects the one for the new style and then calls search, which trims the keyword, hands
 * it to the current page and records it. While the bar is edited, the history page follows its
 * text and style. Page index, source and subject must be set before search, because it works on
 * the current page at once.
 */
#include "search/results/SearchViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "location/service/LocationServer.h"
#include "platform/foundation/text/NSCharacterSet.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/text/NSString.h"
#include "platform/uikit/drawing/UIColor.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/editing/UIKeyboard.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/VXSURLScheme.h"
#include "search/results/SearchCourseViewController.h"
#include "search/entry/SearchHistoryManager.h"
#include "search/results/SearchOrganizationViewController.h"
#include "search/results/SearchTeacherViewController.h"
#include "ui/base/ScreenKeys.h"

namespace {

// Left inset that keeps the bar's content clear of the back button.
constexpr CGFloat kBackButtonRoom = 30;

// Strips blanks and line breaks from both ends and leaves inner ones, so " piano  solo " becomes
// "piano  solo" and a text of blanks alone becomes empty.
std::string searchTrimmed(const std::string& text) {
    return NSString_stringByTrimmingCharactersInSet(text, NSCharacterSet::whitespaceAndNewlineCharacterSet());
}

}  // namespace

// Covers a screen that is destroyed without viewWillDisappear having run, so the center keeps no
// observer entry for a dead object.
SearchViewController::~SearchViewController() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

void SearchViewController::didInit() {
    SegmentSwitchBaseViewController::didInit();
    // clearSubject writes through this pointer without a check, so it must be set from the start.
    subjectModel = make<SubjectModel>();
}

void SearchViewController::setKeyword(const std::string& keyword) {
    keyword_ = keyword;
    // Before viewDidLoad there is no bar yet; the keyword waits in keyword_ and viewDidLoad copies
    // it over.
    if (searchBar) searchBar->setText(keyword);
}

void SearchViewController::setSubjectModel(const Ref<SubjectModel>& subject) {
    // The trip through a dictionary makes a separate object, so clearing the subject here leaves
    // the caller's model as it was. A null subject ends as a blank model on the next line, which
    // keeps the pointer non-null.
    subjectModel = subject ? SubjectModel::initWithDic(subject->toDictionary()) : nullptr;
    if (!subjectModel) subjectModel = make<SubjectModel>();
}

// Gives null for an index outside the pages, such as -1 or 3, and before viewDidLoad has set them,
// as well as for a page that lacks the protocol; callers test the result. The pointer is borrowed
// from viewControllers and must not be kept.
SearchContentViewControllerProtocol* SearchViewController::page(long index) const {
    const auto& pages = viewControllers();
    if (index < 0 || index >= static_cast<long>(pages.size())) return nullptr;
    return dynamic_cast<SearchContentViewControllerProtocol*>(pages[static_cast<size_t>(index)].get());
}

void SearchViewController::viewDidLoad() {
    // Set ahead of the base's viewDidLoad so that the image is in place when that runs.
    backButtonItemImage = UIImage::imageNamed("ic_arrow_headline_back_orange_n");
    SegmentSwitchBaseViewController::viewDidLoad();

    CGRect barFrame = customNavBar ? customNavBar->bounds() : CGRect{0, 0, view()->bounds().size.width, kNavBarHeight};
    // Leaves the top 20 points free for the status bar: a bar 64 points high gives a search bar at
    // y 20 with height 44.
    barFrame.origin.y += 20;
    barFrame.size.height -= 20;
    searchBar = make<SearchBar>(barFrame, UIEdgeInsets{0, kBackButtonRoom, 0, 0});
    searchBar->setUpForSearchScreen(UIColor::lightGrayColor()->colorWithAlphaComponent(0.7));
    searchBar->chatBtn->setButtonStyle(1);
    searchBar->chatBtn->setImage(UIImage::imageNamed("ic_detail_chat_n"), UIControlStateNormal);
    searchBar->setText(keyword_);
    searchBar->setSearchStyle(searchStyle);
    if (customNavBar) customNavBar->addSubview(searchBar);
    else view()->addSubview(searchBar);

    historyViewController = make<SearchHistoryViewController>();
    // Reads the style back from the bar, so it has to come after setSearchStyle above.
    historyViewController->setType(searchBar->searchStyle);
    historyViewController->setDelegate(
        std::static_pointer_cast<SearchHistoryViewControllerDelegate>(self<SearchViewController>()));
    auto display = make<SearchDisplayController>(searchBar, self<BaseViewController>(),
                                                 std::static_pointer_cast<BaseViewController>(historyViewController));
    display->delegate = std::static_pointer_cast<SearchDisplayDelegate>(self<SearchViewController>());

    searchTeacher = make<SearchTeacherViewController>();
    searchCourse = make<SearchCourseViewController>();
    searchOrganization = make<SearchOrganizationViewController>();
    // The order is the meaning of searchStyle: page() and setCurrentSelectIndex use the same
    // numbers.
    std::vector<Ref<UIViewController>> pages{searchTeacher, searchCourse, searchOrganization};
    // The opener's conditions go to the page shown first and not to its siblings. The index needs
    // a searchStyle from 0 to 2, which setSearchStyle ensures by turning larger values into 0.
    if (auto* first = dynamic_cast<SearchContentViewControllerProtocol*>(pages[searchStyle].get())) {
        first->setDefaultFilterConditions(defaultFilterConditions);
        first->setSubjectModel(subjectModel);
        first->setSource(source);
    }
    setViewControllers(pages);
    setCurrentSelectIndex(static_cast<long>(searchStyle));
    loadViewControllers();
    // Has to follow the loading of the pages, whose views could otherwise lie over the navigation
    // bar and its search bar.
    if (customNavBar) view()->bringSubviewToFront(customNavBar);
    navlineViewChange();
}

void SearchViewController::viewWillAppear(bool animated) {
    SegmentSwitchBaseViewController::viewWillAppear(animated);
    auto center = NSNotificationCenter::defaultCenter();
    // Both notifications lead to one handler, since the keyboard can change its height while it
    // stays up. Registering on appearing and removing on disappearing keeps one registration for
    // each and leaves a covered screen undisturbed.
    center->addObserver(self<SearchViewController>(), &SearchViewController::keyBordDidShow, UIKeyboardDidShowNotification);
    center->addObserver(self<SearchViewController>(), &SearchViewController::keyBordDidShow,
                        UIKeyboardDidChangeFrameNotification);
}

void SearchViewController::viewWillDisappear(bool animated) {
    SegmentSwitchBaseViewController::viewWillDisappear(animated);
    NSNotificationCenter::defaultCenter()->removeObserver(this);
}

void SearchViewController::viewWillAppealedFistHangdle() { search(true); }

// Takes the text from the bar if there is one, else the stored keyword, and writes the trimmed
// form back to both. showBack also brings the back button back, while false leaves it as it is.
// The result is true in every case; the refusal of a blank text is made by
// searchDisplayControllerDidSearch before it gets here.
bool SearchViewController::search(bool showBack) {
    setKeyword(searchTrimmed(searchBar ? searchBar->text() : keyword_));
    if (showBack) switchToSegment();
    if (auto* current = currentPage()) {
        // Goes ahead of searchForKeyword because the page puts its source into the request.
        current->setSource(source);
        current->switchToListView();
        current->searchForKeyword(keyword_);
    }
    SearchHistoryManager::shareInstance()->insertSearchHistory(SearchHistoryModel::initWithDic(Json{{"name", keyword_}}),
                                                               searchStyle);
    return true;
}

void SearchViewController::searchForKeyword(const std::string& keyword) {
    // search reads the bar's text, so the new word must be in the bar first or the old text would
    // be searched again.
    setKeyword(keyword);
    search(true);
}

void SearchViewController::switchToSearchBar() {
    if (auto* current = currentPage()) current->dismissAllPopup();
    // Puts the bar back on the screen's category, dropping a scope that was picked but not
    // searched.
    if (searchBar) searchBar->setSearchStyle(searchStyle);
    setEnableBackButton(false);
}

void SearchViewController::switchToSegment() { setEnableBackButton(true); }

void SearchViewController::clearSubject() {
    // Changes the shared object in place, so pages that already hold it see the cleared subject as
    // well.
    subjectModel->subject_id = 0;
    subjectModel->name = std::nullopt;
}

// Switches the category at once and repeats the search with the bar's text. The subject is cleared
// because it was chosen under the previous category, and the index is set before search, which
// asks for the current page.
void SearchViewController::segmentSearchStyle() {
    if (auto* current = currentPage()) current->dismissAllPopup();
    clearSubject();
    for (long i = 0; i < 3; ++i)
        if (auto* p = page(i)) p->setSubjectModel(subjectModel);
    setCurrentSelectIndex(static_cast<long>(searchStyle));
    navlineViewChange();
    search(false);
}

void SearchViewController::navlineViewChange() {
    if (searchStyle == 1) hideNavgationLine();
    else showNavgationLine();
}

void SearchViewController::updateHistoryPage() {
    // Bar callbacks may need this page while viewDidLoad is still building, when either object can
    // be null.
    if (!historyViewController || !searchBar) return;
    historyViewController->setType(searchBar->searchStyle);
    historyViewController->setSearchKey(searchBar->text());
}

void SearchViewController::searchDisplayControllerWillBeginSearch(const DC&) {
    // Must precede updateHistoryPage: it sets the bar's style, which the history page then takes
    // as its type.
    switchToSearchBar();
    updateHistoryPage();
    // Starts a location request with no completion, so nothing here waits for the answer.
    LocationServer::shareInstance()->searchLocateCurrentLocationComplection(nullptr);
}

std::optional<bool> SearchViewController::searchDisplayControllerDidSearch(const DC&) {
    // A blank text is refused before anything changes, so the running search and its results stay.
    if (searchTrimmed(searchBar->text()).empty()) return false;
    clearSubject();
    searchStyle = searchBar->searchStyle;
    // Goes over all three pages, since a hidden one may still have a request running for the old
    // word.
    for (long i = 0; i < 3; ++i)
        if (auto* p = page(i)) {
            p->reset();
            p->cancelRequest();
        }
    setCurrentSelectIndex(static_cast<long>(searchStyle));
    navlineViewChange();
    switchToSegment();
    // Replaces the opener's source, and does so before search hands it to the page.
    source = "search";
    return search(true);
}

void SearchViewController::searchDisplayControllerDidCancel(const DC&) {
    // Drops the unfinished edit and shows the keyword of the last search again.
    if (searchBar) searchBar->setText(keyword_);
    switchToSegment();
}

bool SearchViewController::searchDisplayController_shouldChangeTextInRange_replacementText(const DC&, NSRange,
                                                                                           const std::string&) {
    // Typing closes the bar's open list. The pointer is cleared too, so the next keystroke does
    // not dismiss it twice.
    if (searchBar && searchBar->listView) {
        searchBar->listView->dissmiss();
        searchBar->listView = nullptr;
    }
    return true;
}

bool SearchViewController::searchDisplayController_shouldReloadTableForSearchString(const DC&, const std::string&) {
    updateHistoryPage();
    // The history page has just been updated directly, so the display controller is told not to
    // reload.
    return false;
}

bool SearchViewController::searchDisplayController_shouldReloadTableForSearchScope(const DC& dc, unsigned long scope) {
    updateHistoryPage();
    // While the bar is being edited, a new scope changes just the history page, and the search
    // takes it from the bar when it is submitted. Outside editing the switch happens now, and a
    // scope above 2 falls back to 0.
    if (!dc->isActive()) {
        searchStyle = scope > 2 ? 0 : scope;
        segmentSearchStyle();
    }
    return true;
}

void SearchViewController::searchDisplayControllerChatButtonClicked(const DC&) {
    // The login may finish after this screen has gone. The weak pointer lets the screen be freed
    // meanwhile, and the closure then does nothing.
    Weak<SearchViewController> weak = self<SearchViewController>();
    auto open = [weak] {
        auto me = weak.lock();
        if (!me || !me->navigationController()) return;
        auto contacts = kContactViewController.make();
        if (!contacts) return;
        // UIKit reads this flag during the push, so it has to be set before it.
        contacts->hidesBottomBarWhenPushed = true;
        me->navigationController()->pushViewController(contacts, true);
    };
    // An anonymous user logs in first and the same closure is handed to the login; others go
    // straight to the contacts.
    if (UserDefaultTool::shareInstance()->isAnonymous()) return loginAction(open);
    open();
}

// Searches a word picked on the history page. An origin type without a source of its own leaves
// the previous source in place. Editing is ended first, and the old requests are cancelled before
// the new search starts.
void SearchViewController::searchHistoryVC_didSelected_type(const Ref<SearchHistoryViewController>&, const std::string& word,
                                                            long type) {
    if (auto origin = SearchHistoryViewController::sourceForOrigin(type)) source = origin;
    if (displayController) displayController->setActive(false, true);
    clearSubject();
    searchStyle = searchBar->searchStyle;
    // The old word's replies still on their way must not fill the new word's lists.
    for (long i = 0; i < 3; ++i)
        if (auto* p = page(i)) {
            p->reset();
            p->cancelRequest();
        }
    setCurrentSelectIndex(static_cast<long>(searchStyle));
    navlineViewChange();
    searchForKeyword(word);
}

void SearchViewController::cancelSearchHistoryVC(const Ref<SearchHistoryViewController>&) {
    if (displayController) displayController->setActive(false, true);
    if (searchBar) searchBar->setText(keyword_);
    switchToSegment();
}

void SearchViewController::didSelectOrganizationAction_withUrl(const Ref<SearchHistoryViewController>&, const std::string& url) {
    // An entry without an address does nothing, and the screen stays as it is.
    if (!url.empty()) VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), url);
}

void SearchViewController::keyBordDidShow(const NSNotification& notification) {
    // Uses the frame at the end of the keyboard's animation, so the history page is laid out for
    // its final height.
    CGRect end = UIKeyboardFrameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    moveInputBarWithKeyboardHeight(end.size.height, 0);
}

// The duration is ignored; the height goes straight to the history page.
void SearchViewController::moveInputBarWithKeyboardHeight(CGFloat height, double) {
    if (historyViewController) historyViewController->handleKeyBoardChange(height);
}
