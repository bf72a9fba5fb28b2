/*
 * Checks the search result cells by laying them out at fixed sizes and reading back texts, frames
 * and colours. Models are built from JSON, set on a view and laid out before frames are read.
 * Several tests then fill the same view again with another model, because cells are reused and
 * nothing of the earlier row may stay behind. The last test reads pixels from a rendered bubble,
 * since its outline and shadow are drawn and cannot be read from labels or frames.
 */
#include <gtest/gtest.h>

#include "platform/render/ViewRenderer.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/testing/UIKitTest.h"
#include "search/cards/OrgnizationTableViewCell.h"
#include "search/cards/SearchCourseBTableViewCell.h"
#include "search/results/SearchMapResultViews.h"
#include "search/cards/SearchTeacherBContentCell.h"
#include "search/cards/SearchTeacherFootView.h"
#include "search/cards/SearchTeacherHeadView.h"
#include "ui/widgets/labels/TagsLabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"

namespace {

class ResultCellTest : public UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        useFixedAdvanceText();
    }
    static Ref<SearchTeacherModel> teacherOf(const Json& fields) { return SearchTeacherModel::initWithDic(fields); }
    Ref<SearchTeacherBContentView> laidOutCard(const Ref<SearchTeacherModel>& teacher, CGFloat height = 110) {
        auto header = make<SearchTeacherHeadView>(std::string(SearchTeacherHeadView::kReuseIdentifier));
        header->setFrame(CGRect{0, 0, 375, height});
        header->setData(teacher);
        header->layoutIfNeeded();
        auto card = header->teacherBContentView();
        card->layoutIfNeeded();
        // Only the card is returned, so the fixture holds the header to keep it alive; the next
        // call replaces it.
        heldHeader = header;
        return card;
    }
    // Some labels are filled with attributed text and some with plain text; the attributed one
    // wins when there is one.
    static std::string shown(const Ref<UILabel>& label) {
        return label->attributedText() ? label->attributedText()->string() : label->text();
    }
    Ref<SearchTeacherHeadView> heldHeader;
};

TEST_F(ResultCellTest, TheFirstTeacherOfAnotherCityCarriesTheBannerAboveItsCard) {
    auto other = teacherOf(
        {{"name", "王老师"}, {"score", "4.8"}, {"comment_count", "12"}, {"display_area", "海淀区"}, {"distance", nullptr}});
    // In spite of its name, this flag at true brings up the other-city banner.
    other->isFirstLocal = true;
    EXPECT_EQ(SearchTeacherHeadView::heightWithData(other), 160);
    auto card = laidOutCard(other, 160);
    ASSERT_TRUE(card->unLocalView());
    EXPECT_FALSE(card->unLocalView()->isHidden());
    EXPECT_EQ(card->unLocalView()->frame(), (CGRect{10, 0, 355, 60}));
    // The banner takes the top 60 and the card starts right under it: 160 - 60 leaves 100. Without
    // a banner the card starts at 10, and 110 - 10 leaves the same 100.
    EXPECT_EQ(card->backView->frame().origin.y, 60);
    EXPECT_NE(findViewByText(SearchTeacherBContentView::kOtherCityNotice, card), nullptr);
    EXPECT_EQ(shown(card->starImageView), "4.8分 评价12");
    EXPECT_EQ(shown(card->distanceLable), "海淀区");

    // The same card with a local teacher hides the banner and sits 10 down.
    auto local = teacherOf({{"name", "李老师"}, {"score", "0.5"}, {"comment_count", "12"}});
    EXPECT_EQ(SearchTeacherHeadView::heightWithData(local), 110);
    card->setData(local);
    card->setFrame(CGRect{0, 0, 375, 110});
    card->layoutIfNeeded();
    EXPECT_TRUE(card->unLocalView()->isHidden());
    EXPECT_EQ(card->backView->frame().origin.y, 10);
    // The score 0.5 counts as none, and the 12 comments are then not shown either; the label gives
    // up its width as well.
    EXPECT_EQ(shown(card->starImageView), "");  // a score whose whole part is 0
    EXPECT_EQ(card->starImageView->frame().size.width, 0);
}

TEST_F(ResultCellTest, BadgeIconsSkipNullsAndRepeatedLayoutsBuildNoDuplicates) {
    auto teacher = teacherOf(
        {{"name", "张老师"}, {"top_icon_list", Json::array({"http://127.0.0.1:1/a.png", nullptr, "http://127.0.0.1:1/b.png"})}});
    auto card = laidOutCard(teacher);
    // The width is reserved for all 3 list entries, the null included, although just 2 icons are
    // built.
    EXPECT_EQ(card->medalViewLenth, 3 * SearchTeacherBContentView::medalUnit());
    for (int pass = 0; pass < 3; ++pass) {
        card->setNeedsLayout();
        card->layoutIfNeeded();
    }
    runUntilIdle();
    auto icons = card->medalImageView->subviews();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->tag, SearchTeacherBContentView::kIconTagBase);
    // A tag is the base plus the place in the list, so b.png gets base + 2 and the null leaves a
    // hole at base + 1.
    EXPECT_EQ(icons[1]->tag, SearchTeacherBContentView::kIconTagBase + 2);
    // The icons follow one another 2 apart.
    EXPECT_EQ(icons[1]->frame().origin.x, CGRectGetMaxX(icons[0]->frame()) + 2);
}

TEST_F(ResultCellTest, TagsStopAtTheFirstThatDoesNotFitAndTakeTheirEntrysStyle) {
    Json tags = Json::array();
    for (int i = 0; i < 12; ++i) tags.push_back({{"name", "名校毕业"}, {"highlight", i == 0}});
    auto card = laidOutCard(teacherOf({{"name", "陈老师"}, {"tag", tags}}));
    // Reads the labels that are in backView now, not the pool in tagsArray, which can hold more.
    auto shownTags = [&] {
        std::vector<Ref<TagsLabel>> out;
        for (const auto& v : card->backView->subviews())
            if (auto t = std::dynamic_pointer_cast<TagsLabel>(v)) out.push_back(t);
        return out;
    };
    auto first = shownTags();
    ASSERT_FALSE(first.empty());
    ASSERT_LT(first.size(), 12u);
    const CGFloat W = card->backView->frame().size.width;
    for (const auto& t : first) EXPECT_LT(CGRectGetMaxX(t->frame()), W - 10);
    EXPECT_TRUE(first[0]->textColor->isEqual(UIColor_VXCommon::vx_blue()));
    // The pooled label serves the next teacher's plain tag in the normal style.
    card->setData(teacherOf({{"name", "陈老师"}, {"tag", Json::array({{{"name", "认证"}, {"highlight", nullptr}}})}}));
    card->layoutIfNeeded();
    auto second = shownTags();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0], first[0]);
    EXPECT_TRUE(second[0]->textColor->isEqual(UIColor_VXCommon::vx_grey_400()));
    // The pool does not shrink: it still has a label for each of the 12 tags of the first teacher,
    // though one is shown.
    EXPECT_EQ(card->tagsArray.size(), 12u);
}

TEST_F(ResultCellTest, TheFooterExpandsFoldedCoursesAndThenOffersTheTeacher) {
    Json five = Json::array();
    for (int i = 0; i < 5; ++i) five.push_back({{"number", std::to_string(i)}});
    // A folded teacher with 5 courses offers 5 - 2 = 3 more, whereas 3 folded courses offer
    // nothing, even with has_more at "1". Once expanded, has_more decides between the link to the
    // teacher and no title. A footer without a title shrinks to 0.1.
    struct Case {
        size_t courses;
        bool expanded;
        const char* hasMore;
        std::optional<std::string> title;
        CGFloat height;
    } cases[] = {
        {5, false, "0", std::string("查看其它3门课程"), 40},
        {3, false, "1", std::nullopt, 0.1},
        {5, true, "1", std::string("查看老师更多课程"), 40},
        {5, true, "0", std::nullopt, 0.1},
    };
    for (const auto& c : cases) {
        Json courses(five.begin(), five.begin() + static_cast<long>(c.courses));
        auto teacher = teacherOf({{"courses", courses}, {"has_more", c.hasMore}});
        teacher->isSelect = c.expanded;
        auto footer = make<SearchTeacherFootView>(std::string(SearchTeacherFootView::kReuseIdentifier));
        footer->setFrame(CGRect{0, 0, 375, 40});
        footer->setData(teacher);
        EXPECT_DOUBLE_EQ(SearchTeacherFootView::heightWithData(teacher), c.height) << c.courses << c.expanded;
        EXPECT_EQ(!footer->button->isHidden(), c.title.has_value());
        if (c.title) {
            EXPECT_EQ(footer->button->titleForState(UIControlStateNormal), c.title);
        }
        // imageView depends on the fold only: it stays visible in the second case, where the
        // button is hidden.
        EXPECT_EQ(footer->imageView->isHidden(), c.expanded);
    }
}

TEST_F(ResultCellTest, ACourseRowPricesByTypeAndShowsFreeInGreen) {
    // min_price may be a number or a string, and 0 reads 免费. The suffix 起/时 shows up just for the
    // course with course_type 1; the last case has the same cell type 0 but no suffix. A
    // course_type of 9 gives an empty box.
    struct Case {
        Json course;
        long type;
        std::string price;
        std::string box;
    } cases[] = {
        {{{"min_price", 150}, {"course_type", 1}, {"approach_str", "老师上门"}}, 0, "￥150起/时", "1对1"},
        {{{"min_price", "150"}, {"course_type", 2}, {"approach_str", "在线授课"}}, 1, "￥150", "在线授课"},
        {{{"min_price", 0}, {"course_type", 3}}, 0, "免费", "直播课"},
        {{{"min_price", 99.5}, {"course_type", 9}}, 0, "￥99.5", ""},
    };
    auto cell =
        make<SearchTeacherBContentCell>(UITableViewCellStyleDefault, std::string(SearchTeacherBContentCell::kReuseIdentifier));
    cell->setFrame(CGRect{0, 0, 375, 55});
    // One cell serves all cases in turn, so each fill also has to undo the last: after 直播课 the
    // empty box must collapse to a zero frame.
    for (const auto& c : cases) {
        cell->setType(c.type);
        cell->setDic(c.course);
        cell->layoutIfNeeded();
        EXPECT_EQ(shown(cell->priceLable), c.price);
        EXPECT_EQ(shown(cell->typeLable), c.box);
        if (c.price == "免费") {
            EXPECT_TRUE(cell->priceLable->textColor->isEqual(UIColor_VXCommon::vx_green()));
        }
        if (c.box.empty()) {
            EXPECT_EQ(cell->typeLable->frame(), CGRectZero);
        } else {
            // The box ends at 90 whatever its text, so a longer text grows to the left.
            EXPECT_EQ(CGRectGetMaxX(cell->typeLable->frame()), 90);
        }
    }
    // The "￥" is smaller than the figures.
    cell->setDic(cases[0].course);
    // The cell type is still 0 from the last case, so the price is ￥150起/时 again; index 0 is the ￥
    // and index 1 the first figure.
    cell->layoutIfNeeded();
    auto text = cell->priceLable->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->attributesAtIndex(0).text.font->pointSize(), 12);
    EXPECT_EQ(text->attributesAtIndex(1).text.font->pointSize(), 15);
}

TEST_F(ResultCellTest, ACourseCardIsShorterForVideoAndNamesTheScoreOnlyForOthers) {
    auto course = [](const Json& fields) { return ClassCourseListModel::initWithDic(fields); };
    auto video = course({{"course_type", "4"},
                         {"class_teacher", "王老师"},
                         {"class_score", "4.5"},
                         {"arrangement", "24课时"},
                         {"price", 120.5},
                         {"bottom_desc", ""}});
    auto offline = course({{"course_type", "2"},
                           {"class_teacher", "王老师"},
                           {"class_score", "4.5"},
                           {"display_area", "海淀区"},
                           {"distance", "2.1km"},
                           {"price", 0},
                           {"bottom_desc", "仅剩3个名额"}});
    EXPECT_EQ(SearchCourseBTableViewCell::heightWithData(video), 103);
    EXPECT_EQ(SearchCourseBTableViewCell::heightWithData(offline), 137);
    EXPECT_EQ(SearchCourseBTableViewCell::heightWithData(nullptr), 137);

    // The content view is 10 shorter than the row in both forms: 103 - 10 = 93 and 137 - 10 = 127.
    auto card = make<SearchCourseContentBView>(CGRect{0, 0, 355, 93});
    card->setData(video);
    card->layoutIfNeeded();
    // Both models carry the score 4.5, yet the video card shows the name alone. Its distance label
    // holds the arrangement, and the empty bottom_desc goes with a hidden suspendLable.
    EXPECT_EQ(card->nameLable->text(), "王老师");
    EXPECT_EQ(shown(card->priceLable), "￥120.5");
    EXPECT_EQ(card->distanceLable->text(), "24课时");
    EXPECT_TRUE(card->sepView->isHidden());
    EXPECT_TRUE(card->detailLable->isHidden());
    EXPECT_TRUE(card->suspendLable->isHidden());

    card->setFrame(CGRect{0, 0, 355, 127});
    card->setData(offline);
    card->layoutIfNeeded();
    EXPECT_EQ(card->nameLable->text(), "王老师(4.5分)");
    EXPECT_EQ(card->priceLable->text(), "免费");
    EXPECT_TRUE(card->priceLable->textColor->isEqual(UIColor_VXCommon::vx_green()));
    EXPECT_EQ(card->distanceLable->text(), "海淀区 2.1km");
    EXPECT_EQ(CGRectGetMaxX(card->distanceLable->frame()), 345);
    EXPECT_FALSE(card->suspendLable->isHidden());
    EXPECT_FALSE(card->sepView->isHidden());
}

TEST_F(ResultCellTest, AnInstitutionRowCarriesTheBannerAndKeepsTheDistanceOffThePrice) {
    auto org = [](const Json& fields, bool firstOther) {
        auto m = SearchOrgnizationModel::initWithDic(fields);
        m->isFirstLocal = firstOther;
        return m;
    };
    auto other = org(
        {{"name", "启明星教育"},
         {"name_campus", "海淀区校区"},
         {"number_of_teacher", "12"},
         {"min_price", "99"},
         {"distance", "1.2km"},
         {"top_icon_list", Json::array({"http://127.0.0.1:1/a.png", "http://127.0.0.1:1/b.png", "http://127.0.0.1:1/c.png"})}},
        true);
    auto local = org({{"name", "学而优教育"}, {"left_top_icon", ""}}, false);
    EXPECT_EQ(OrgnizationTableViewCell::heightForModel(other), 164);
    EXPECT_EQ(OrgnizationTableViewCell::heightForModel(local), 110);

    auto cell =
        make<OrgnizationTableViewCell>(UITableViewCellStyleDefault, std::string(OrgnizationTableViewCell::kReuseIdentifier));
    cell->setFrame(CGRect{0, 0, 375, 164});
    cell->setModel(other);
    auto card = cell->cellContentView;
    EXPECT_FALSE(cell->unLocalView()->isHidden());
    // Card top and row height move together: 164 - 59 and 110 - 5 both leave 105 below the card's
    // top.
    EXPECT_EQ(card->frame().origin.y, 59);
    // The count is followed by a space even when nothing comes after it; the model without a count
    // leaves just that space.
    EXPECT_EQ(card->descLabel->text(), "12 ");
    EXPECT_EQ(card->iconImageViews.size(), 3u);
    const CGFloat W = card->bounds().size.width;
    EXPECT_LE(card->nameLabel->frame().size.width, W - 100 - 59);
    // Price ends 10 before the right edge on the description line; the distance keeps to the
    // campus line, so the two never overlap.
    EXPECT_EQ(CGRectGetMaxX(card->priceLabel->frame()), W - 10);
    EXPECT_EQ(CGRectGetMaxX(card->distanceLabel->frame()), W - 10);
    EXPECT_FALSE(CGRectIntersectsRect(card->priceLabel->frame(), card->distanceLabel->frame()));
    EXPECT_LE(CGRectGetMaxX(card->locationLabel->frame()), card->distanceLabel->frame().origin.x);

    // card still points at the view inside the same cell, so the checks below show that a second
    // fill removes the three icons of the first.
    cell->setModel(local);
    EXPECT_TRUE(cell->unLocalView()->isHidden());
    EXPECT_EQ(card->frame().origin.y, 5);
    EXPECT_TRUE(card->iconImageViews.empty());
    EXPECT_TRUE(card->iconImageView->isHidden());
    EXPECT_EQ(card->descLabel->text(), " ");
    cell->setModel(nullptr);  // nothing changes
    EXPECT_EQ(card->nameLabel->text(), "学而优教育");
}

TEST_F(ResultCellTest, ABubbleIsOneOutlineWithItsArrowUnderOneShadowGreyWhilePressed) {
    auto bubble = make<SearchTeacherBInfoView>(CGRect{0, 0, 302, 112});
    bubble->setTeacherModel(teacherOf({{"name", "王老师"}}));
    // The card covers the body; hidden, the bubble's own drawing shows whole.
    bubble->contentView->setHidden(true);
    auto shot = [&] { return ViewRenderer::renderView(bubble, 2); };
    // The top byte of a pixel is its alpha, which the shifts by 24 below pick out. The coordinates
    // are in the bubble's own 302 by 112 space.
    constexpr uint32_t kWhite = 0xFFFFFFFFu, kGrey200 = 0xFFEBECEDu;
    auto plain = shot();
    // Just inside the top edge, where a shadow of the stroke alone would fall on the fill.
    EXPECT_EQ(plain->pixelAt(150, 4), kWhite);
    EXPECT_EQ(plain->pixelAt(150, 104), kWhite) << "inside the arrow, which ends at (150, 110)";
    // 0x20 of 0xFF is about an eighth, so a faint shadow is allowed here but no fill.
    EXPECT_LT(plain->pixelAt(120, 108) >> 24, 0x20u) << "beside the arrow, below the body";
    EXPECT_GT(plain->pixelAt(151, 111) >> 24, 0u) << "the shadow under the tip";
    bubble->setHighlighted(true);
    auto pressed = shot();
    EXPECT_EQ(pressed->pixelAt(150, 50), kGrey200);
    // Body and arrow must turn the same grey, as the arrow is part of the one filled shape.
    EXPECT_EQ(pressed->pixelAt(150, 104), kGrey200);
}

}  // namespace
