#pragma once
// Segments of titles or images sharing the width; a tap selects one and sends
// UIControlEventValueChanged (momentary: selects nothing lasting). Drawn in the tint colour: an
// outline with a line between segments, the selected one filled and its title in white, unless
// the title attributes of the normal or selected state say otherwise.

#include <string>
#include <map>
#include <variant>
#include <vector>

#include "platform/uikit/controls/UIControl.h"
#include "platform/uikit/images/UIImage.h"
#include "platform/uikit/text/NSText.h"

class UISegmentedControl : public UIControl {
public:
    static constexpr long UISegmentedControlNoSegment = -1;
    UISegmentedControl() = default;
    // initWithItems: texts or images.
    explicit UISegmentedControl(std::vector<std::variant<std::string, Ref<UIImage>>> items);

    long numberOfSegments() const { return static_cast<long>(segments_.size()); }
    long selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(long index);
    bool momentary = false;
    std::string titleForSegmentAtIndex(long index) const;
    Ref<UIImage> imageForSegmentAtIndex(long index) const;
    void setTitle(const std::string& title, long index);
    void insertSegmentWithTitle(const std::string& title, long index, bool animated = false);
    void removeSegmentAtIndex(long index, bool animated = false);
    void removeAllSegments();
    void setEnabled(bool enabled, long index);
    bool isEnabledForSegmentAtIndex(long index) const;
    void setTitleTextAttributes(const TextAttributes& attributes, UIControlState state) { titleAttributes[state] = attributes; }
    std::map<UIControlState, TextAttributes> titleAttributes;

    void endTrackingWithTouch(const Ref<UITouch>& touch, const Ref<UIEvent>& event) override;
    using UIControl::setEnabled;

private:
    struct Segment {
        std::string title;
        Ref<UIImage> image;
        bool enabled = true;
    };
    std::vector<Segment> segments_;
    long selected_ = UISegmentedControlNoSegment;
};
