#pragma once
// How every evaluation card reports its taps to its screen. Every operation is optional: the
// defaults do nothing, so a screen answers only the taps it acts on.

#include "app/Base/Model/CommentModel.h"
#include "platform/uikit/views/UIView.h"

class CommentTableViewCellDelegate {
public:
    virtual ~CommentTableViewCellDelegate() = default;
    // The avatar of `card` was tapped.
    virtual void turnToStudentHomeViewWith(const Ref<UIView>& card, const Ref<CommentModel>& model) { (void)card, (void)model; }
    // A thumbnail of `card` was tapped: a copy of the evaluation's photo list and its index.
    virtual void fixPhoto(const Ref<UIView>& card, const Json& photos, long index) { (void)card, (void)photos, (void)index; }
    // The see-more strip of a list row was tapped.
    virtual void openWriteCommmentWithModel(const Ref<CommentModel>& model) { (void)model; }
    // The more button of a card of the student's own evaluations was tapped.
    virtual void openWriteCommmentWithModel(const Ref<CommentModel>& model, const Ref<UIView>& card) { (void)model, (void)card; }
};
