/*
 * Applies the minimum on reading as well as writing, so a changed minHeight shows at the next
 * read.
 */
#include "ui/widgets/scrolling/VXTableView.h"

#include "ui/widgets/scrolling/VXCollectionViewFlowLayout.h"

CGSize VXTableView::contentSize() const { return raisedToMinHeight(UITableView::contentSize(), minHeight); }
void VXTableView::setContentSize(CGSize size) { UITableView::setContentSize(raisedToMinHeight(size, minHeight)); }
