/*
 * Turns the bundle's emoji list into a paged grid and into two text lookups. Initialisation loads
 * the usable entries into parallel lists, where one index stands for the same emoji. The page
 * builder stores that index as the cell's tag, and a tap uses it to hand picture and code to the
 * delegate. The builder needs the view's final size, while the lookups need no view.
 */
#include "chat/input/emoji/VXFacialView.h"

#include <cmath>

#include "platform/foundation/storage/NSBundle.h"
#include "platform/foundation/coding/NSPropertyListSerialization.h"
#include "platform/uikit/images/UIImageView.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {

Json emojiList() {
    auto path = NSBundle::mainBundle()->pathForResource("emj", "plist");
    if (!path) return Json::array();
    auto list = NSPropertyListSerialization::propertyListWithContentsOfFile(*path);
    return list && list->is_array() ? *list : Json::array();
}

std::string entryText(const Json& entry, const char* key) {
    if (!entry.is_object()) return {};
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// There is no early exit, so with two matching entries the later one wins; an empty value counts
// as nothing found.
std::optional<std::string> lookUp(const std::string& emoji, const char* key) {
    std::optional<std::string> found;
    for (const auto& entry : emojiList()) {
        const std::string code = entryText(entry, "DisplayCode");
        // An empty code would be found in every text, hence the first test.
        if (!code.empty() && emoji.find(code) != std::string::npos) found = entryText(entry, key);
    }
    if (found && found->empty()) return std::nullopt;
    return found;
}

}  // namespace

std::optional<std::string> VXFacialView::imageNamedWithEmoji(const std::string& emoji) { return lookUp(emoji, "GifName"); }
std::optional<std::string> VXFacialView::imageUrlWithEmoji(const std::string& emoji) { return lookUp(emoji, "PngUrl"); }

void VXFacialView::didInit() {
    UIScrollView::didInit();
    pagingEnabled = true;
    showsHorizontalScrollIndicator = false;
    // An entry without a picture or a name cannot stand in the panel's lists: it is left out.
    for (const auto& entry : emojiList()) {
        const std::string gif = entryText(entry, "GifName"), code = entryText(entry, "DisplayCode");
        auto picture = gif.empty() ? nullptr : UIImage::imageNamed(gif);
        if (!picture || code.empty()) continue;
        // The three lists must grow together, because the cells and the tap handler index them
        // with the same number.
        faces.push_back(picture);
        emojiTexts.push_back(code);
        emojiTitles.push_back(code);
    }
}

void VXFacialView::loadFacialView(long, CGSize) {
    const CGFloat w = bounds().size.width, h = bounds().size.height;
    const long n = static_cast<long>(faces.size());
    // Rounds up: 17 emoji give (17 + 7) / 8 = 3 pages, and an empty list gives none.
    const long pages = (n + kPerPage - 1) / kPerPage;
    setContentSize({pages * w, h});
    auto me = self<VXFacialView>();
    for (long i = 0; i < n; ++i) {
        // Emoji 13 lands on page 1, row 1, column 1; in a view 320 wide its cell starts at x = 80
        // + 320 = 400. Taking the column from i directly works because a page holds whole rows of
        // four.
        const long page = i / kPerPage, row = (i % kPerPage) / 4, column = i % 4;
        auto cell = make<UIView>(CGRect{column * w / 4 + page * w, row * h / 2, w / 4, h / 2});
        cell->setBackgroundColor(UIColor::clearColor());
        cell->tag = i;
        cell->addGestureRecognizer(make<UITapGestureRecognizer>(me, &VXFacialView::selected));
        auto picture = make<UIImageView>(CGRect{(w / 4 - kPictureSize) / 2, 0, kPictureSize, kPictureSize});
        picture->setImage(faces[static_cast<size_t>(i)]);
        cell->addSubview(picture);
        auto title = make<UILabel>(CGRect{0, kPictureSize, w / 4, h / 2 - kPictureSize});
        title->textAlignment = NSTextAlignmentCenter;
        title->setFont(UIFont::systemFontOfSize(14));
        title->setText(emojiTitles[static_cast<size_t>(i)]);
        cell->addSubview(title);
        addSubview(cell);
    }
}

void VXFacialView::selected(const Ref<UITapGestureRecognizer>& tap) {
    auto cell = tap ? tap->view() : nullptr;
    // The tag is the only link back to the lists, so it is checked before it becomes an index.
    if (!cell || cell->tag < 0 || cell->tag >= static_cast<long>(faces.size())) return;
    const auto i = static_cast<size_t>(cell->tag);
    if (auto d = facialDelegate.lock()) d->selectThenSendImage_emoji(faces[i], emojiTexts[i]);
}
