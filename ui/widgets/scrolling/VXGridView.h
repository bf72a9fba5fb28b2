#pragma once
// A grid of lines with weighted columns and rows: inner lines always, the outer frame on
// request. A column or row with no weight of its own weighs 1.

#include <vector>

#include "platform/uikit/views/UIView.h"

class VXGridView : public UIView {
public:
    explicit VXGridView(CGRect frame = CGRectZero);

    long row = 2;
    long column = 2;
    bool frameStroke = false;
    // These three only store; the next drawing uses them.
    void setRow(long rows) { row = rows; }
    void setColumn(long columns) { column = columns; }
    void setFrameStroke(bool stroke) { frameStroke = stroke; }

    const std::vector<double>& gridHorizontalSpaces() const { return gridHorizontalSpaces_; }
    void setGridHorizontalSpaces(std::vector<double> weights);
    const std::vector<double>& gridVerticalSpaces() const { return gridVerticalSpaces_; }
    void setGridVerticalSpaces(std::vector<double> weights);
    // In points; the setter takes pixels.
    double gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(double pixels);
    const Ref<UIColor>& gridColor() const { return gridColor_; }
    void setGridColor(const Ref<UIColor>& color);

    // The width of column i, the height of row i: bounds ÷ the sum of the weights × weight i,
    // rounded down.
    long getColumnMargin(long index) const;
    double getRowMargin(long index) const;

    bool drawsContent() const override { return true; }
    void drawRect(CGRect rect) override;

private:
    std::vector<double> gridHorizontalSpaces_{0.8};
    std::vector<double> gridVerticalSpaces_{0.8};
    double gridLineWidth_;
    Ref<UIColor> gridColor_ = UIColor::blueColor();
};
