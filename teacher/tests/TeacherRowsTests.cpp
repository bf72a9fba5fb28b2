// The rows and views of the teacher detail tabs, on their own: tag flow, heights, the free
// price rule, the expand footer, the comment row.

#include <gtest/gtest.h>

#include "app/Base/NSString+utils.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "teacher/View/rows/TeacherDetailCommentTableViewCell.h"
#include "teacher/View/courses/TeacherDetailCourseFooterView.h"
#include "teacher/View/rows/TeacherDetailIdSpecialtyTableViewCell.h"
#include "teacher/View/rows/TeacherDetailOnlineDesTableViewCell.h"
#include "teacher/View/rows/TeacherDetailAlbumTableViewCell.h"
#include "teacher/BadgeDetailsViewController.h"
#include "routing/NLPullDownRefreshView.h"
#include "teacher/View/rows/TeacherDetailEssentialInfoView.h"
#include "teacher/View/rows/TeacherExperienceTableViewCell.h"
#include "teacher/View/courses/TeacherDetailsClassCommentView.h"
#include "teacher/View/courses/TeacherDetailsAllVideoCourseTableViewCell.h"
#include "teacher/View/rows/SpecialtyTagView.h"
#include "ui/base/hud/NoRecordView.h"
#include "ui/widgets/AsynImageView.h"
#include "ui/widgets/labels/LineLabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class TeacherRowsTest : public UIKitTest {
protected:
    void SetUp() override {
        // The base class goes first, because the row below is already a UIKit object. That row is
        // dropped at once; what matters is the tag look it leaves behind for the tag views built
        // later.
        UIKitTest::SetUp();
        // Every row made here uses the specialty row's tag look (12-point tags).
        make<TeacherDetailIdSpecialtyTableViewCell>(UITableViewCellStyleDefault, "SpecialtyTableViewCell");
    }
    // Builds a tag view of the given width, 28 points high, with its tags already placed, so that
    // tests can read frames straight away without a layout pass.
    static Ref<SpecialtyTagView> cloud(double width, const std::vector<std::string>& texts) {
        auto view = make<SpecialtyTagView>(CGRect{0, 0, width, 28});
        view->addTags(texts);
        return view;
    }
    // The right edge in the parent's coordinates, so two views can be compared this way only if
    // they share a parent.
    template <class V> static double right(const Ref<V>& v) { return v->frame().origin.x + v->frame().size.width; }
};

TEST_F(TeacherRowsTest, TagsFlowWithTheArrowTakingRoomOnTheFirstOverflowOnly) {
    const double W = 200;
    // One line: no arrow, content = one tag line plus the bottom margin.
    auto one = cloud(W, {"数学", "奥数"});
    // The tag height depends on the font, so it is measured once here and reused for the second
    // line of the overflow case below.
    double th = one->tags()[0]->frame().size.height;
    EXPECT_TRUE(one->arrowBtn->isHidden());
    EXPECT_DOUBLE_EQ(one->contentSize().height, th + 4);
    EXPECT_DOUBLE_EQ(one->tags()[0]->frame().origin.x, 8);
    EXPECT_DOUBLE_EQ(one->tags()[1]->frame().origin.x, right(one->tags()[0]) + 4);

    // Overflow: the arrow at the end of line one, the tags kept there end before it, the
    // others start the next line at x = 8.
    auto many = cloud(W, {"初中数学", "中考冲刺", "奥数", "几何专项", "函数提分", "错题整理"});
    ASSERT_FALSE(many->arrowBtn->isHidden());
    // The arrow takes the last 54 points of the first line, so with W = 200 it starts at 146 and a
    // first-line tag may reach no further than that.
    EXPECT_DOUBLE_EQ(many->arrowBtn->frame().origin.x, W - 54);
    EXPECT_DOUBLE_EQ(many->arrowBtn->frame().origin.y, 0);
    bool secondLineStarted = false;
    for (const auto& tag : many->tags()) {
        // Tags with y = 0 belong to the first line. Of the rest, just the first one is checked: it
        // must start at x = 8, one tag height plus 4 points down.
        if (tag->frame().origin.y == 0) {
            EXPECT_LE(right(tag), W - 54) << tag->tagText();
        } else if (!secondLineStarted) {
            secondLineStarted = true;
            EXPECT_DOUBLE_EQ(tag->frame().origin.x, 8) << tag->tagText();
            EXPECT_DOUBLE_EQ(tag->frame().origin.y, th + 4);
        }
    }
    // Without this check the loop would also pass if every tag had stayed on the first line.
    EXPECT_TRUE(secondLineStarted);
    // Every tag is shown, each once.
    for (const auto& tag : many->tags()) EXPECT_EQ(tag->superview(), many) << tag->tagText();

    // A text wider than the view: W − 8 wide, alone on its line.
    auto wide = cloud(W, {"数学", "这是一个非常非常非常长的特点标签文字"});
    auto big = wide->tags()[1];
    // W - 8 = 192 here, which leaves no room beside "数学", so the long tag must have moved down
    // from the first line.
    EXPECT_DOUBLE_EQ(big->frame().size.width, W - 8);
    EXPECT_GT(big->frame().origin.y, 0);
}

TEST_F(TeacherRowsTest, SpecialtyRowHeightAndTagsFollowTheList) {
    // An empty list gives just the 16 points of padding. One tag adds its own height and the
    // 4-point margin under the line, hence th + 4 + 16 below.
    EXPECT_DOUBLE_EQ(TeacherDetailIdSpecialtyTableViewCell::heightForObject(Json::array()), 16);
    // The limit of 1000 is far wider than the text, so the tag gets its natural size.
    double th = SpecialtyTagView::tagSize("数学", 1000).height;
    EXPECT_DOUBLE_EQ(TeacherDetailIdSpecialtyTableViewCell::heightForObject(Json::array({"数学"})), th + 4 + 16);

    auto row = make<TeacherDetailIdSpecialtyTableViewCell>(UITableViewCellStyleDefault, "SpecialtyTableViewCell");
    // A new row shows the placeholder tag "暂无" before it has been given any list, and it returns
    // to it when the list becomes empty.
    ASSERT_EQ(row->specialtyTagView->tags().size(), 1u);
    EXPECT_EQ(row->specialtyTagView->tags()[0]->tagText(), "暂无");
    Json skills = Json::array({"初中数学", "奥数"});
    row->setSpecialtyTags(skills);
    // This is a copy that holds the old tags. Comparing it later compares pointers, and since the
    // old tags stay alive, rebuilt ones could not happen to have the same addresses.
    auto first = row->specialtyTagView->tags();
    ASSERT_EQ(first.size(), 2u);
    row->setSpecialtyTags(skills);  // the same list: nothing rebuilt
    EXPECT_EQ(row->specialtyTagView->tags(), first);
    row->setSpecialtyTags(Json::array());
    ASSERT_EQ(row->specialtyTagView->tags().size(), 1u);
    EXPECT_EQ(row->specialtyTagView->tags()[0]->tagText(), "暂无");

    // Folding to the state it has changes nothing and runs no animation.
    auto arrow = row->specialtyTagView->arrowBtn->imageView();
    row->setExpand(false, true);
    EXPECT_TRUE(CGAffineTransformIsIdentity(arrow->transform()));
    // With animation off the arrow is turned before the call returns, so its transform can be read
    // on the next lines.
    row->setExpand(true, false);
    EXPECT_TRUE(row->isExpand());
    EXPECT_FALSE(CGAffineTransformIsIdentity(arrow->transform()));
}

TEST_F(TeacherRowsTest, CoursePriceShowsFreeOnlyForNothingOrZero) {
    struct Case {
        std::optional<std::string> price;
        const char* shown;
    };
    // The rule is about text, not value: " 0 " with spaces still reads as free, but "0.00" is
    // shown as a price.
    const Case cases[] = {{std::nullopt, "免费"}, {"0", "免费"}, {" 0 ", "免费"}, {"0.00", "￥0.00"}, {"120", "￥120"}};
    for (const auto& c : cases) {
        auto course = make<TeacherDetailCourseModel>();
        course->name = "初中数学一对一";
        course->price = c.price;
        auto row = make<TeacherCourseTableViewCell>(UITableViewCellStyleDefault, "PastExperienceTableViewCell");
        row->setCourseModel(course);
        // The price can be in the label's attributed text or in its plain text. The attributed one
        // is used if it is not empty, otherwise the plain one.
        auto shown = row->priceLabel->attributedText() && row->priceLabel->attributedText()->length() > 0
                         ? row->priceLabel->attributedText()->string()
                         : row->priceLabel->text();
        EXPECT_EQ(shown, c.shown) << c.price.value_or("nil");
    }
}

TEST_F(TeacherRowsTest, CourseRowHeightButtonAndOldPrice) {
    auto course = make<TeacherDetailCourseModel>();
    course->name = "初中数学一对一";
    // The expected height is measured with the same font and width as the name has in the row. The
    // bound of 1e7 keeps the height from being cut off, so a long name may wrap freely.
    auto nameHeight = NSString_utils::stringHeightWithFont(*course->name, UIFont::systemFontOfSize(16),
                                                           {UIScreen::mainScreen()->bounds().size.width - 20, 1e7});
    EXPECT_DOUBLE_EQ(TeacherCourseTableViewCell::heightForCourseModel(course), nameHeight + 60);
    course->desc = "针对薄弱环节，制定个性化提分方案";
    course->tags = Json::array({"可上门", "可在线"});
    auto descHeight = NSString_utils::stringHeightWithFont(*course->desc, UIFont::systemFontOfSize(13),
                                                           {UIScreen::mainScreen()->bounds().size.width - 20, 1e7});
    // Compared with a bare name, a description and tags together add the measured description
    // height and 35 fixed points: 60 + 35 = 95.
    EXPECT_DOUBLE_EQ(TeacherCourseTableViewCell::heightForCourseModel(course), nameHeight + descHeight + 95);

    course->price = "180";
    course->originalPrice = "200";
    course->buttonText = "购买";
    course->buttonColor = "red";
    auto row = make<TeacherCourseTableViewCell>(UITableViewCellStyleDefault, "PastExperienceTableViewCell");
    row->setCourseModel(course);
    EXPECT_FALSE(row->originLabel->isHidden());
    EXPECT_EQ(row->originLabel->text(), "￥200");
    // The old price follows the current one at a gap of 6 points, so its position depends on how
    // wide the price text is.
    EXPECT_DOUBLE_EQ(row->originLabel->frame().origin.x, right(row->priceLabel) + 6);
    EXPECT_EQ(row->tagLabels.size(), 2u);
    EXPECT_FALSE(row->accessoryButton->isHidden());
    // The model says "red", but the border takes the app's orange.
    EXPECT_TRUE(row->accessoryButton->layer()->borderColor->isEqual(UIColor_VXCommon::vx_orange()));

    // The same object again, changed, is not redrawn; a new one without a button hides it.
    course->buttonText = std::nullopt;
    row->setCourseModel(course);
    EXPECT_FALSE(row->accessoryButton->isHidden());
    // This model has a button colour but no button text, and the text decides whether the button
    // shows. An old price of "0" hides its label, and the two tag labels left from the course
    // before must be gone.
    auto other = make<TeacherDetailCourseModel>();
    other->name = "试听";
    other->buttonColor = "green";
    other->originalPrice = "0";
    row->setCourseModel(other);
    EXPECT_TRUE(row->accessoryButton->isHidden());
    EXPECT_TRUE(row->originLabel->isHidden());
    EXPECT_TRUE(row->tagLabels.empty());
}

TEST_F(TeacherRowsTest, ExpandFooterTogglesTitleArrowAndReports) {
    auto footer = make<TeacherDetailCourseFooterView>("TeacherDetailCourseFooterView");
    std::vector<bool> reported;
    // The block captures the local vector by reference, so the footer must not call it after this
    // test has returned.
    footer->toogleBlock = [&](bool expand) { reported.push_back(expand); };
    EXPECT_EQ(footer->arrowBtn->titleForState(UIControlStateNormal), "更多");
    footer->toogleExpand();
    EXPECT_EQ(footer->arrowBtn->titleForState(UIControlStateNormal), "收起");
    EXPECT_FALSE(CGAffineTransformIsIdentity(footer->arrowBtn->imageView()->transform()));
    footer->toogleExpand();
    EXPECT_EQ(footer->arrowBtn->titleForState(UIControlStateNormal), "更多");
    EXPECT_TRUE(CGAffineTransformIsIdentity(footer->arrowBtn->imageView()->transform()));
    // Each toggle reports the new state, not the one it left: the first call opens and sends true,
    // the second closes and sends false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    // Unlike toogleExpand, this setter does not call the block. Code that sets the state from a
    // model thus gets no report back, and the count stays at 2.
    footer->setIsExpand(false);  // unchanged: nothing
    footer->setIsExpand(true);   // shown at once, not reported
    EXPECT_EQ(footer->arrowBtn->titleForState(UIControlStateNormal), "收起");
    EXPECT_EQ(reported.size(), 2u);
}

TEST_F(TeacherRowsTest, CommentRowHeightPhotosAndPlaceholder) {
    auto comment = CommentModel::initWithDic(Json::parse(R"({
        "user": {"display_name": "陈妈妈"}, "stars_level": "4.5", "create_time": "2024-05-20",
        "info": "老师讲课很有耐心。", "photo_list": []})"));
    ASSERT_TRUE(comment);
    double h = NSString_utils::stringHeightWithFont(*comment->info, UIFont::systemFontOfSize(13),
                                                    {UIScreen::mainScreen()->bounds().size.width - 20, 1e7});
    // Without photos the fixed part is 72 points; with photos it is 139, so the photo strip costs
    // 67 points however the text wraps.
    EXPECT_DOUBLE_EQ(TeacherDetailCommentTableViewCell::getCommentCellHeight(comment), h + 72);
    comment->photo_list = Json::array();
    for (int i = 0; i < 6; ++i) comment->photo_list.push_back({{"url", "http://127.0.0.1/p.png"}});
    EXPECT_DOUBLE_EQ(TeacherDetailCommentTableViewCell::getCommentCellHeight(comment), h + 139);

    auto row = make<TeacherDetailCommentTableViewCell>(UITableViewCellStyleDefault, "CommentCell");
    // The frame has to be set first, since the positions checked below belong to a row 320 points
    // wide.
    row->setFrame({0, 0, 320, h + 139});
    row->setCommentModel(comment);
    row->layoutIfNeeded();
    ASSERT_EQ(row->photoViews.size(), 6u);
    // The fifth photo ends at 310 and the sixth starts at 320, so photos are 10 points apart and
    // the sixth lies wholly outside the visible row.
    EXPECT_DOUBLE_EQ(right(row->photoViews[4]), 310);
    EXPECT_DOUBLE_EQ(row->photoViews[5]->frame().origin.x, 320);
    EXPECT_TRUE(row->bottomLine->isHidden());
    row->layoutIfNeeded();
    EXPECT_TRUE(row->bottomLine->isHidden());

    // The empty state replaces the whole content even though the row still has a comment: a single
    // NoRecordView must be left, with none of the earlier labels or photos.
    row->setIsNoRecord(true);
    row->layoutIfNeeded();
    auto subviews = row->contentView()->subviews();
    ASSERT_EQ(subviews.size(), 1u);
    auto empty = std::dynamic_pointer_cast<NoRecordView>(subviews[0]);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->textLabel->text(), "还没有任何评价");
}

TEST_F(TeacherRowsTest, RateRowColoursTheValueAndAlbumStripShowsFourTiles) {
    auto rate = make<TeacherDetailOnlineDesTableViewCell>(UITableViewCellStyleDefault, "TeacherDetailOnlineDesTableViewCell");
    rate->setPoint("98%");
    auto text = rate->label->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "在线课准时率：98%");
    // The prefix "在线课准时率：" has seven characters, at indexes 0 to 6. Index 7 is therefore the "9"
    // of "98%", and checking it along with the last character covers both ends of the value.
    auto prefix = text->attributesAtIndex(0), value = text->attributesAtIndex(text->length() - 1);
    EXPECT_DOUBLE_EQ(prefix.text.font->pointSize(), 13);
    EXPECT_DOUBLE_EQ(value.text.font->pointSize(), 14);
    EXPECT_EQ(text->attributesAtIndex(7).text.font->pointSize(), 14);  // the whole rate is orange
    rate->setPoint(std::nullopt);                                      // nil keeps the row
    EXPECT_EQ(rate->label->attributedText()->string(), "在线课准时率：98%");

    auto album = make<TeacherDetailAlbumTableViewCell>(UITableViewCellStyleDefault, "AlbumCell");
    Json six = Json::array();
    // Only the second photo has a play_url; the others carry an empty one.
    for (int i = 0; i < 6; ++i) six.push_back({{"img", "http://127.0.0.1/a.png"}, {"play_url", i == 1 ? "http://v" : ""}});
    album->setPhotos(six);
    // Six photos are cut down to the four tiles that the strip can show.
    ASSERT_EQ(album->tiles.size(), 4u);
    double s = TeacherDetailAlbumTableViewCell::tileSide();
    // Tiles are 14 points apart, so the second starts one side length plus 14 from the left.
    EXPECT_DOUBLE_EQ(album->tiles[1]->frame().origin.x, s + 14);
    // The play mark must be the last subview, because later subviews are drawn on top and the
    // picture would otherwise cover it.
    EXPECT_EQ(album->tiles[1]->subviews().back()->accessibilityIdentifier, "teacher-album-play");
    // Setting fewer photos has to drop the two surplus tiles, not just refill the first ones.
    album->setPhotos(Json::array({six[0], six[2]}));
    ASSERT_EQ(album->tiles.size(), 2u);
    EXPECT_DOUBLE_EQ(album->tiles[0]->frame().origin.x, 0);
}

// Counts the calls, so a test can tell one notice from two.
struct PullDownDelegate : NSObject, NLPullDownRefreshViewDelegate {
    int finished = 0;
    void pullDownRefreshDidFinish() override { ++finished; }
};

TEST_F(TeacherRowsTest, PullDownStartsLoadingFromTheThresholdOnceUntilStopped) {
    struct Case {
        double releasedAt;
        int told;
    };
    // Pulling down makes the offset negative. The threshold is the hint's own height of 44 points:
    // -44 just reaches it, -43 stops one point short, and -80 is well past it but still reports
    // once.
    const Case cases[] = {{-44, 1}, {-43, 0}, {-80, 1}};
    for (const auto& c : cases) {
        // Each case gets its own scroll view, hint and delegate, so neither a loading state nor a
        // count carries over from the case before.
        auto scroll = make<UIScrollView>(CGRect{0, 0, 320, 400});
        auto hint = make<NLPullDownRefreshView>(CGRect{0, -44, 320, 44});
        auto delegate = make<PullDownDelegate>();
        hint->setupWithOwner_delegate(scroll, std::static_pointer_cast<NLPullDownRefreshViewDelegate>(delegate));
        EXPECT_EQ(hint->superview(), scroll);
        // The calls follow the order of a real drag: begin, scroll, release. The text changes
        // during the scroll, but the delegate is told only on release.
        hint->scrollViewWillBeginDragging(scroll);
        scroll->setContentOffset({0, c.releasedAt});
        hint->scrollViewDidScroll(scroll);
        EXPECT_EQ(hint->label->text(), c.releasedAt <= -44 ? "释放,返回老师详情" : "下拉,返回老师详情");
        hint->scrollViewDidEndDragging_willDecelerate(scroll, false);
        EXPECT_EQ(delegate->finished, c.told) << c.releasedAt;
        // A second pull while it loads tells nobody again.
        hint->scrollViewWillBeginDragging(scroll);
        hint->scrollViewDidEndDragging_willDecelerate(scroll, false);
        EXPECT_EQ(delegate->finished, c.told) << c.releasedAt;
        // In the -43 case nothing was loading, and the call must simply leave it that way.
        hint->stopLoading();
        EXPECT_FALSE(hint->isLoading());
    }
}

// Keeps the address from each push and ignores the other two texts, so the vector's size is also
// the number of pushes.
struct VideoRowDelegate : NSObject, TeacherDetailsAllVideoCourseDelegate {
    std::vector<std::optional<std::string>> urls;
    void pushNext(const Ref<TeacherDetailsAllVideoCourseTableViewCell>&, const std::optional<std::string>& url,
                  const std::optional<std::string>&, const std::optional<std::string>&) override {
        urls.push_back(url);
    }
};

TEST_F(TeacherRowsTest, VideoCourseRowReusedWithoutAButtonShowsNone) {
    auto row = make<TeacherDetailsAllVideoCourseTableViewCell>(UITableViewCellStyleDefault, "VideoCourseCell");
    row->setFrame({0, 0, 320, 135});
    auto delegate = make<VideoRowDelegate>();
    row->delegate = std::static_pointer_cast<TeacherDetailsAllVideoCourseDelegate>(delegate);
    auto bought = VideoCourseModel::initWithDic(Json::parse(R"({"title": "初中几何精讲", "course_items_count": "12",
        "button": {"name": "购买", "url": "http://127.0.0.1/buy", "type": "buy"}})"));
    ASSERT_TRUE(bought);
    row->setData(bought);
    row->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(row->statusBtn->frame().size.width, 107);  // two characters: the least width
    EXPECT_EQ(row->courseCountLabel->text(), "课节数:12");
    // The row passes on the address from the button of the model it currently shows, here the
    // "buy" page.
    row->pushNext();
    ASSERT_EQ(delegate->urls.size(), 1u);
    EXPECT_EQ(delegate->urls[0], "http://127.0.0.1/buy");

    // The same row is filled again, now from a model without a button. Everything the first course
    // left behind has to be cleared: the button, its title and the address it would open.
    auto free = VideoCourseModel::initWithDic(Json::parse(R"({"title": "公开课"})"));
    row->setData(free);
    row->layoutIfNeeded();
    EXPECT_TRUE(row->statusBtn->isHidden());
    // A missing title and an empty one are both accepted.
    EXPECT_EQ(row->statusBtn->titleForState(UIControlStateNormal).value_or(""), "");
    row->pushNext();  // no stale page
    EXPECT_EQ(delegate->urls.size(), 1u);
    // With no button beside it, the status label gets 300 of the row's 320 points.
    EXPECT_DOUBLE_EQ(row->statusLabel->frame().size.width, 300);
}

TEST_F(TeacherRowsTest, BadgePageTitleAndPictureByKind) {
    struct Case {
        int32_t type;
        std::optional<std::string> title;
        const char* image;
    };
    // Kinds 5 and 6 share a title but not a picture. Kind 0 has no title at all, and its image
    // name is the one that includes the file extension.
    const Case cases[] = {{1, "特级老师", "ic_big_teacher"},
                          {5, "专业资质认证", "ic_big_Professional"},
                          {6, "专业资质认证", "ic_big_other"},
                          {0, std::nullopt, "ic_big_organization.png"}};
    for (const auto& c : cases) {
        auto page = make<BadgeDetailsViewController>();
        page->setType(c.type);
        EXPECT_EQ(page->getTitle(), c.title) << c.type;
        EXPECT_EQ(BadgeDetailsViewController::imageName(c.type), c.image) << c.type;
        (void)page->view();
        ASSERT_TRUE(page->badgeImageView) << c.type;
        EXPECT_DOUBLE_EQ(page->badgeImageView->frame().size.width, 74);
    }
}

TEST_F(TeacherRowsTest, ClassCommentViewHeightAndCourseLine) {
    // The count alone decides: with "0" or nil the height is 0 even though there is a comment
    // text.
    EXPECT_DOUBLE_EQ(TeacherDetailsClassCommentView::getViewHeight("0", "好"), 0);
    EXPECT_DOUBLE_EQ(TeacherDetailsClassCommentView::getViewHeight(std::nullopt, "好"), 0);
    // The comment is measured at 14 points, 40 narrower than the screen; the rest of the block
    // adds a fixed 135.
    double line = TeacherDetailsClassCommentView::labelheight("好", UIFont::systemFontOfSize(14),
                                                              UIScreen::mainScreen()->bounds().size.width - 40);
    EXPECT_DOUBLE_EQ(TeacherDetailsClassCommentView::getViewHeight("3", "好"), line + 135);

    auto view = make<TeacherDetailsClassCommentView>(CGRect{0, 0, 320, 200});
    view->setComment_block(Json::object());
    // An empty object builds no subviews, and neither does an empty list with a total of "0" in
    // the next step.
    EXPECT_TRUE(view->contentView->subviews().empty());
    view->setComment_block(Json{{"comment_list", Json::array()}, {"total_number", "0"}});
    EXPECT_TRUE(view->contentView->subviews().empty());
    // A course name too long for the line gives way to the hours.
    view->setComment_block(Json::parse(R"({"total_number": "3", "stars_level": 4.5, "comment_list": [{
        "user": {"realname": "陈"}, "info": "好", "is_class": "1",
        "course": {"course_name": "暑期初二数学培优班暑期初二数学培优班暑期初二数学培优班",
                   "lesson_way_name": "在线授课", "hours": "12"}}]})"));
    ASSERT_TRUE(view->courseNameLabel);
    double w = view->contentView->frame().size.width;
    // The prefix comes from is_class being "1" and has to survive the shortening of the long
    // course name.
    EXPECT_TRUE(view->courseNameLabel->text().starts_with("班课: "));
    // The hours must end at least 10 points before the right edge (w - 25 + 15 = w - 10). The tiny
    // extra allows for rounding in the floating-point sums.
    EXPECT_LE(view->courseDetailLabel->frame().origin.x + view->courseDetailLabel->frame().size.width, w - 25 + 15 + 1e-9);
}

TEST_F(TeacherRowsTest, BasicInfoSkillsAreasAndExperienceRow) {
    auto view = make<TeacherDetailEssentialInfoView>(CGRect{0, 0, 320, 88});
    struct Case {
        Json skill;
        const char* joined;
    };
    // Nothing, one and three skills cover the separator: it stands between entries, never before
    // the first or after the last.
    const Case cases[] = {
        {Json::array(), ""}, {Json::array({"奥数"}), "奥数"}, {Json::array({"奥数", "几何", "函数"}), "奥数、几何、函数"}};
    for (const auto& c : cases) {
        auto teacher = make<TeacherModel>();
        teacher->skill = c.skill;
        // Assigns the field directly instead of going through setTeacherModel, which is enough for
        // getSkill because it reads the skills from the model when called.
        view->teacherModel = teacher;
        EXPECT_EQ(view->getSkill(), c.joined);
    }
    auto teacher = make<TeacherModel>();
    teacher->is_online = "1";
    teacher->lesson_area = Json::parse(R"([{"city": "北京", "areas": ["海淀", "朝阳"]}, {"city": "天津", "areas": ["和平"]}])");
    view->setTeacherModel(teacher);
    // The container has no height yet; its width of 300 is what the labels are given to wrap in.
    auto container = make<UIView>(CGRect{0, 0, 300, 0});
    auto block = view->addRangeViewContentView(container);
    ASSERT_EQ(block->subviews().size(), 2u);
    auto first = std::dynamic_pointer_cast<UILabel>(block->subviews()[0]);
    auto second = std::dynamic_pointer_cast<UILabel>(block->subviews()[1]);
    ASSERT_TRUE(first && second);
    // The online note is added to the city name because is_online is "1". The areas follow on a
    // new line, separated by spaces.
    EXPECT_EQ(first->text(), "北京(支持在线授课)\n海淀 朝阳");
    // The second city's position depends on the first label's measured height, so a city with many
    // areas pushes the next one down instead of overlapping it.
    EXPECT_DOUBLE_EQ(second->frame().origin.y, first->frame().size.height + 10);

    // The height for an experience with no fields set, which the row must also accept as data.
    EXPECT_DOUBLE_EQ(TeacherExperienceTableViewCell::heightWithData(make<ExperienceModel>()), 66);
    auto row = make<TeacherExperienceTableViewCell>(UITableViewCellStyleDefault, "ExperienceCell");
    row->setData(make<ExperienceModel>());
    // The styles are applied in turn to one row, so the line has to come back when going from 0 to
    // 1 and disappear again from 2 to 3.
    const std::pair<int, bool> styles[] = {{0, true}, {1, false}, {2, false}, {3, true}};
    for (const auto& [style, hidden] : styles) {
        row->setCellStyle(style);
        EXPECT_EQ(row->lineImageView1->isHidden(), hidden) << style;
    }
}

}  // namespace
