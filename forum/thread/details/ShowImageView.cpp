#include "forum/thread/details/ShowImageView.h"

#include <cmath>
#include <cstdio>

#include "forum/ui/UIColor+BBS.h"
#include "platform/uikit/text/UIFont.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"

namespace {
constexpr double kSingleTileWidth = 172, kSingleTileHeight = 225, kGridTileSide = 85;
constexpr double kFloorMargin = 64;
}  // namespace

double ShowImageView::screenFactor(double margin) {
    CGSize size = UIScreen::mainScreen()->bounds().size;
    const double side = std::min(size.width, size.height);
    if (margin < 0 || margin >= 320 || margin >= side) margin = 0;
    return (side - margin) / (320 - margin);
}

std::string ShowImageView::sizedImageURL(const std::string& url, double factor, double width, double height) {
    const double scale = UIScreen::mainScreen()->scale();
    char suffix[96];
    std::snprintf(suffix, sizeof suffix, "@0e_%dw_%dh_1c_0i_1o_90Q_1x.png", static_cast<int>(factor * scale * width),
                  static_cast<int>(factor * scale * height));
    return url + suffix;
}

CGSize ShowImageView::imageNameArray(const std::vector<std::string>& images) {
    const double f = screenFactor(kFloorMargin);
    if (images.size() == 1) return {kSingleTileWidth * f, kSingleTileHeight * f};
    if (images.size() == 4) return {kSingleTileWidth * f, kSingleTileWidth * f};
    const double step = kGridTileSide * f + kTileGap;
    return {3 * step, std::ceil(static_cast<double>(images.size()) / 3) * step};
}

void ShowImageView::showImageViewWithView(const Ref<UIView>& container, const std::vector<std::string>& images) {
    imagesArray = images;
    if (imageViews.empty()) {
        for (size_t i = 0; i < images.size(); ++i) {
            auto tile = make<AsynImageView>(CGRectZero);
            tile->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
            if (container) container->addSubview(tile);
            imageViews.push_back(tile);
        }
    }
    const double f = screenFactor(kFloorMargin);
    const double side = kGridTileSide * f, step = side + kTileGap;
    const size_t columns = images.size() == 4 ? 2 : 3;
    const size_t shown = std::min({images.size(), imageViews.size(), images.size() == 1 ? size_t(1) : columns * 3});
    for (size_t i = 0; i < shown; ++i) {
        const auto& tile = imageViews[i];
        double designW = kGridTileSide, designH = kGridTileSide;
        if (images.size() == 1) {
            tile->setFrame({0, 0, kSingleTileWidth * f, kSingleTileHeight * f});
            designW = kSingleTileWidth;
            designH = kSingleTileHeight;
        } else {
            const double row = static_cast<double>(i / columns), column = static_cast<double>(i % columns);
            tile->setFrame({column * step, row * step, side, side});
        }
        tile->tag = static_cast<long>(i + 1);
        tile->accessibilityIdentifier = "floor.photo." + std::to_string(i + 1);
        tile->setContentMode(UIViewContentModeScaleAspectFill);
        tile->setClipsToBounds(true);
        tile->userInteractionEnabled = true;
        if (tile->gestureRecognizers().empty())
            tile->addGestureRecognizer(make<UITapGestureRecognizer>(self<ShowImageView>(), &ShowImageView::singleTap));
        if (!images[i].empty()) tile->setImageWithURL(NSURL::URLWithString(sizedImageURL(images[i], f, designW, designH)));
    }
}

void ShowImageView::singleTap(const Ref<UIGestureRecognizer>& recognizer) {
    auto target = delegate.lock();
    auto tile = recognizer ? recognizer->view() : nullptr;
    if (target && tile) target->showBigImageViewWithImageArray_curentTag(imagesArray, tile->tag);
}

void ShowImageView::addImageWithViewImageArray(const std::vector<std::string>& images, const std::vector<std::string>& prompts,
                                               const std::vector<int64_t>& voteNumbers, unsigned long threadType, bool isVoted,
                                               int64_t imageNumber) {
    imagesArray = images;
    rowThreadType_ = threadType;
    rowVoted_ = isVoted;
    rowImageNumber_ = imageNumber;
    if (imageViewArray.empty() && !images.empty()) {
        const double f = screenFactor(kRowMargin);
        auto overlay = [](long tag, NSTextAlignment alignment) {
            auto label = make<UILabel>(CGRectZero);
            label->tag = tag;
            label->textColor = UIColor::whiteColor();
            label->setBackgroundColor(UIColor::colorWithWhite(0, 0.5));
            label->textAlignment = alignment;
            label->setFont(UIFont::systemFontOfSize(10));
            return label;
        };
        for (size_t i = 0; i < images.size(); ++i) {
            auto tile = make<AsynImageView>(CGRectZero);
            tile->tag = 100 + static_cast<long>(i);
            tile->setBackgroundColor(UIColor_VXCommon::bbs_grey_300());
            tile->setContentMode(UIViewContentModeScaleAspectFill);
            tile->setClipsToBounds(true);
            if (!images[i].empty())
                tile->setImageWithURL(NSURL::URLWithString(sizedImageURL(images[i], f, kRowTileSide, kRowTileSide)));
            addSubview(tile);
            imageViewArray.push_back(tile);
            if (threadType == 2) {
                auto caption = overlay(200 + static_cast<long>(i), NSTextAlignmentLeft);
                const std::string prompt = i < prompts.size() ? prompts[i] : "";
                caption->setText(prompt);
                caption->setHidden(prompt.empty());
                tile->addSubview(caption);
                labelArray.push_back(caption);
                auto count = overlay(300 + static_cast<long>(i), NSTextAlignmentRight);
                count->setText(std::to_string(i < voteNumbers.size() ? voteNumbers[i] : 0));
                tile->addSubview(count);
                voteLabelArray.push_back(count);
            } else if (i + 1 == images.size()) {
                auto badge = overlay(200 + static_cast<long>(i), NSTextAlignmentCenter);
                badge->textColor = UIColor_VXCommon::bbs_grey_300();
                badge->setFont(UIFont::systemFontOfSize(9));
                badge->setText(std::to_string(imageNumber) + "图");
                tile->addSubview(badge);
                labelArray.push_back(badge);
            }
        }
    }
    rowLaidOut_ = images.size() == 4;
    setNeedsLayout();
}

void ShowImageView::resetRow() {
    for (const auto& tile : imageViewArray) tile->removeFromSuperview();
    imageViewArray.clear();
    labelArray.clear();
    voteLabelArray.clear();
    rowLaidOut_ = false;
}

// Only a full row of four is placed; a row that is not placed keeps its tiles out of sight.
void ShowImageView::layoutSubviews() {
    UIView::layoutSubviews();
    for (const auto& tile : imageViewArray) tile->setHidden(!rowLaidOut_);
    if (!rowLaidOut_) return;
    const double side = kRowTileSide * screenFactor(kRowMargin), h = bounds().size.height;
    for (size_t i = 0; i < imageViewArray.size(); ++i) {
        imageViewArray[i]->setFrame({15 + static_cast<double>(i) * (side + 5), 0, side, h});
        if (rowThreadType_ == 2) {
            const double w = rowVoted_ ? side / 2 : side;
            if (i < labelArray.size()) labelArray[i]->setFrame({0, h - 15, w, 15});
            if (i < voteLabelArray.size()) {
                voteLabelArray[i]->setHidden(!rowVoted_);
                voteLabelArray[i]->setFrame({w, h - 15, side - w, 15});
            }
        }
    }
    if (rowThreadType_ != 2 && !labelArray.empty()) {
        labelArray.back()->setHidden(rowImageNumber_ < 5);
        labelArray.back()->setFrame({side - 23, h - 14, 23, 14});
    }
}
