#pragma once
// The one cell with which the forum lists threads outside the thread page: a text-only row, a
// row with one photo on the right, or a row with a strip of four photos; and the header and
// prompt rows of the personal forum page; and the vote row, whose strip shows the vote's options
// with their captions (and counts once the reader voted). The reuse identifier picks the layout once. The cell
// sends nothing and keeps no model: the lists fill it and wire its two tap targets.

#include <cstdint>
#include <string>
#include <vector>

#include "forum/thread/details/ShowImageView.h"
#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/scrolling/UITableViewCell.h"
#include "ui/widgets/AsynImageView.h"

class BBSCommunityThreadModel;
class BBSGroupTopicsModel;

inline constexpr const char* kBBSCommunityStyle = "ComplexTypeShowCommunityStyle";
inline constexpr const char* kBBSPromptViewStyle = "ComplexTypePromptViewStyle";
inline constexpr const char* kBBSMultiImageStyle = "multiImageStyle";
inline constexpr const char* kBBSGroupImageExist = "groupImageExist";
inline constexpr const char* kBBSGroupInfoStyle = "ComplexTypeShowGroupInfoStyle";
inline constexpr const char* kBBSVoteThread = "voteThread";

class BBSGroupContentTableviewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;
    enum class Layout { textOnly, singlePhoto, strip, vote, community, prompt };

    Ref<UILabel> threadTitleLabel, contenLabel, authorNameLabel, publishTimeLabel;
    Ref<UIImageView> supportImageview, commentImageview;
    Ref<UILabel> supportNumberLabel, commentNumberLabel;
    Ref<UIView> groupImage;
    Ref<AsynImageView> customCellImageView;
    Ref<UILabel> imageNumberLabel;
    Ref<ShowImageView> multiImageview;
    Ref<UIView> groupBottom;
    Ref<UILabel> manageLabel;
    Ref<UIButton> tapButton, showGroupButton;
    Ref<UILabel> topicNameLabel, topicNumberLabel;
    Ref<UIImageView> promptImageview;
    Ref<UILabel> promptLabel;

    Layout layout() const { return layout_; }
    // The lists narrow these to 0 to hide the moderator's control.
    double manageWidth = 40, tapButtonWidth = 45;

    void didInit() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

    // A thread's pictures by the row's layout: the first four in the strip with the total count,
    // or the first as a 70-point thumbnail; the count badge from two photos on. A vote row's strip
    // shows its first four options.
    void fillPhotos(const Ref<BBSGroupTopicsModel>& thread);
    // The layout a thread's row takes: a vote row, a strip from four photos, one photo from one,
    // else text only (also for no thread).
    static std::string identifierForThread(const Ref<BBSGroupTopicsModel>& thread);
    // "  ", the manage icon, then the text; the plain text when the icon is missing.
    static Ref<NSAttributedString> setAttributingStringWithString(const std::string& text);
    // The counts of the thread lists: "0" at 0 or below, the number to 99, "99+" from 100.
    static std::string countText(int64_t count);
    // The row height by cell type: 5 hot list, 6 a group's "看帖" tab (sections 0 and 1 are 35),
    // 7 its "精华" tab; any other type is 0. The thread rule reads only the photo count.
    static double cellHeightOfTableView(const Ref<UITableView>& table, const NSIndexPath& path,
                                        const std::vector<Ref<BBSGroupTopicsModel>>& dataArray, uint64_t cellType);
    // Type 4, the member's own page: row 0 of sections 0 and 1 is 40, a row of an empty section
    // 120, a thread of the first (section 0) or second list (section 1) at row − 1 by the thread
    // rule; any other section, or type, is 0.
    static double cellHeightOfTableView(const Ref<UITableView>& table, const NSIndexPath& path,
                                        const std::vector<Ref<BBSCommunityThreadModel>>& dataArray,
                                        const std::vector<Ref<BBSCommunityThreadModel>>& secondDataArray, uint64_t cellType);
    static double mainContentCellHeight(const NSIndexPath& path, const std::vector<Ref<BBSGroupTopicsModel>>& topics);
    static double communityTopicCellHeight(const Ref<BBSCommunityThreadModel>& thread);
    static double threadRowHeight(size_t photoCount);
    // A vote thread's row is as high as a strip row.
    static double threadRowHeight(const BBSGroupTopicsModel& thread);

private:
    void bbs_addCustomCellWithGroupIdentifier(const std::string& identifier);
    void addCommunityCustomView();
    void addPromptNoTopicView();
    void clearContent();
    void layoutThreadRow();
    Layout layout_ = Layout::textOnly;
};
