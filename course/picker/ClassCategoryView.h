#pragma once
// The subject tree of the subject picker in three levels: first level as buttons in a bar,
// second level in the left list, third level in the right list. A choice goes up the responder
// chain as the router event "ClassCategoryCellPressed" with the chosen subject as its object.

#include <cstdint>
#include <vector>

#include "app/Base/Model/SubjectModel.h"
#include "platform/uikit/scrolling/UICollectionView.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "platform/uikit/views/UIView.h"

class UIButton;
class UILabel;
class UIScrollView;

inline constexpr const char* kClassCategoryCellPressed = "ClassCategoryCellPressed";

class ClassCategoryView : public UIView,
                          public UITableViewDataSource,
                          public UITableViewDelegate,
                          public UICollectionViewDataSource,
                          public UICollectionViewDelegate {
public:
    static constexpr long kBarButtonTag = 11111;
    static constexpr double kBarHeight = 40;

    // Where a subject sits in the tree: first-, second- and third-level indexes (-1 none).
    struct Position {
        long first = 0;
        long second = -1;
        int third = -1;
        bool operator==(const Position&) const = default;
    };
    // The first match on the first level, then the second, then the third; none when absent.
    static std::optional<Position> locate(const std::vector<Ref<SubjectModel>>& tree, int64_t subject_id);
    // Items per row of the first-level grid: 4 on scale-3 screens and on scale-2 screens 667
    // points high, else 3.
    static long gridItemsPerRow(double screenScale, double screenHeight);

    using UIView::UIView;
    void didInit() override;
    void layoutSubviews() override;

    const std::vector<Ref<SubjectModel>>& categorysArr() const { return categorysArr_; }
    void setCategorysArr(const std::vector<Ref<SubjectModel>>& tree);
    int64_t subject_id() const { return subject_id_; }
    void setSubject_id(int64_t subject_id);
    bool isHideAllBtn() const { return isHideAllBtn_; }
    void setIsHideAllBtn(bool hide);
    void reloadTableView();

    long selectIndex = 0;
    long subSelectIndex = -1;
    int thirdSelectIndex = -1;

    // The subjects of the current first and second level (empty when none is chosen).
    std::vector<Ref<SubjectModel>> secondLevel() const;
    std::vector<Ref<SubjectModel>> thirdLevel() const;

    void btnPressed(const Ref<UIButton>& sender);
    void allBtnPressed(const Ref<UIButton>& sender);
    // Opens the grid of first-level subjects when the arrow is not selected, else closes it.
    void arrowBtnPressed(const Ref<UIButton>& sender);
    bool isGridOpen() const;

    const Ref<UIButton>& allButton() const { return allBtn_; }
    const Ref<UIButton>& arrowButton() const { return arrowBtn_; }
    const Ref<UIScrollView>& bar() const { return bar_; }
    const std::vector<Ref<UIButton>>& barButtons() const { return barButtons_; }
    const Ref<UITableView>& leftTable() const { return leftTable_; }
    const Ref<UITableView>& rightTable() const { return rightTable_; }
    // Made on first use of the grid.
    const Ref<UILabel>& animateLabel() const { return animateLabel_; }
    const Ref<UIView>& animateBgView() const { return animateBgView_; }
    const Ref<UICollectionView>& collectionView() const { return collectionView_; }

    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    long collectionView_numberOfItemsInSection(const Ref<UICollectionView>& view, long section) override;
    Ref<UICollectionViewCell> collectionView_cellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                    const NSIndexPath& indexPath) override;
    void collectionView_didSelectItemAtIndexPath(const Ref<UICollectionView>& view, const NSIndexPath& indexPath) override;

private:
    void choose(const Ref<SubjectModel>& subject);
    void selectBarButton(long index, bool animated);
    double sideButtonWidth() const;
    void makeGrid();
    void openGrid();
    void closeGrid();
    void turnArrow(bool selected);

    std::vector<Ref<SubjectModel>> categorysArr_;
    int64_t subject_id_ = 0;
    bool isHideAllBtn_ = false;
    Ref<UIButton> allBtn_;
    Ref<UIButton> arrowBtn_;
    Ref<UIScrollView> bar_;
    Ref<UIView> barLine_;
    std::vector<Ref<UIButton>> barButtons_;
    Ref<UITableView> leftTable_;
    Ref<UITableView> rightTable_;
    Ref<UILabel> animateLabel_;
    Ref<UIView> animateBgView_;
    Ref<UICollectionView> collectionView_;
};
