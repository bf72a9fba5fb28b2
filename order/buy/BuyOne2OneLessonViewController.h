#pragma once
// The form on which a student buys hours of a teacher's one-to-one course ("购买课时"): the
// course, the lesson way and a package or a custom number of hours, with the price per hour,
// the package total, the discount and the total. "下一步" checks the choices, asks an anonymous
// user to log in, then opens the teacher's product web page with the choices as query fields.
// The form reads its courses and packages through a few hooks, so that a twin can read them
// from another record.

#include <optional>
#include <string>
#include <vector>

#include "app/Base/Model/ComboesModel.h"
#include "order/buy/CustomStepView.h"
#include "platform/foundation/coding/Json.h"
#include "platform/uikit/text/UILabel.h"
#include "platform/uikit/events/UITapGestureRecognizer.h"
#include "platform/uikit/editing/UITextField.h"
#include "teacher/Model/TeacherDetailCourseListModel.h"
#include "ui/base/screens/BaseTableViewController.h"

class DropDown;

class BuyOne2OneLessonViewController : public BaseTableViewController, public UITextFieldDelegate {
public:
    struct LessonWay {
        const char* key;
        const char* title;
        const char* prefix;
    };
    static const std::vector<LessonWay>& lessonWays();
    // The title of a lesson-way key; none for a key that is not a lesson way.
    static const LessonWay* lessonWay(const std::string& key);

    struct Money {
        double packageTotal = 0, discount = 0, total = 0;
    };
    // The package total, the discount (the package's tenths read in single precision) and the
    // total (read in double precision) of a price per hour, a number of hours and a discount.
    static Money money(double price, long hours, const std::optional<std::string>& discount);
    // The custom-hours entry the form makes itself.
    static Ref<ComboesModel> customHoursEntry();

    BuyOne2OneLessonViewController() : BaseTableViewController(UITableViewStyleGrouped) {}
    ~BuyOne2OneLessonViewController() override;

    Ref<TeacherDetailCourseListModel> courseListModel;
    unsigned long selectedCourseIndex = 0;

    // The chosen course's position among the courses; none while none is chosen.
    std::optional<size_t> courseIndex() const { return courseIndex_; }
    Ref<TeacherDetailCourseModel> course() const;
    std::optional<std::string> method;
    Ref<ComboesModel> comboes;

    Ref<UITextField> courseTextField, comboesTextField;
    Ref<UIView> teacherMethodView, packageLabel, customHoursView, packageView, bottomView;
    Ref<UILabel> className, classPrice, packageMoneyLabel, discountLabel, allMoneyLabel;
    Ref<CustomStepView> stepView;
    Ref<UIButton> nextButton;
    Ref<DropDown> dropDown;
    std::vector<Ref<UIButton>> methodButtons;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void goToCreateOrderVC();
    std::string getOrderWebUrl() const;
    // The drop-downs' results: a course or a package entry by its row.
    void selectCourseAt(long row);
    void selectComboesAt(long row);
    void selectCourseEvent();
    void selectComboesEvent();
    void teachTypeSelected(const Ref<UIButton>& sender);
    void upDateCustomHourse(unsigned long hours);
    void upDatePageageLabel();
    void upDatePageageMoneyLabel();
    void upDateDiscountLabel();
    void upDateAllMoneyLabel();
    // The entries the package drop-down shows: a fresh custom-hours entry, then the packages.
    const std::vector<Ref<ComboesModel>>& comboesEntries() const { return entries_; }

    bool textFieldShouldBeginEditing(const Ref<UITextField>& textField) override;

    long numberOfSectionsInTableView(const Ref<UITableView>& tableView) override;
    long tableView_numberOfRowsInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UITableViewCell> tableView_cellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                         const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                             const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableView_heightForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    std::optional<CGFloat> tableView_heightForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForHeaderInSection(const Ref<UITableView>& tableView, long section) override;
    Ref<UIView> tableView_viewForFooterInSection(const Ref<UITableView>& tableView, long section) override;
    void tableView_didSelectRowAtIndexPath(const Ref<UITableView>& tableView, const NSIndexPath& indexPath) override;

    bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>& recognizer) override;

protected:
    // What the form reads of its record; the twin on the buy-lessons page reads another one.
    virtual size_t courseCount() const;
    virtual std::string courseTitle(size_t index) const;     // field and drop-down
    virtual std::string courseLineName(size_t index) const;  // the package line
    virtual Json coursePrices(size_t index) const;
    virtual std::string courseNumber(size_t index) const;  // the query's course_id
    virtual std::vector<Ref<ComboesModel>> packages() const;
    virtual std::optional<std::string> productUrl() const;
    virtual unsigned long startCourseIndex() const { return selectedCourseIndex; }
    virtual Ref<UIColor> totalAmountColor() const;
    // Where the form's views live: the page's view here.
    virtual Ref<UIView> formView();

    // Places the table and the bottom bar: the bar over the table's foot here.
    virtual void layoutForm();
    void buildForm();
    void setUpBottomView(const Ref<UIView>& parent, CGRect frame);
    void initStartSelect();
    void keyboardWillShow(const NSNotification& note);
    void keyboardWillHide(const NSNotification& note);
    void endEditingTapped();

private:
    void makeMethodButtons();
    void showComboesText();
    double chosenPrice() const;
    bool customChosen() const;
    CGFloat formWidth() const;

    std::optional<size_t> courseIndex_;
    std::vector<Ref<ComboesModel>> entries_;
    Ref<UITapGestureRecognizer> endEditingTap_;
    CGFloat barY_ = 0;
};
