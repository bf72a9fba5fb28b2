/*
 * Both the read and the store of the content size pass through the same raise to minHeight.
 */
#include "ui/widgets/VXTableView.h"

#include "ui/widgets/VXCollectionViewFlowLayout.h"

CGSize VXTableView::contentSize() const { return raisedToMinHeight(UITableView::contentSize(), minHeight); }
void VXTableView::setContentSize(CGSize size) { UITableView::setContentSize(raisedToMinHeight(size, minHeight)); }
