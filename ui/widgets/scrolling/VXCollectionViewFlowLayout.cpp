/*
 * Takes the flow layout's computed content size and raises the height alone, leaving the width as
 * it was.
 */
#include "ui/widgets/scrolling/VXCollectionViewFlowLayout.h"

CGSize raisedToMinHeight(CGSize size, double minHeight) {
    if (minHeight > 0 && size.height < minHeight) size.height = minHeight;
    return size;
}

CGSize VXCollectionViewFlowLayout::collectionViewContentSize() {
    return raisedToMinHeight(UICollectionViewFlowLayout::collectionViewContentSize(), minHeight);
}
