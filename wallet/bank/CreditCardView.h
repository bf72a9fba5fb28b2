#pragma once
// The credit-card banks of the quick-pay bank choice: the debit list's rows without its notice,
// a tapped row going to the credit delegate.

#include "wallet/bank/BankCardView.h"

class creditCardDelegate {
public:
    virtual ~creditCardDelegate() = default;
    virtual void selectCreditCard(const Ref<bankCardInfoModel>& model) { (void)model; }
};

class CreditCardView : public BankCardView {
public:
    using BankCardView::BankCardView;

    std::vector<Ref<bankCardInfoModel>> creditCardData;
    Weak<creditCardDelegate> CreditCardDelegate;

protected:
    std::vector<Ref<bankCardInfoModel>>& rows() override { return creditCardData; }
    bool showsNotice() const override { return false; }
    void picked(const Ref<bankCardInfoModel>& model) override {
        if (auto delegate = CreditCardDelegate.lock()) delegate->selectCreditCard(model);
    }
};
