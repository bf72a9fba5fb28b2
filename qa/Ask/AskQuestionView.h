#pragma once
// The whole form of the ask-a-question screen: photo button and thumbnail, the question text
// (70 characters), the subject row opening the two-level subject picker, the reward chips
// capped by the credit balance and the submit button. It remembers the last picked subject
// (and the picker rows leading to it) in the user defaults, and hands photo and submit
// requests to its delegate, the screen.

#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/controls/UIButton.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/editing/UITextView.h"
#include "qa/Ask/SubjectRankLists.h"

class AskQuestionViewController;
class UIPlaceHolderTextView;

// The submission the form hands over: the photo when there is one, the text, the reward.
struct AskQuestionSubmission {
    Ref<UIImage> photo;
    std::string description;
    unsigned long score = 0;
};

class AskQuestionDelegate {
public:
    virtual ~AskQuestionDelegate() = default;
    virtual void takePhotos() = 0;
    virtual void editPhoto() = 0;
    virtual void submitQuestion(const std::optional<AskQuestionSubmission>& dic) = 0;
};

class AskQuestionView : public UIView, public UITextViewDelegate, public FirstRankDelegate, public SecondRankDelegate {
public:
    static constexpr long kScoreChipTag = 800;
    static constexpr const char* kChildId = "ChildId";
    static constexpr const char* kSubjectTitleLabel = "SubjectTitleLabel";
    static constexpr const char* kFirstRankRow = "FirstRankRow";
    static constexpr const char* kSecondRankRow = "SecondRankRow";
    static constexpr const char* kSubjectRankInfo = "SubjectRankInfo";

    explicit AskQuestionView(CGRect frame);
    void didInit() override;

    Weak<AskQuestionDelegate> askQuestionDelegate;
    Weak<AskQuestionViewController> askVC;

    // --- the form's values
    const Ref<UIImage>& photo() const { return photo_; }
    void setPhoto(const Ref<UIImage>& image);
    Ref<UIImage> thumb;
    std::optional<std::string> childId;
    std::vector<Ref<AllSubjectModel>> subjectsListArray;
    bool canSelected = false;
    long currentScore() const { return currentScore_; }
    void setCurrentScore(long score);
    unsigned long selectedScore() const { return selectedScore_; }
    void setSelectedScore(unsigned long score);
    static unsigned long getMaxAvailableScore(long balance);
    void reloadView();
    void reloadTheView();

    // --- picker state
    long hiddenTheSubjectViewTimes = 0;
    long indexRow = 0;
    CGFloat firstRankTableViewHeight = 300, secontRankTableViewHeight = 300;
    Ref<FirstRankTableViewDataSource> firstRankDataSource;
    Ref<FirstRankTableViewDelegate> firstRankDelegate;
    Ref<SecondRankTableViewDataSource> secondRankDataSource;
    Ref<SecondRankTableViewDelegate> secondRankDelegate;

    // --- views
    Ref<UIView> addQuestionBgView, selectSubjectBgView, scoreBgView, subjectsView, theLineView;
    Ref<UITableView> firstRankTableView, secondRankeTableView;
    Ref<UIButton> photoQuesionBtn, subjectButton, submitBtn;
    Ref<UIPlaceHolderTextView> addDescriptionTextView;
    Ref<UILabel> selectSubjectLabel, scoreLabel;
    std::vector<Ref<UIButton>> scoreButtons;

    // The open height of a list of `rows` rows.
    static CGFloat listHeightForRows(size_t rows);

    // --- actions
    void takePhotoBtnClicked();
    void selectSubjectBtnClicked();
    void hideSubjectsView();
    void scoreCellSelected(const Ref<UIButton>& chip);
    void submitBtnClicked();

    void selectedTheRow_andModel_andRow(const Ref<FirstRankTableViewDelegate>& sender, const Ref<AllSubjectModel>& model,
                                        long row) override;
    void selectedSecondRank_andModel_andRow(const Ref<SecondRankTableViewDelegate>& sender, const Ref<ChildsModel>& model,
                                            long row) override;
    bool textView_shouldChangeTextInRange_replacementText(const Ref<UITextView>& textView, NSRange range,
                                                          const std::string& text) override;
    void textViewDidChange(const Ref<UITextView>& textView) override;
    void touchesBegan(const UITouchSet& touches, const Ref<UIEvent>& event) override;

private:
    void setUpView();
    void updateSubmitButton();
    void restoreRememberedFirstRow();
    // The remembered rows of the last pick, clamped to the tree on show.
    std::pair<size_t, size_t> rememberedRows() const;
    Ref<UIImage> photo_;
    long currentScore_ = 0;
    unsigned long selectedScore_ = 0;
};
