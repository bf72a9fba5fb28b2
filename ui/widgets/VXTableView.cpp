#include "ui/widgets/VXTableView.h"

#include "ui/widgets/VXCollectionViewFlowLayout.h"

void VXTableView::setContentSize(CGSize size) { UITableView::setContentSize(raisedToMinHeight(size, minHeight)); }
