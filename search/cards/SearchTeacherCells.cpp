// The found-teacher family: the card, its section header and footer, the course row and the
// map list's row.
#include <cmath>

#include "app/Base/NSString+utils.h"
#include "foundation/kit/categories/UIView+Basic.h"
#include "platform/foundation/threads/Dispatch.h"
#include "platform/net/image/UIImageView+WebCache.h"
#include "platform/uikit/text/NSAttributedString.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/text/TextUTF16.h"
#include "search/cards/SearchResultText.h"
#include "search/cards/SearchTeacherBContentCell.h"
#include "search/cards/SearchTeacherFootView.h"
#include "search/cards/SearchTeacherHeadView.h"
#include "search/cards/SearchTeacherTableViewCell.h"
#include "ui/widgets/labels/TagsLabel.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"
#include "ui/widgets/categories/UILabel+utils.h"

using namespace UIColor_VXCommon;

namespace {

constexpr const char* kPlaceholder = "ic_nophoto_hd4.7.png";

Ref<UILabel> cardLabel(CGFloat size, const Ref<UIColor>& color, NSTextAlignment alignment = NSTextAlignmentLeft) {
    auto l = make<UILabel>();
    l->setBackgroundColor(UIColor::clearColor());
    l->setFont(UIFont::systemFontOfSize(size));
    l->textColor = color;
    l->textAlignment = alignment;
    return l;
}

// The width of a text in the font, wrapped inside the box: never wider than the box.
CGFloat widthIn(const std::string& text, CGFloat size, CGSize box) {
    // Callers pass what is left of a line after other parts are taken off, which can fall to 0 or
    // below on a narrow card; the text then gets no width instead of a negative one.
    if (text.empty() || box.width <= 0) return 0;
    return std::min(box.width, NSString_utils::stringSizeWithFont(text, UIFont::systemFontOfSize(size), box).width);
}

// "3x" screens, and the 2x screen 667 points high.
int screenClass() {
    // Gives 2 for a 3x screen, 1 for the 2x screen and 0 for the rest. medalHeight() and
    // medalUnit() turn this class into points.
    auto screen = UIScreen::mainScreen();
    if (screen->scale() >= 3) return 2;
    if (screen->scale() >= 2 && screen->bounds().size.height == 667) return 1;
    return 0;
}

long courseTypeOf(const Json& course) {
    const Json& v = jsonValue(course, "course_type");
    // A type that is missing or cannot be read becomes 0, for which courseTypeName() gives "" and
    // the type box disappears.
    return jsonAsLong(v).value_or(0);
}

double priceOf(const Json& course) {
    const Json& v = jsonValue(course, "min_price");
    // A price that is missing or cannot be read becomes 0, so the row shows it as free.
    return jsonAsDouble(v).value_or(0);
}

std::string textOf(const Json& course, const char* key) {
    const Json& v = jsonValue(course, key);
    // Null is caught here, so an absent field yields an empty text whatever the helper makes of
    // null.
    return v.is_null() ? "" : NSString_utils::getStrByNil(v);
}

}  // namespace

// --- the card

SearchTeacherBContentView::SearchTeacherBContentView(CGRect frame, unsigned long style) : UIView(frame), style_(style) {}

CGFloat SearchTeacherBContentView::medalHeight() {
    switch (screenClass()) {
        case 2: return 18;
        case 1: return 16;
        default: return 14;
    }
}

// One unit stands for one icon in the estimate of loadTopIconList(): three icons on a 3x screen
// count as 54 before any image is loaded.
CGFloat SearchTeacherBContentView::medalUnit() { return screenClass() == 0 ? 16 : 18; }

// Builds the parts once, without places for most of them; layoutSubviews() sets those from the
// teacher. The content sits in backView, so moving that button moves the whole card.
void SearchTeacherBContentView::didInit() {
    UIView::didInit();
    setBackgroundColor(UIColor::clearColor());
    backView = UIButton::buttonWithType(UIButtonTypeCustom);
    backView->setBackgroundColor(UIColor::whiteColor());
    backView->userInteractionEnabled = true;
    backView->setBackgroundImage(UIImage_utils::imageWithColor(vx_grey_300()), UIControlStateHighlighted);
    // The view owns the button and the button owns the block, so a strong reference here would be
    // a cycle that keeps the card alive.
    Weak<SearchTeacherBContentView> weak = weakSelf<SearchTeacherBContentView>();
    backView->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->tap();
        },
        UIControlEventTouchUpInside);
    addSubview(backView);

    headImageView = make<UIImageView>(CGRect{10, 10, 80, 80});
    headImageView->setBackgroundColor(UIColor::whiteColor());
    headImageView->contentMode = UIViewContentModeScaleAspectFill;
    headImageView->layer()->cornerRadius = 1;
    // Aspect fill draws past the frame when the picture is not square, so the overflow has to be
    // clipped.
    headImageView->setClipsToBounds(true);
    headImageView->setImage(UIImage::imageNamed(kPlaceholder));
    onlineImageView = make<UIImageView>(CGRect{62, 62, 15, 15});
    onlineImageView->setImage(UIImage::imageNamed("ic_search_zaixian_n"));
    headImageView->addSubview(onlineImageView);
    nameLable = cardLabel(17, vx_grey_600());
    medalImageView = make<UIView>();
    orgnizationName = cardLabel(12, vx_grey_400(), NSTextAlignmentRight);
    detailLable = cardLabel(12, vx_grey_400());
    starImageView = cardLabel(12, vx_grey_400());
    distanceLable = cardLabel(12, vx_grey_400(), NSTextAlignmentRight);
    // The text is the area followed by the distance; cutting the middle keeps the start of the one
    // and the end of the other readable.
    distanceLable->lineBreakMode = NSLineBreakByTruncatingMiddle;
    sepView = make<UIView>();
    sepView->setBackgroundColor(vx_grey_200());
    for (const auto& v : std::vector<Ref<UIView>>{headImageView, nameLable, medalImageView, orgnizationName, detailLable,
                                                  starImageView, distanceLable, sepView})
        backView->addSubview(v);
}

void SearchTeacherBContentView::setData(const Ref<SearchTeacherModel>& teacher) {
    // Compares the objects, not their fields: a teacher changed in place is not laid out again by
    // this call, while a second object with equal fields is. Null is accepted and clears the held
    // teacher.
    needRefresh = teacher != data_;
    if (!needRefresh) return;
    data_ = teacher;
    setNeedsLayout();
}

// layoutSubviews() sets this again from the style on each pass, so a value given from outside
// lasts until the next layout.
void SearchTeacherBContentView::setHideLine(bool hide) {
    hideLine_ = hide;
    if (sepView) sepView->setHidden(hide);
}

void SearchTeacherBContentView::tap() {
    // Hands over the teacher held at the time of the tap, which is null when the card has been
    // cleared.
    if (teacherDetailBlock) teacherDetailBlock(data_);
}

Ref<UIView> SearchTeacherBContentView::unLocalView() {
    if (unLocalView_) return unLocalView_;
    unLocalView_ = SearchResultText::otherCityBanner(CGRect{0, 0, bounds().size.width, 60}, kOtherCityNotice);
    return unLocalView_;
}

void SearchTeacherBContentView::showNolocalLable() {
    // A banner that exists is taken as already added, so repeated layout passes do not add it
    // again.
    if (unLocalView_) return;
    addSubview(unLocalView());
}

double SearchTeacherBContentView::loadTopIconList(const Json& icons, double) {
    const size_t count = icons.is_array() ? icons.size() : 0;
    // Each call takes a new number, which makes builds still waiting in the queue out of date.
    const unsigned long generation = ++iconGeneration_;
    auto me = self<SearchTeacherBContentView>();
    Json list = icons;
    // The wait matters: layoutSubviews() calls this before it gives the strip its frame, and
    // buildIcons() reads the height from that frame. The block holds the view strongly, so it
    // exists until the block has run, and carries its own copy of the list.
    dispatch_async(dispatch_get_main_queue(), [me, list, generation] { me->buildIcons(list, generation); });
    return medalUnit() * static_cast<double>(count);
}

void SearchTeacherBContentView::buildIcons(const Json& icons, unsigned long generation) {
    // A later layout pass queued its own build: this one is stale.
    if (generation != iconGeneration_ || !icons.is_array()) return;
    // Clears again right before filling, so the strip holds the icons of this build alone.
    UIView_Basic::vxck_removeAllSubviews(medalImageView);
    const CGFloat height = medalImageView->frame().size.height;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (!icons[i].is_string()) continue;
        // Until its image arrives an icon is as wide as the strip's usual height, a square slot.
        auto icon = make<UIImageView>(CGRect{0, 0, medalHeight(), height});
        // The tag follows the place in the list, not among the icons made: with a second entry
        // that is not a string, the tags are 9070 and 9072.
        icon->tag = kIconTagBase + static_cast<long>(i);
        medalImageView->addSubview(icon);
        Weak<SearchTeacherBContentView> weak = weakSelf<SearchTeacherBContentView>();
        Weak<UIImageView> weakIcon = icon;
        const std::string url = icons[i].get<std::string>();
        // The icon has been added by now, so an entry without a web address keeps its blank slot.
        if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) continue;
        UIImageView_WebCache::setImageWithURL(
            icon, url, nullptr, 0,
            [weak, weakIcon](const Ref<UIImage>& image, const Ref<NSError>& error, ImageCacheType, const std::string&) {
                auto me = weak.lock();
                auto view = weakIcon.lock();
                if (!me || !view) return;
                const CGFloat h = me->medalImageView->frame().size.height;
                // A failed load or an image without size falls back to the square slot. Otherwise
                // the width follows the image: 60 x 30 in a strip 18 high becomes 36 wide.
                CGFloat width = medalHeight();
                if (!error && image && image->size().width > 0 && image->size().height > 0)
                    width = image->size().width * (h / image->size().height);
                CGRect f = view->frame();
                f.size.width = width;
                view->setFrame(f);
                // One changed width shifts the icons after it, so the whole chain is placed again
                // as each load ends.
                me->chainIcons();
            });
    }
    // Places the slots at once, without waiting for the images.
    chainIcons();
}

// Places the icons from their current widths, so it can run any number of times. Widths of 18, 36
// and 18 start at 0, 20 and 58 and make the strip 76 long; with no icons its length is 0.
void SearchTeacherBContentView::chainIcons() {
    CGFloat x = 0;
    const CGFloat height = medalImageView->frame().size.height;
    const std::vector<Ref<UIView>> icons = medalImageView->subviews();
    for (size_t i = 0; i < icons.size(); ++i) {
        CGRect f = icons[i]->frame();
        if (i > 0) x += 2;
        icons[i]->setFrame(CGRect{x, 0, f.size.width, height});
        x += f.size.width;
    }
    CGRect strip = medalImageView->frame();
    strip.size.width = x;
    medalImageView->setFrame(strip);
}

// The order matters, as later parts use earlier widths: the icon estimate limits the name, the
// name places the strip, the tags and the introduction, and the score limits the area and
// distance. It runs on every layout pass, so each step must bear repeating.
void SearchTeacherBContentView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat V = bounds().size.width;
    // Works on a copy, since removing a label changes the button's own list during the loop. All
    // tag labels come off first; those that the present teacher needs are added again below.
    const std::vector<Ref<UIView>> shown = backView->subviews();
    for (const auto& v : shown)
        if (std::dynamic_pointer_cast<TagsLabel>(v)) v->removeFromSuperview();
    const auto& t = data_;
    const bool firstOther = t && t->isFirstLocal;
    // showNolocalLable() must come first, as it makes the banner whose frame is set next.
    if (firstOther) {
        showNolocalLable();
        unLocalView_->setFrame(CGRect{10, 0, V - 20, 60});
        unLocalView_->setHidden(false);
    } else if (unLocalView_) {
        unLocalView_->setHidden(true);
        CGRect f = unLocalView_->frame();
        f.size.height = 0;
        unLocalView_->setFrame(f);
    }
    setHideLine(false);
    if (style_ == 1) {
        backView->setFrame(bounds());
        setHideLine(true);
    } else {
        // The banner's height of 60 is the card's top under it. The card then ends at 160, or at
        // 110 without a banner, which are the heights SearchTeacherHeadView::heightWithData()
        // returns.
        backView->setFrame(CGRect{10, firstOther ? 60.0 : 10.0, V - 20, 100});
    }
    // The card and banner have their frames even without a teacher; everything below reads one.
    if (!t) return;
    const CGFloat W = backView->frame().size.width;

    const std::string avatar = SearchResultText::sizedImageURL(t->avatar, headImageView->frame().size);
    // May be called on each pass because loadPicture() ignores an address the view has already
    // asked for.
    SearchResultText::loadPicture(headImageView, avatar);
    // The mark needs exactly "1"; a missing state or any other text hides it.
    onlineImageView->setHidden(t->online_stat.value_or("") != "1");

    // The old icons go now, not in the queued build, so they are not seen beside the new name.
    UIView_Basic::vxck_removeAllSubviews(medalImageView);
    medalViewLenth = loadTopIconList(t->top_icon_list, 16);

    const std::string name = t->name.value_or("");
    const std::string org = t->organization_name.value_or("");
    // Keeps 70 points for the institution when there is one, so a long name cannot take the whole
    // line.
    const CGFloat m = org.empty() ? 0 : 70;
    // With W 300, three icons at 18 and an institution the name gets at most 300 - 110 - 54 - 20 -
    // 70 = 46; without icons and institution it gets 170.
    const CGFloat nameWidth = widthIn(name, 17, CGSize{W - 110 - medalViewLenth - 20 - m, 999});
    nameLable->setFrame(CGRect{CGRectGetMaxX(headImageView->frame()) + 10, 10, nameWidth, 20});
    nameLable->setText(name);
    const CGFloat strip = medalHeight();
    // Centred on the name's middle at 20: a strip 18 high starts at 11. Its length is the estimate
    // until chainIcons() sets the real one.
    medalImageView->setFrame(
        CGRect{CGRectGetMaxX(nameLable->frame()) + 5, CGRectGetMidY(nameLable->frame()) - strip / 2, medalViewLenth, strip});

    orgnizationName->setText(org);
    const CGFloat orgWidth = widthIn(org, 12, CGSize{W - CGRectGetMaxX(nameLable->frame()) + medalViewLenth - 20, 15});
    orgnizationName->setFrame(CGRect{W - orgWidth - 10, 10, orgWidth, 15});

    const Json& tags = t->tag;
    const size_t tagCount = tags.is_array() ? tags.size() : 0;
    while (tagsArray.size() < tagCount) tagsArray.push_back(make<TagsLabel>(CGRectZero));
    CGFloat x = CGRectGetMaxX(headImageView->frame()) + 10;
    for (size_t i = 0; i < tagCount; ++i) {
        const Json& entry = tags[i];
        // Labels are kept in tagsArray and used again; the list grows to the largest number of
        // tags met here and is not cut back.
        auto label = tagsArray[i];
        const std::string text = jsonText(entry, "name");
        label->setText(text);
        label->setIsHighLight(jsonBool(entry, "highlight"));
        const CGFloat width = widthIn(text, 10, CGSize{100, 15}) + 10;
        // The name ends at 30, so the tags take 35 to 50, and the introduction, placed 25 below
        // the name, takes 55 to 75, above the score at 79.
        label->setFrame(CGRect{x, CGRectGetMaxY(nameLable->frame()) + 5, width, 15});
        x = CGRectGetMaxX(label->frame()) + 5;
        // With W 300 a tag must end before 290 to be shown. The place moves on for a tag left out
        // too, so no later, shorter tag takes its room.
        if (CGRectGetMaxX(label->frame()) < W - 10) backView->addSubview(label);
    }

    const std::string intro = t->short_introduce.value_or("");
    detailLable->setText(intro);
    detailLable->setFrame(CGRect{100, CGRectGetMaxY(nameLable->frame()) + 25, widthIn(intro, 12, CGSize{W - 120, 20}), 20});

    const std::string score = t->score.value_or(""), comments = t->comment_count.value_or("");
    CGFloat scoreWidth = 0;
    // Both numbers must be at least 1. Otherwise the text is emptied and scoreWidth stays 0, which
    // leaves the area and distance the whole line.
    if (jsonAsLong(Json(score)).value_or(0) >= 1 && jsonAsLong(Json(comments)).value_or(0) >= 1) {
        const std::string text = score + "分 评价" + comments;
        TextAttributes plain;
        plain.font = UIFont::systemFontOfSize(12);
        plain.foregroundColor = vx_grey_400();
        auto styled = make<NSMutableAttributedString>(text, plain);
        TextAttributes mark;
        mark.foregroundColor = vx_orange();
        // The one extra unit takes in "分": for a score of "5" the range {0, 2} colours "5分" orange
        // and leaves the comments grey.
        styled->addAttributes(mark, NSRange{0, TextUTF16::length(score) + 1});
        starImageView->setAttributedText(styled);
        scoreWidth = widthIn(text, 12, CGSize{150, 20});
    } else {
        starImageView->setText("");
    }
    starImageView->setFrame(CGRect{100, 79, scoreWidth, 13});

    const std::string place = SearchResultText::areaDistance(t->display_area, t->distance);
    distanceLable->setText(place);
    // The score comes first and the place gets the rest: with W 300 and a score 100 wide at most
    // 80, without a score 180.
    const CGFloat placeWidth = widthIn(place, 12, CGSize{W - 120 - scoreWidth, 20});
    distanceLable->setFrame(
        CGRect{W - placeWidth - 10, starImageView->frame().origin.y, placeWidth, starImageView->frame().size.height});
    sepView->setFrame(CGRect{0, 99.5, W, 0.5});
}

// --- the header

SearchTeacherHeadView::SearchTeacherHeadView(std::optional<std::string> reuseIdentifier)
    : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}

void SearchTeacherHeadView::didInit() {
    UITableViewHeaderFooterView::didInit();
    addSubview(teacherBContentView());
}

// Made on first need, so the setters and prepareForReuse() can reach the card in any order of
// calls.
Ref<SearchTeacherBContentView> SearchTeacherHeadView::teacherBContentView() {
    if (!card_) {
        card_ = make<SearchTeacherBContentView>(bounds(), 0);
        card_->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    }
    return card_;
}

void SearchTeacherHeadView::setData(const Ref<SearchTeacherModel>& teacher) {
    data_ = teacher;
    teacherBContentView()->setData(teacher);
}

void SearchTeacherHeadView::setTeacherDetailBlock(std::function<void(const Ref<SearchTeacherModel>&)> block) {
    teacherDetailBlock_ = block;
    teacherBContentView()->teacherDetailBlock = std::move(block);
}

void SearchTeacherHeadView::prepareForReuse() {
    UITableViewHeaderFooterView::prepareForReuse();
    // Clearing the card also makes the next setData() count as a change, even for the same
    // teacher. The blocks go too, so a recycled header cannot report a tap to its former user.
    teacherBContentView()->setData(nullptr);
    teacherBContentView()->teacherDetailBlock = nullptr;
    data_ = nullptr;
    teacherDetailBlock_ = nullptr;
}

CGFloat SearchTeacherHeadView::heightWithData(const Ref<SearchTeacherModel>& teacher) {
    // The card's height of 100 plus the space above it in layoutSubviews(): 60 with the banner, 10
    // without.
    return teacher && teacher->isFirstLocal ? 160 : 110;
}

// --- the footer

SearchTeacherFootView::SearchTeacherFootView(std::optional<std::string> reuseIdentifier)
    : UITableViewHeaderFooterView(std::move(reuseIdentifier)) {}

void SearchTeacherFootView::didInit() {
    UITableViewHeaderFooterView::didInit();
    contentView()->setBackgroundColor(UIColor::clearColor());
    button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame(CGRect{10, 0, contentView()->bounds().size.width - 20, 40});
    button->setBackgroundColor(UIColor::whiteColor());
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    button->setTitleColor(vx_grey_400(), UIControlStateNormal);
    Weak<SearchTeacherFootView> weak = weakSelf<SearchTeacherFootView>();
    button->addBlock(
        [weak](NSObject*) {
            if (auto me = weak.lock()) me->reloadMoreData();
        },
        UIControlEventTouchUpInside);
    imageView = make<UIImageView>(UIImage::imageNamed("ic_arrow_down_gray_n"));
    button->addSubview(imageView);
    contentView()->addSubview(button);
}

// Decides both the button's title and the code handed to teacherDetailBlock; no value means no
// button. setData() and heightWithData() both ask here, so the button and the footer's height
// agree.
std::optional<std::pair<std::string, long>> SearchTeacherFootView::buttonState(const Ref<SearchTeacherModel>& teacher) {
    if (!teacher) return std::nullopt;
    const size_t count = teacher->courses.is_array() ? teacher->courses.size() : 0;
    // An opened teacher gets a button with code 1 when has_more is exactly "1", and none
    // otherwise, however many courses it holds.
    if (teacher->isSelect) {
        if (teacher->has_more.value_or("") == "1") return std::make_pair(std::string("查看老师更多课程"), 1L);
        return std::nullopt;
    }
    if (count < 4) return std::nullopt;
    // The title names two fewer than the list holds: 6 courses give "查看其它4门课程". The test for 4
    // above keeps the unsigned subtraction from going below zero.
    return std::make_pair("查看其它" + std::to_string(count - 2) + "门课程", 0L);
}

void SearchTeacherFootView::setData(const Ref<SearchTeacherModel>& teacher) {
    data_ = teacher;
    auto state = buttonState(teacher);
    button->setHidden(!state);
    if (state) {
        // Without a state the old code stays, but the button is hidden then and cannot be tapped.
        type = state->second;
        button->setTitle(state->first, UIControlStateNormal);
        button->setTitleColor(vx_grey_400(), UIControlStateNormal);
    }
    // The arrow belongs to the folded state. It lies inside the button, so a hidden button hides
    // it as well.
    imageView->setHidden(!teacher || teacher->isSelect);
    // The arrow's place is worked out from the title's length, so a new title needs a new layout.
    setNeedsLayout();
}

void SearchTeacherFootView::reloadMoreData() {
    if (teacherDetailBlock) teacherDetailBlock(type);
}

// Uses the rule that hides the button, so a footer without one shrinks to 0.1.
CGFloat SearchTeacherFootView::heightWithData(const Ref<SearchTeacherModel>& teacher) { return buttonState(teacher) ? 40 : 0.1; }

void SearchTeacherFootView::layoutSubviews() {
    UITableViewHeaderFooterView::layoutSubviews();
    const CGFloat width = contentView()->bounds().size.width - 20;
    button->setFrame(CGRect{10, 0, width, 40});
    if (!data_) return;
    const CGFloat t = NSString_utils::stringLengthWithFont(button->titleForState(UIControlStateNormal).value_or(""),
                                                           button->titleLabel()->font());
    imageView->setFrame(CGRect{t + (width - t) / 2 - 15, 16, 13, 8});
}

// --- the course row

std::string SearchTeacherBContentCell::courseTypeName(long type) {
    switch (type) {
        case 1: return "1对1";
        case 2: return "线下班课";
        case 3: return "直播课";
        case 4: return "视频课";
        default: return "";
    }
}

void SearchTeacherBContentCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    backView = make<UIView>();
    backView->setBackgroundColor(UIColor::whiteColor());
    // Needed for folded rows: at height 0 the clipping cuts off what would be drawn below the row.
    backView->setClipsToBounds(true);
    contentView()->addSubview(backView);
    typeLable = cardLabel(11, vx_grey_400(), NSTextAlignmentCenter);
    typeLable->layer()->borderWidth = 0.5;
    typeLable->layer()->borderColor = vx_grey_300();
    courseNameLable = cardLabel(14, vx_grey_500());
    priceLable = cardLabel(15, vx_orange_600());
    detailLable = cardLabel(12, vx_grey_400(), NSTextAlignmentRight);
    sepView = make<UIView>();
    sepView->setBackgroundColor(vx_grey_200());
    for (const auto& v : std::vector<Ref<UIView>>{typeLable, courseNameLable, priceLable, detailLable, sepView})
        backView->addSubview(v);
}

const Json& SearchTeacherBContentCell::dic() const {
    // The shared null value gives callers a valid reference before any course is set; reading a
    // field from it leads to the defaults above.
    static const Json none;
    return dic_ ? *dic_ : none;
}

void SearchTeacherBContentCell::setDic(const Json& course) {
    // Keeps its own copy and leaves all text work to layoutSubviews(). setType() merely stores its
    // value, so call it before this or ahead of the next layout.
    dic_ = std::make_shared<Json>(course);
    setNeedsLayout();
}

void SearchTeacherBContentCell::placeTypeBox(const std::string& text) {
    typeLable->setText(text);
    if (text.empty()) {
        // The label has a border, so empty text alone would still show a box; the zero frame
        // removes it.
        typeLable->setFrame(CGRectZero);
        return;
    }
    const CGFloat w = widthIn(text, 11, CGSize{90, 13});
    // The box ends at 90, 10 before the course name, and grows to the left: a text 30 wide gives a
    // box from 52 to 90, with 4 on each side.
    typeLable->setFrame(CGRect{90 - w - 8, 10, w + 8, 15});
}

void SearchTeacherBContentCell::courseType(long type) { placeTypeBox(courseTypeName(type)); }

void SearchTeacherBContentCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    if (backView) backView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}

void SearchTeacherBContentCell::layoutSubviews() {
    BaseTableViewCell::layoutSubviews();
    const CGFloat H = contentView()->bounds().size.height;
    backView->setFrame(CGRect{10, 0, contentView()->bounds().size.width - 20, H});
    const CGFloat W = backView->frame().size.width;
    const Json& course = dic();
    // Type 1 takes the teaching way as the course words it; any other value names the box from the
    // course's number.
    if (type_ == 1) placeTypeBox(textOf(course, "approach_str"));
    else courseType(courseTypeOf(course));
    courseNameLable->setText(textOf(course, "name"));
    courseNameLable->setFrame(CGRect{100, 9, W - 110, 15});

    const double price = priceOf(course);
    if (price > 0) {
        priceLable->textColor = vx_orange_600();
        // One-to-one courses, type 1, are priced by the hour: 120 reads "￥120起/时", while other
        // types show "￥120".
        const bool perHour = courseTypeOf(course) == 1;
        priceLable->setAttributedText(
            SearchResultText::priceText(price, vx_orange_600(), perHour ? "起/时" : "", perHour ? vx_grey_400() : nullptr));
    } else {
        // The row is reused, so font and colour are set here too; a priced course before it left
        // other ones.
        priceLable->setFont(UIFont::systemFontOfSize(13));
        priceLable->textColor = vx_green();
        priceLable->setText("免费");
    }
    priceLable->setFrame(CGRect{100, 31, 0, 16});
    // The added 10 becomes the gap to the sales, whose room is reckoned from this width.
    priceLable->setFrame(CGRect{100, 31, UILabel_utils::labelAttributeLength(priceLable) + 10, 16});

    const std::string sales = textOf(course, "sales");
    detailLable->setText(sales);
    // With W 300 and a price label 60 wide the sales get at most 300 - 120 - 60 = 120, ending 10
    // before the edge.
    const CGFloat salesWidth = widthIn(sales, 12, CGSize{W - 120 - priceLable->frame().size.width, 20});
    detailLable->setFrame(CGRect{W - salesWidth - 10, 32, salesWidth, 15});
    // Ends at 55, the height heightWithData() gives for an open row.
    sepView->setFrame(CGRect{0, 54.5, W, 0.5});
    // A folded row shows nothing: every element is cut to the row's zero height.
    if (H <= 0)
        for (const auto& v : backView->subviews()) {
            CGRect f = v->frame();
            f.size.height = 0;
            v->setFrame(f);
        }
}

// --- the map list's row

void SearchTeacherTableViewCell::setUpView() {
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    const CGRect b = contentView()->bounds();
    // Style 1 makes the card fill this view with no separator, so the margins of 10 are set here.
    cellContentView = make<SearchTeacherBContentView>(CGRect{10, 10, b.size.width - 20, b.size.height - 10}, 1);
    cellContentView->autoresizingMask = UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight;
    cellContentView->setBackgroundColor(UIColor::whiteColor());
    // The card's own button would take the touches; with them off the row itself is selected.
    cellContentView->userInteractionEnabled = false;
    contentView()->addSubview(cellContentView);
}

void SearchTeacherTableViewCell::setData(const Ref<SearchTeacherModel>& teacher) {
    data_ = teacher;
    // The card compares objects, so giving the same teacher again causes no new layout.
    cellContentView->setData(teacher);
}

void SearchTeacherTableViewCell::setHighlighted(bool highlighted, bool animated) {
    BaseTableViewCell::setHighlighted(highlighted, animated);
    if (cellContentView) cellContentView->setBackgroundColor(highlighted ? vx_grey_300() : UIColor::whiteColor());
}
