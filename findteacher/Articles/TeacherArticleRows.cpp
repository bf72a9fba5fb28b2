#include "findteacher/Articles/TeacherArticleRows.h"

#include "home/View/discover/ImageNewsTableViewCell.h"
#include "home/View/discover/NewsTableViewCell.h"
#include "platform/uikit/scrolling/UITableView.h"
#include "teacher/TeacherDetailArticleRows.h"

namespace {

template <class Cell>
Ref<UITableViewCell> newsRow(const Ref<UITableView>& table, const char* identifier, const Ref<NewsModel>& article) {
    auto cell = std::dynamic_pointer_cast<Cell>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = make<Cell>(UITableViewCellStyleDefault, std::string(identifier));
    cell->type = "article";
    cell->setIsNeedLine(false);
    cell->setNewsModel(article);
    cell->setNeedsLayout();
    return cell;
}

bool threeCovers(const Ref<NewsModel>& article) { return article && article->coverCount() > 2; }

}  // namespace

void registerTeacherArticleRows() {
    TeacherDetailArticleRows::plugged = {[](const Ref<UITableView>& table, const Json& entry) {
                                             auto article = NewsModel::initWithDic(entry);
                                             return threeCovers(article)
                                                        ? newsRow<ImageNewsTableViewCell>(table, "ImageCell", article)
                                                        : newsRow<NewsTableViewCell>(table, "Cell", article);
                                         },
                                         [](const Json& entry) -> CGFloat {
                                             auto article = NewsModel::initWithDic(entry);
                                             return threeCovers(article) ? ImageNewsTableViewCell::hegihtForObject(article)
                                                                         : NewsTableViewCell::hegihtForObject(article);
                                         }};
}
