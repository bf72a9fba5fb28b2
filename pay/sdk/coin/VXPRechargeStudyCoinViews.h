/*
 * Both views are filled from outside through their setters and lay themselves out.
 */
#pragma once
// The recharge grid's tile (price over coins, orange when selected) and its footer (total
// line, explanation and purchase button).

#include <string>

#include "platform/uikit/text/NSParagraphStyle.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/scrolling/UICollectionViewCell.h"
#include "platform/uikit/text/UILabel.h"

class VXPRechargeStudyCoinCollectionViewCell : public UICollectionViewCell {
public:
    void didInit() override;
    void layoutSubviews() override;
    // Also recolours the text and border, once the tile has values.
    void setSelected(bool selected) override;
    void setAttributePrice_Coin(const std::string& price, const std::string& coin);

    Ref<UILabel> priceLabel;
    // The strings shown last, kept for redrawing on selection.
    std::string payMoney, coin;

private:
    void applyText();
};

class VXPRechargeStudyCoinCollectionFooterView : public UICollectionReusableView {
public:
    void didInit() override;
    void layoutSubviews() override;
    void setPayMoney_Coin(const std::string& price, const std::string& coin);
    void setExplain(const std::string& explain);
    // Static, because the grid needs the height before a footer exists. Pass the same text that
    // goes to setExplain.
    static CGFloat footerViewHeightWithDescription(const std::string& description);
    static Ref<NSParagraphStyle> paragraphStyle();

    Ref<UILabel> sumPriceLabel;
    Ref<UILabel> descriptionLabel;
    // Has no action of its own; the page attaches one when it hands out the footer.
    Ref<UIButton> purchaseBtn;
};
