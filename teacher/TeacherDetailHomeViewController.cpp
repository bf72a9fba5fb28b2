/*
 * Fills a grouped table with one teacher's home page from homeModel and turns taps into pushed
 * screens, pop-ups or tab switches. Until the model is set, the sections have no rows and their
 * headers shrink to almost nothing; reloadContent redraws once it has changed. The row counts
 * decide which rows exist, and the height, cell and tap code relies on them when it reads optional
 * parts of the model. In the same way headerTitle and footerTitle decide both the text and the
 * presence of a titled header or footer. expandTag keeps the specialty row's fold state outside
 * the reusable cell, and the weak headView_ is used to switch tabs.
 */
#include "teacher/TeacherDetailHomeViewController.h"

#include "app/Base/UserDefaultTool.h"
#include "foundation/common/UIAlertView+Block.h"
#include "foundation/statistics/VXLogStat.h"
#include "network/core/AppConfig.h"
#include "platform/location/CLLocation.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/sdk/alertview/CustomAlertView.h"
#include "platform/sdk/analytics/AnalyticsSDK.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/text/TextUTF16.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/controllers/UINavigationController.h"
#include "routing/BaseWebViewController.h"
#include "routing/VXSURLScheme.h"
#include "teacher/Model/TeacherDetailHomeModel.h"
#include "teacher/TeacherDetailArticleRows.h"
#include "teacher/TeacherDetailsAViewController.h"
#include "teacher/View/rows/CertificationView.h"
#include "teacher/View/courses/TeacherCourseTableViewCell.h"
#include "teacher/View/rows/TeacherDetailAlbumTableViewCell.h"
#include "teacher/View/head/TeacherDetailBHeadView.h"
#include "teacher/View/rows/TeacherDetailCouponTableViewCell.h"
#include "teacher/View/rows/TeacherDetailExperienceTableViewCell.h"
#include "teacher/View/rows/TeacherDetailIdCertificationTableViewCell.h"
#include "teacher/View/rows/TeacherDetailIdSpecialtyTableViewCell.h"
#include "teacher/View/rows/TeacherDetailOnlineDesTableViewCell.h"
#include "teacher/View/rows/TeacherDetailPositionTableViewCell.h"
#include "teacher/View/rows/TeacherDetailQRTableViewCell.h"
#include "teacher/View/rows/TeacherDetailRecordTableViewCell.h"
#include "teacher/View/rows/TeacherDetailSelfIntroTableViewCell.h"
#include "teacher/View/rows/TeacherDetailTagTableViewCell.h"
#include "teacher/View/rows/TeacherDetailTeacherIDTableViewCell.h"
#include "teacher/View/TeacherDetailViewKit.h"
#include "teacher/View/rows/TeacherDetailWebInfoTableViewCell.h"
#include "teacher/View/head/TeacherIdentificationPopView.h"
#include "ui/base/screens/AlertContentController.h"
#include "ui/base/ScreenKeys.h"
#include "ui/widgets/categories/UIButton+UIButtonExt.h"
#include "ui/widgets/categories/UIColor+VXCommon.h"
#include "ui/widgets/categories/UIImage+utils.h"

using namespace UIColor_VXCommon;
using namespace TeacherDetailViewKit;

namespace {

// kHomeNone stands for "no header or footer": a grouped table can put its default spacing where it
// is given 0, so a tiny height is used instead. kHomeTitled is a 10-point gap plus the 37-point
// title band, which makes 47.
constexpr double kHomeNone = 0.1, kHomeGap = 10, kHomeTitled = 47, kHomeFooter = 37;

// The model keeps its counts as text. A missing count, or one that jsonAsLong cannot read, becomes
// 0, so "no number" and "none" are treated alike.
long count(const std::optional<std::string>& text) { return text ? jsonAsLong(Json(*text)).value_or(0) : 0; }

std::string orEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

// A null or non-array value counts as an empty list, so a field that was absent from the reply can
// be passed in directly.
bool listNotEmpty(const Json& list) { return list.is_array() && !list.empty(); }

// Takes a cell from the table's reuse pool, or makes one when the pool has none or holds another
// class under that identifier. The style matters only for a newly made cell. A reused cell still
// shows its former row, so callers must set again whatever depends on the row.
template <class Cell> Ref<Cell> dequeueHomeCell(const Ref<UITableView>& table, const std::string& identifier,
                                                UITableViewCellStyle style = UITableViewCellStyleDefault) {
    auto cell = std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(identifier));
    return cell ? cell : make<Cell>(style, identifier);
}

// A plain row showing the article's title, while no news rows are plugged in.
Ref<UITableViewCell> articleRow(const Ref<UITableView>& table, const Json& article) {
    // cell and height are tested separately: a plug-in that sets only cell gets its rows shown at
    // the 90 points that the height method falls back to.
    if (const auto& rows = TeacherDetailArticleRows::plugged; rows.cell) return rows.cell(table, article);
    auto cell = dequeueHomeCell<UITableViewCell>(table, "Cell");
    cell->textLabel()->setText(text(article, "headline").value_or(""));
    cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    cell->textLabel()->textColor = vx_grey_600();
    return cell;
}

}  // namespace

// Builds the table on first use and returns the same one afterwards, so the class registrations
// below run once, before a header or footer is asked for.
Ref<UITableView> TeacherDetailHomeViewController::tableView() {
    if (!tableView_) {
        tableView_ = make<UITableView>(CGRect{}, UITableViewStyleGrouped);
        tableView_->autoresizingMask = UIViewAutoresizing(
            UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight | UIViewAutoresizingFlexibleLeftMargin |
            UIViewAutoresizingFlexibleRightMargin | UIViewAutoresizingFlexibleTopMargin | UIViewAutoresizingFlexibleBottomMargin);
        tableView_->backgroundView = nullptr;
        // The table's own separators are off because the header and footer code draws its own
        // half-point lines.
        tableView_->separatorStyle = UITableViewCellSeparatorStyleNone;
        tableView_->setBackgroundColor(vx_grey_100());
        tableView_->accessibilityIdentifier = "teacher-detail-tab";
        // Registering the class lets the table create a view when its pool is empty, which is why
        // the header and footer code uses the dequeued view without a null test. Two identifiers
        // keep headers and footers in separate pools.
        tableView_->registerClassForHeaderFooterView<UITableViewHeaderFooterView>("TableHeaderView");
        tableView_->registerClassForHeaderFooterView<UITableViewHeaderFooterView>("TableFooterView");
    }
    return tableView_;
}

void TeacherDetailHomeViewController::viewDidLoad() {
    TeacherDetailTabViewController::viewDidLoad();
    auto table = tableView();
    table->setBackgroundColor(vx_grey_100());
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TeacherDetailHomeViewController>()));
    table->setDelegate(self<TeacherDetailHomeViewController>());
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyleLightContent, false);
    if (customNavBar) customNavBar->setHidden(true);
    // The order matters: reloading works out the content size afresh, so a minimum height set
    // before it would be lost.
    table->reloadData();
    raiseMinimumContentHeight();
}

void TeacherDetailHomeViewController::reloadContent() {
    // The model can change before the view has loaded. Nothing has to be redrawn then, because
    // viewDidLoad does the first reload itself.
    if (!tableView_) return;
    tableView_->reloadData();
    raiseMinimumContentHeight();
}

// Expects the table to exist already. It is called after each reload and again while cells are
// being built, so that the minimum also holds when the table has changed its content size in
// between.
void TeacherDetailHomeViewController::raiseMinimumContentHeight() {
    // The header can always scroll away: at least the page less its bars.
    double floor = view()->bounds().size.height - 64 - 40 - 40;
    // With a view 667 points high the minimum is 667 - 144 = 523: content of 400 is raised to 523,
    // while content of 900 is left alone. Only the height is replaced; the width stays as the
    // table set it.
    CGSize size = tableView_->contentSize();
    if (size.height < floor) tableView_->setContentSize({size.width, floor});
}

// --- sections

long TeacherDetailHomeViewController::numberOfSectionsInTableView(const Ref<UITableView>&) { return kCount; }

// The counts returned here guard the rest of the class: a section that reports 0 is not asked for
// a height, a cell or a tap, so those methods can read the matching part of the model directly.
// Loosening a condition here means adding tests there.
long TeacherDetailHomeViewController::tableView_numberOfRowsInSection(const Ref<UITableView>&, long section) {
    const auto& m = homeModel;
    if (!m) return 0;
    switch (section) {
        case kBasic: {
            // The six rows keep their places; an empty certification or specialty list hides
            // its own row (height 0) rather than the rate rows at the end.
            return 6;
        }
        case kCourses: return m->courses ? static_cast<long>(m->courses->courses.size()) : 0;
        case kCoupon: return isEmpty(m->coupon_list_url) ? 0 : 1;
        case kIntro: return isEmpty(m->introduce) ? 0 : 1;
        // Experience and cases show a single item each on this page; the rest is reached through
        // the footer's more_url.
        case kExperience: return m->experience && m->experience->item ? 1 : 0;
        case kCases: return m->cases && m->cases->item ? 1 : 0;
        // The whole album is one row, because a single cell takes the complete media list.
        case kAlbum: return m->album && listNotEmpty(m->album->media_list) ? 1 : 0;
        case kWebDetail: return isEmpty(m->more_detail_url) ? 0 : 1;
        case kArticles: return m->articles && listNotEmpty(m->articles->list) ? 1 : 0;
        // At least one row is kept, so that a teacher without comments gets the "no record" cell.
        // No comments give 1 row, one gives 1, and five give 2, the others being reached through
        // the footer.
        case kComments: {
            size_t n = m->comments ? m->comments->comment_list.size() : 0;
            return n <= 1 ? 1 : 2;
        }
        case kCard: return 2;
        default: return 0;
    }
}

// Nil means that the section has no titled header, and the header height follows from that. A
// title has to be nil whenever its section has nothing to show, or an empty band would remain on
// the page.
std::optional<std::string> TeacherDetailHomeViewController::headerTitle(long section) const {
    const auto& m = homeModel;
    if (!m) return std::nullopt;
    const auto& p = m->profile;
    switch (section) {
        case kBasic: return "基本信息  " + (p ? orEmpty(p->view_times) : "") + "人看过";
        case kCourses:
            // Either count is enough to show the header. With 3 open courses out of 5 the text is
            // "课程  可报3 共5"; with both at 0 there is no header.
            if (m->canOrderCourseCount() == 0 && m->totalCourseCount() == 0) return std::nullopt;
            return "课程  可报" + orEmpty(m->courses->can_order_course_count) + " 共" + orEmpty(m->courses->total_course_count);
        case kIntro: return isEmpty(m->introduce) ? std::nullopt : std::optional<std::string>("自我介绍");
        case kExperience: return m->experience && m->experience->item ? std::optional<std::string>("过往经历") : std::nullopt;
        case kCases: return m->cases && m->cases->item ? std::optional<std::string>("相关案例") : std::nullopt;
        case kAlbum: {
            if (!m->album || !listNotEmpty(m->album->media_list)) return std::nullopt;
            const auto& a = m->album;
            // Zero counts are left out where possible: 2 videos and 5 photos give "相册 视频2 照片5", 2
            // videos alone give "相册 视频2", and without videos the text is "相册  照片5".
            if (count(a->video_count) != 0)
                return count(a->photo_count) != 0 ? "相册 视频" + orEmpty(a->video_count) + " 照片" + orEmpty(a->photo_count)
                                                  : "相册 视频" + orEmpty(a->video_count);
            return "相册  照片" + orEmpty(a->photo_count);
        }
        case kArticles:
            if (!m->articles || !listNotEmpty(m->articles->list)) return std::nullopt;
            return "文章  " + orEmpty(m->articles->total_number) + "篇";
        // This needs only the comments object, not a comment in it, so the title also stands above
        // the "no record" row.
        case kComments: return m->comments ? std::optional<std::string>("课程评价") : std::nullopt;
        default: return std::nullopt;
    }
}

// Nil means no footer button, and the footer height follows from it. A title returned for a
// further section also needs a case in footerTapped, or its button does nothing.
std::optional<std::string> TeacherDetailHomeViewController::footerTitle(long section) const {
    const auto& m = homeModel;
    if (!m) return std::nullopt;
    switch (section) {
        case kCourses:
            return m->canOrderCourseCount() != 0 || m->totalCourseCount() != 0 ? std::optional<std::string>("全部课程")
                                                                               : std::nullopt;
        case kExperience:
            // Depends on the address of the full list and not on the item shown, because the
            // address is what the button opens.
            return m->experience && !isEmpty(m->experience->more_url) ? std::optional<std::string>("全部经历") : std::nullopt;
        case kCases: return m->cases && !isEmpty(m->cases->more_url) ? std::optional<std::string>("全部案例") : std::nullopt;
        case kAlbum:
            return m->album && listNotEmpty(m->album->media_list) ? std::optional<std::string>("全部视频/照片") : std::nullopt;
        case kArticles:
            return m->articles && count(m->articles->total_number) > 0 ? std::optional<std::string>("全部文章") : std::nullopt;
        case kComments:
            // Stricter than the header: with an empty list the title stays, but there is nothing
            // further to open.
            if (!m->comments || m->comments->comment_list.empty()) return std::nullopt;
            return "查看全部" + orEmpty(m->comments->total_number) + "条评价";
        default: return std::nullopt;
    }
}

std::optional<CGFloat> TeacherDetailHomeViewController::tableView_heightForHeaderInSection(const Ref<UITableView>&,
                                                                                           long section) {
    // Without a model even kCard gets no gap, so the page stays blank until data is there.
    if (!homeModel) return kHomeNone;
    switch (section) {
        // Coupon, web detail and card sections carry no title, just a 10-point gap that sets them
        // apart from the section above. For the first two the gap goes away together with the row.
        case kCoupon: return isEmpty(homeModel->coupon_list_url) ? kHomeNone : kHomeGap;
        case kWebDetail: return isEmpty(homeModel->more_detail_url) ? kHomeNone : kHomeGap;
        case kCard: return kHomeGap;
        default: return headerTitle(section) ? kHomeTitled : kHomeNone;
    }
}

std::optional<CGFloat> TeacherDetailHomeViewController::tableView_heightForFooterInSection(const Ref<UITableView>&,
                                                                                           long section) {
    // Blank space below the card. footerTitle has no text for kCard, so no view is made to fill
    // these 64 points.
    if (section == kCard) return 64;
    return footerTitle(section) ? kHomeFooter : kHomeNone;
}

// A height of 0 is how a kBasic row is hidden, since that section always reports six rows. The
// conditions used here must match those in the cell method, which hides or clips the same rows.
std::optional<CGFloat> TeacherDetailHomeViewController::tableView_heightForRowAtIndexPath(const Ref<UITableView>&,
                                                                                          const NSIndexPath& indexPath) {
    const auto& m = homeModel;
    if (!m) return 0;
    const auto& p = m->profile;
    long row = indexPath.row;
    switch (indexPath.section) {
        case kBasic:
            switch (row) {
                case 2: return p && listNotEmpty(p->certs) ? 44 : 0;
                case 3:
                    if (!p || !listNotEmpty(p->skill)) return 0;
                    // Folded, the row has the common 44 points; unfolded, the cell class measures
                    // the full tag list. toggleSpecialty makes the table ask again after the flag
                    // has changed.
                    return expandTag ? TeacherDetailIdSpecialtyTableViewCell::heightForObject(p->skill) : 44;
                case 4: return p && !isEmpty(p->class_punctuality_rate) ? 44 : 0;
                // One cell shows both the response time and the response rate, so the row appears
                // only when both are present.
                case 5: return p && !isEmpty(p->response_time) && !isEmpty(p->response_rate) ? 44 : 0;
                default: return 44;
            }
        case kCourses: return TeacherCourseTableViewCell::heightForCourseModel(m->courses->courses[static_cast<size_t>(row)]);
        case kIntro: return TeacherDetailSelfIntroTableViewCell::getSelfIntroCellHeight(m->introduce);
        case kExperience: return TeacherDetailRecordTableViewCell::getRecordCellHeight(m->experience->item->content);
        case kCases: return TeacherDetailExperienceTableViewCell::getExperienceCellHeight(m->cases->item);
        case kAlbum: return TeacherDetailAlbumTableViewCell::getAlbumCellHeight();
        case kArticles: {
            // Every article row is as high as the first one's.
            const auto& rows = TeacherDetailArticleRows::plugged;
            return rows.height ? rows.height(m->articles->list[0]) : 90;
        }
        case kComments: {
            // The conditional makes a temporary copy of the list, which the const reference keeps
            // alive to the end of the block.
            const auto& list = m->comments ? m->comments->comment_list : std::vector<Ref<CommentModel>>{};
            // The list is empty only for the placeholder row, which has this fixed height and must
            // not index into the list.
            if (list.empty()) return 160;
            return TeacherDetailCommentTableViewCell::getCommentCellHeight(list[static_cast<size_t>(row)]);
        }
        default: return 44;
    }
}

// Runs only for rows that were counted, so homeModel is set whenever this is reached. The profile
// may still be null, which is why its fields are tested one by one.
Ref<UITableViewCell> TeacherDetailHomeViewController::tableView_cellForRowAtIndexPath(const Ref<UITableView>& table,
                                                                                      const NSIndexPath& indexPath) {
    raiseMinimumContentHeight();
    const auto& m = homeModel;
    const auto& p = m->profile;
    long row = indexPath.row;
    switch (indexPath.section) {
        case kBasic:
            switch (row) {
                case 0: {
                    auto cell = dequeueHomeCell<TeacherDetailTagTableViewCell>(table, "TagCell");
                    cell->selectionStyle = UITableViewCellSelectionStyleNone;
                    cell->setMedal(p ? p->medal : Json());
                    return cell;
                }
                case 1: {
                    auto cell = dequeueHomeCell<TeacherDetailPositionTableViewCell>(table, "PoistionCell");
                    cell->setArea(p ? p->area : std::nullopt);
                    return cell;
                }
                case 2: {
                    auto cell = dequeueHomeCell<TeacherDetailIdCertificationTableViewCell>(table, "CertCell");
                    cell->setCerts(p ? p->certs : Json());
                    // The row's height is 0 when there are no certificates, but a view does not
                    // clip its subviews by default and would still draw over its neighbours. The
                    // flag is set both ways because a reused cell may still be hidden.
                    cell->setHidden(!p || !listNotEmpty(p->certs));
                    return cell;
                }
                case 3: {
                    auto cell = dequeueHomeCell<TeacherDetailIdSpecialtyTableViewCell>(table, "SpecialtyTableViewCell");
                    cell->setSpecialtyTags(p ? p->skill : Json());
                    // The fold state comes from expandTag and not from the cell, so a row that
                    // scrolls away and returns looks as it did before.
                    cell->setExpand(expandTag, false);
                    cell->setHidden(!p || !listNotEmpty(p->skill));
                    // The controller owns the table and the table holds the cell; a strong capture
                    // in the cell's handler would close that loop and keep them all alive.
                    auto weak = weakSelf<TeacherDetailHomeViewController>();
                    cell->tapArrowHandler = [weak](bool) {
                        if (auto me = weak.lock()) me->toggleSpecialty(false);
                    };
                    return cell;
                }
                case 4: {
                    // This row and the next use the same cell class under different identifiers,
                    // so that a cell filled by setPoint is not reused for one filled by setTime.
                    auto cell =
                        dequeueHomeCell<TeacherDetailOnlineDesTableViewCell>(table, "TeacherDetailOnlineDesTableViewCell");
                    if (p && !isEmpty(p->class_punctuality_rate)) cell->setPoint(p->class_punctuality_rate);
                    // Clipping keeps the content from showing when the row's height is 0; the cell
                    // is then also left without new values.
                    cell->setClipsToBounds(true);
                    return cell;
                }
                default: {
                    auto cell = dequeueHomeCell<TeacherDetailOnlineDesTableViewCell>(table, "TeacherDetailOnlineTableViewCell");
                    if (p && !isEmpty(p->response_time) && !isEmpty(p->response_rate))
                        cell->setTime(p->response_time, p->response_rate);
                    cell->setClipsToBounds(true);
                    return cell;
                }
            }
        case kCourses: {
            auto cell = dequeueHomeCell<TeacherCourseTableViewCell>(table, "CourseCell", UITableViewCellStyleValue1);
            cell->setBackgroundColor(UIColor::whiteColor());
            cell->setCourseModel(m->courses->courses[static_cast<size_t>(row)]);
            return cell;
        }
        case kCoupon: return dequeueHomeCell<TeacherDetailCouponTableViewCell>(table, "CouponCell", UITableViewCellStyleValue1);
        case kIntro: {
            auto cell = dequeueHomeCell<TeacherDetailSelfIntroTableViewCell>(table, "SelfIntro", UITableViewCellStyleValue1);
            cell->setIntroduce(m->introduce);
            return cell;
        }
        case kExperience: {
            auto cell = dequeueHomeCell<TeacherDetailRecordTableViewCell>(table, "RecordCell", UITableViewCellStyleValue1);
            cell->setExperience(m->experience->item);
            return cell;
        }
        case kCases: {
            auto cell = dequeueHomeCell<TeacherDetailExperienceTableViewCell>(table, "ExperienceCell");
            cell->setCases(m->cases->item);
            return cell;
        }
        case kAlbum: {
            auto cell = dequeueHomeCell<TeacherDetailAlbumTableViewCell>(table, "AlbumCell");
            cell->setPhotos(m->album->media_list);
            return cell;
        }
        case kWebDetail: return dequeueHomeCell<TeacherDetailWebInfoTableViewCell>(table, "DetailWebCell");
        case kArticles: return articleRow(table, m->articles->list[static_cast<size_t>(row)]);
        case kComments: {
            auto cell = dequeueHomeCell<TeacherDetailCommentTableViewCell>(table, "CommentCell");
            cell->delegate = std::dynamic_pointer_cast<CommentTableViewCellDelegate>(self<TeacherDetailHomeViewController>());
            const auto& list = m->comments ? m->comments->comment_list : std::vector<Ref<CommentModel>>{};
            // Placeholder and real comment share one cell class and one reuse pool, so
            // setIsNoRecord is set in both branches. Without the false call a reused placeholder
            // could stay in its empty state.
            if (list.empty()) {
                cell->setIsNoRecord(true);
                cell->selectionStyle = UITableViewCellSelectionStyleNone;
            } else {
                cell->setIsNoRecord(false);
                cell->setCommentModel(list[static_cast<size_t>(row)]);
                if (row == 0) cell->setIsNeedLine(true);
            }
            return cell;
        }
        default:
            if (row == 0) {
                auto cell =
                    dequeueHomeCell<TeacherDetailTeacherIDTableViewCell>(table, "TeacherIDCell", UITableViewCellStyleValue1);
                cell->setTeacherID(p ? p->number : std::nullopt);
                return cell;
            }
            return dequeueHomeCell<TeacherDetailQRTableViewCell>(table, "QRCell");
    }
}

// --- headers and footers

Ref<UIView> TeacherDetailHomeViewController::tableView_viewForHeaderInSection(const Ref<UITableView>& table, long section) {
    double h = tableView_heightForHeaderInSection(table, section).value_or(kHomeNone);
    // The height also tells which kind of header is due: none, a plain gap view, or the titled
    // band built below. A further height would end up in the titled branch.
    if (h == kHomeNone) return nullptr;
    if (h == kHomeGap) return make<UITableViewHeaderFooterView>();
    auto header = table->dequeueReusableHeaderFooterViewWithIdentifier("TableHeaderView");
    auto content = header->contentView();
    double height = tableView_heightForHeaderInSection(table, section).value_or(kHomeNone);
    CGRect rect{0, 0, table->frame().size.width, height};
    content->setFrame({0, 0, rect.size.width, rect.size.height});
    // Header views are reused, so the bands of an earlier section have to go first, or titles
    // would pile up on one another. The list is copied before the loop because each removal
    // changes the subviews.
    auto old = content->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    double w = rect.size.width;
    // The white band starts 10 points down and is 37 high, filling the 47 points of a titled
    // header. The strip above it shows the content view's own background.
    auto band = make<UIView>(CGRect{0, 10, w, 37});
    band->setBackgroundColor(UIColor::whiteColor());
    content->addSubview(band);
    auto line = make<UIView>(CGRect{10, 36.5, w - 10, 0.5});
    line->setBackgroundColor(vx_grey_300());
    line->setHidden(section == kCourses);
    band->addSubview(line);
    auto title = make<UILabel>(CGRect{10, 0, w - 10, 37});
    title->setBackgroundColor(UIColor::clearColor());
    std::string text = headerTitle(section).value_or("");
    // The title is cut by character, and the Chinese letters take several bytes in UTF-8 but one
    // unit each in UTF-16. Cutting the UTF-8 text at 2 or 4 would split a letter.
    std::u16string u = TextUTF16::fromUTF8(text);
    // Length of the section name at the start of the title: "基本信息" and "课程评价" have 4 letters,
    // "课程", "相册" and "文章" have 2, and other titles are all name. "课程  可报3 共5" is thus split into
    // "课程" and "  可报3 共5". Rewording a title in headerTitle means adjusting this length.
    size_t nameLength = section == kBasic || section == kComments                          ? 4
                        : section == kCourses || section == kAlbum || section == kArticles ? 2
                                                                                           : u.size();
    // Keeps the cut inside the text, since substr throws when its start lies beyond the end.
    nameLength = std::min(nameLength, u.size());
    std::string name = TextUTF16::toUTF8(u.substr(0, nameLength)), rest = TextUTF16::toUTF8(u.substr(nameLength));
    title->setAttributedText(styledText({{name, 15, vx_grey_600()}, {rest, section == kBasic ? 12.0 : 13.0, vx_grey_400()}}));
    band->addSubview(title);
    // A missing flag is read as "0", so the refund badge appears only when the model clearly says
    // yes.
    if (section == kCourses && homeModel && jsonAsBool(Json(homeModel->retire_anytime.value_or("0"))).value_or(false)) {
        auto badge = make<CertificationView>(CGRect{0, 0, 280, 37}, "随时退");
        badge->setTextColor(vx_grey_400());
        // The frame is read back after construction and only its x is changed, which sets the
        // badge 10 points from the right edge. At a width of 375, a badge 80 points wide starts at
        // 285.
        CGRect f = badge->frame();
        badge->setFrame({w - 10 - f.size.width, 0, f.size.width, f.size.height});
        badge->addTarget(self<TeacherDetailHomeViewController>(), &TeacherDetailHomeViewController::gotoTuikuan,
                         UIControlEventTouchUpInside);
        band->addSubview(badge);
    }
    return header;
}

// Gives the header's content view the page's grey, so that the 10 points above the white band look
// like a gap between sections.
void TeacherDetailHomeViewController::tableView_willDisplayHeaderView_forSection(const Ref<UITableView>&, const Ref<UIView>& view,
                                                                                 long) {
    if (auto h = std::dynamic_pointer_cast<UITableViewHeaderFooterView>(view))
        h->contentView()->setBackgroundColor(vx_grey_100());
}

Ref<UIView> TeacherDetailHomeViewController::tableView_viewForFooterInSection(const Ref<UITableView>& table, long section) {
    auto title = footerTitle(section);
    // The same nil test gives the footer its height, so a section without a title gets neither a
    // view nor room for one.
    if (!title) return nullptr;
    auto footer = table->dequeueReusableHeaderFooterViewWithIdentifier("TableFooterView");
    auto content = footer->contentView();
    double height = tableView_heightForFooterInSection(table, section).value_or(kHomeNone);
    CGRect rect{0, 0, table->frame().size.width, height};
    content->setFrame({0, 0, rect.size.width, rect.size.height});
    content->setBackgroundColor(vx_grey_100());
    // As with headers, a reused footer still carries the button and line of its earlier section,
    // and the old button would act for that section.
    auto old = content->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    double w = rect.size.width;
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setFrame({0, 0, w, kHomeFooter});
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    button->setTitleColor(vx_grey_400(), UIControlStateNormal);
    button->setBackgroundImage(UIImage_utils::buttonImageFromColor(UIColor::whiteColor(), {0, 0, w, kHomeFooter}),
                               UIControlStateNormal);
    button->setBackgroundImage(UIImage_utils::buttonImageFromColor(vx_grey_300(), {0, 0, w, kHomeFooter}),
                               UIControlStateHighlighted);
    button->setImage(UIImage::imageNamed("ic_arrow_next_gray_n.png"), UIControlStateNormal);
    button->tag = section;
    // The block holds the controller weakly and does nothing once it is gone. The section number
    // is captured by value, so it stays right for as long as this button exists.
    auto weak = weakSelf<TeacherDetailHomeViewController>();
    button->addAction(UITargetAction::block(self<NSObject>(),
                                            [weak, section](NSObject*) {
                                                if (auto me = weak.lock()) me->footerTapped(section);
                                            }),
                      UIControlEventTouchUpInside);
    // Here the button carries only the arrow, pushed to the right edge, while the orange text on
    // the left is a label of its own. The other sections show text and arrow together in the
    // button.
    if (section == kComments) {
        button->contentHorizontalAlignment = UIControlContentHorizontalAlignmentRight;
        button->contentEdgeInsets = {0, 0, 0, 10};
        auto link = make<UILabel>(CGRect{10, 0, 200, kHomeFooter});
        link->setFont(UIFont::systemFontOfSize(13));
        link->textColor = vx_orange();
        link->setBackgroundColor(UIColor::clearColor());
        link->setText(*title);
        // The label is added after the button because later subviews lie on top; the button's
        // white background would otherwise cover the text.
        content->addSubview(button);
        content->addSubview(link);
    } else {
        button->setTitle(*title, UIControlStateNormal);
        UIButton_UIButtonExt::titleBeforeImage(button, 5);
        content->addSubview(button);
    }
    // Added last for the same reason: the button starts at the same top edge and would hide this
    // half-point line.
    auto line = make<UIView>(CGRect{10, 0, w - 10, 0.5});
    line->setBackgroundColor(vx_grey_200());
    content->addSubview(line);
    return footer;
}

// Serves the footer buttons and also the article and comment rows, whose taps are sent here. The
// experience and cases addresses are read directly, because their buttons exist only when more_url
// is filled.
void TeacherDetailHomeViewController::footerTapped(long section) {
    const auto& m = homeModel;
    if (!m) return;
    switch (section) {
        case kCourses:
            // Switches the page to its second tab instead of pushing a screen. Nothing happens
            // when the head view is gone.
            if (auto head = headView_.lock()) head->setCurrentSegmentSelectIndex(1);
            break;
        case kExperience: gotoWebVC(m->experience->more_url); break;
        case kCases: gotoWebVC(m->cases->more_url); break;
        case kAlbum: showAlbumTab(); break;
        case kArticles:
            if (auto nav = navigationController())
                if (auto list = kTeacherArticlesViewController.make(m->profile ? m->profile->number : std::nullopt))
                    nav->pushViewController(list, true);
            break;
        case kComments:
            if (auto nav = navigationController())
                if (auto list = kTeacherCommentListViewController.make(m->profile ? m->profile->number : std::nullopt))
                    nav->pushViewController(list, true);
            break;
        default: break;
    }
}

// --- taps

void TeacherDetailHomeViewController::showAlbumTab() {
    auto head = headView_.lock();
    if (!head || !homeModel) return;
    // The album's position depends on whether there is a courses tab before it: with courses it
    // has index 2, without them index 1. The test is the same as the one for the courses header
    // and footer.
    bool courses = homeModel->canOrderCourseCount() != 0 || homeModel->totalCourseCount() != 0;
    head->setCurrentSegmentSelectIndex(courses ? 2 : 1);
}

// The flag is flipped before anything else, because both the cell and the height method read it.
// Row taps pass true so that the cell is told about the change here; the cell's own arrow handler
// passes false, which skips that call.
void TeacherDetailHomeViewController::toggleSpecialty(bool animateCell) {
    expandTag = !expandTag;
    if (animateCell)
        if (auto cell = std::dynamic_pointer_cast<TeacherDetailIdSpecialtyTableViewCell>(
                tableView_->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(3, kBasic))))
            cell->setExpand(expandTag, true);
    // An update block without changes makes the table ask for the row heights again and animate to
    // them. Cells are not reloaded, so the arrow's own animation can go on.
    tableView_->beginUpdates();
    tableView_->endUpdates();
}

void TeacherDetailHomeViewController::tableView_didSelectRowAtIndexPath(const Ref<UITableView>& table,
                                                                        const NSIndexPath& indexPath) {
    // Deselecting comes first so that the highlight also fades for rows that have no action.
    table->deselectRowAtIndexPath(indexPath, true);
    const auto& m = homeModel;
    if (!m) return;
    const auto& p = m->profile;
    auto nav = navigationController();
    switch (indexPath.section) {
        case kBasic:
            if (indexPath.row == 1 && p && nav) {
                if (auto map = kVXMapViewController.make(CLLocationCoordinate2D{0, 0}, orEmpty(p->area), true))
                    nav->pushViewController(map, true);
            } else if (indexPath.row == 2 && p) {
                gotoWebVC(p->more_cert_url);
            } else if (indexPath.row == 3) {
                toggleSpecialty(true);
            }
            break;
        case kCourses: courseTapped(m->courses->courses[static_cast<size_t>(indexPath.row)]); break;
        case kCoupon: gotoWebVC(m->coupon_list_url); break;
        case kExperience:
            // The row exists because there is an item, which does not mean there is an address;
            // without one the tap does nothing. Cases work the same way.
            if (!isEmpty(m->experience->more_url)) gotoWebVC(m->experience->more_url);
            break;
        case kCases:
            if (!isEmpty(m->cases->more_url)) gotoWebVC(m->cases->more_url);
            break;
        case kAlbum: showAlbumTab(); break;
        case kWebDetail:
            if (nav)
                if (auto page = kTeacherGraphicDetailsViewController.make(p, m->more_detail_url))
                    nav->pushViewController(page, true);
            break;
        case kArticles:
            // With more than one article the tap opens the full list, otherwise the article
            // itself. A total of "3" leads to the list; "1" or a missing total leads to the
            // article's url.
            if (count(m->articles->total_number) > 1) footerTapped(kArticles);
            else gotoWebVC(text(m->articles->list[static_cast<size_t>(indexPath.row)], "url"));
            break;
        case kComments:
            // The placeholder row belongs to this section too, and tapping it must not open an
            // empty list.
            if (m->comments && !m->comments->comment_list.empty()) footerTapped(kComments);
            break;
        case kCard:
            // The first row shows the teacher's number and has no action; the second opens the QR
            // card.
            if (indexPath.row == 1) gotoBrowserQR();
            break;
        default: break;
    }
}

// The checks run in a fixed order: one-to-one courses, demo courses for anonymous users, courses
// with a dialog, and then the plain address. Each earlier case returns, so a one-to-one course
// never reaches the dialog and an anonymous user never gets from here to a demo course's page.
void TeacherDetailHomeViewController::courseTapped(const Ref<TeacherDetailCourseModel>& course) {
    if (!course || !homeModel) return;
    std::string number = homeModel->profile ? orEmpty(homeModel->profile->number) : "";
    AnalyticsSDK::shared()->event("DetailTeacher_CourseClick", std::string("indexTab"));
    VXLogStat::event("DetailTeacher_CourseClick", std::string("indexTab"), Json{{"TeacherId", number}});
    // An empty address is dropped without a message. The lambda captures this, which is fine as it
    // is only called before courseTapped returns.
    auto route = [this](const std::optional<std::string>& url) {
        if (!isEmpty(url)) VXSURLScheme::sendTotarget_handleWithUrl(self<NSObject>(), *url);
    };
    if (course->isOneToOneCourse()) {
        if (!isEmpty(course->detailUrl)) return route(course->detailUrl);
        const auto& all = homeModel->courses ? homeModel->courses->normal_all : nullptr;
        // Finds the tapped course in the full one-to-one list by its number, so that the purchase
        // screen can open on it. If the third entry matches, index is 2; without a match it stays
        // 0, the first entry.
        long index = 0;
        if (all)
            for (size_t i = 0; i < all->list.size(); ++i)
                if (all->list[i] && all->list[i]->number == course->number) {
                    index = static_cast<long>(i);
                    break;
                }
        if (auto nav = navigationController())
            if (auto buy = kBuyOne2OneLessonViewController.make(all, index)) nav->pushViewController(buy, true);
        return;
    }
    // An anonymous user is sent through logAction with a block that posts the page's refresh
    // notification. The course is not opened afterwards; it takes another tap.
    if (course->isDemoCourse() && UserDefaultTool::shareInstance()->isAnonymous()) {
        logAction(
            [] { NSNotificationCenter::defaultCenter()->postNotificationName(kAppTeacherDetailRefreshNotification, nullptr); });
        return;
    }
    // A dialog takes the place of direct opening, and the address followed after confirming is the
    // dialog's confirm_url, not the course's detailUrl.
    if (course->dialog.is_object()) return showDialog(course->dialog);
    route(course->detailUrl);
}

// Missing texts become empty strings, so the alert is shown even when the dialog object is only
// partly filled.
void TeacherDetailHomeViewController::showDialog(const Json& dialog) {
    auto alert = make<UIAlertView>(text(dialog, "title").value_or(""), text(dialog, "message").value_or(""), nullptr,
                                   std::optional<std::string>("取消"),
                                   std::vector<std::string>{text(dialog, "confirm_text").value_or("")});
    auto me = self<TeacherDetailHomeViewController>();
    auto url = text(dialog, "confirm_url");
    // The block holds the controller strongly, so it is still there to route from when the user
    // answers. Cancelling, or confirming without an address, just closes the alert.
    UIAlertView_Block::showAlertViewWithCompleteBlock(alert, [me, url, alert](long index) {
        if (index == alert->cancelButtonIndex || isEmpty(url)) return;
        VXSURLScheme::sendTotarget_handleWithUrl(me, *url);
    });
}

// Does nothing outside a navigation controller. The address is passed on as it comes, even when
// nil, so callers that need one test it first.
void TeacherDetailHomeViewController::gotoWebVC(const std::optional<std::string>& url) {
    auto nav = navigationController();
    if (!nav) return;
    auto page = make<BaseWebViewController>();
    page->setUrl(url);
    nav->pushViewController(page, true);
}

std::string TeacherDetailHomeViewController::refundProcessURL() {
    return Singletons::shared<AppConfig>()->mobileUrl().value_or("") + "/teacher/refundProcess";
}

void TeacherDetailHomeViewController::gotoTuikuan() { gotoWebVC(refundProcessURL()); }

void TeacherDetailHomeViewController::gotoBrowserQR() {
    // The QR card belongs to the teacher pages: made through its key from the teacher's share and
    // profile, hosted in a white pop-up that a tap outside closes.
    if (!homeModel) return;
    using Text = std::optional<std::string>;
    // Name and avatar stay nil without a profile, and the card is still made from the share data.
    Text name, avatar;
    if (homeModel->profile) {
        name = homeModel->profile->name;
        avatar = homeModel->profile->avatar;
    }
    auto card = kTeacherQRViewController.make(homeModel->share, name, avatar);
    if (!card) return;
    card->view()->setFrame({0, 0, kQRCardWidth, kQRCardHeight});
    auto alert = make<CustomAlertView>("", card->view());
    alert->contentController = card;
    alert->dismissedByTapOutside = [] {};
    // The card closes the pop-up itself once the code is saved.
    if (auto hosted = std::dynamic_pointer_cast<AlertContentController>(card)) hosted->setAlert(alert);
    alert->showWithAnimationType(CustomAlertView::kAnimationPop);
}

// Handles the info tap of the tag cell, which shows the medal explanation. Other event names end
// here, as they are not passed on to a base class.
void TeacherDetailHomeViewController::routerEventWithName(const std::string& eventName, const VXRouterUserInfo&) {
    if (eventName != kTeacherDetailTagCellInfoPressed || !homeModel || !homeModel->profile) return;
    auto pop = make<TeacherIdentificationPopView>(homeModel->profile->medal);
    pop->show();
}

// Called by comment cells through their delegate. Without a user or an address for that user, the
// tap is ignored and no blank page opens.
void TeacherDetailHomeViewController::turnToStudentHomeViewWith(const Ref<UIView>&, const Ref<CommentModel>& model) {
    if (model && model->user && !isEmpty(model->user->url)) gotoWebVC(model->user->url);
}
