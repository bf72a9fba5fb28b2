#pragma once
// What a pay route sums its outcome up in: the failure (none when paid), the order it was for,
// and whether the student should now be offered to set a pay password (a card set up for
// one-step payment, no pay password yet).

#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/network/VXPDataModel.h"
#include "pay/sdk/network/VXPError.h"

class VXPPayResultModel : public VXPModel<VXPPayResultModel> {
public:
    // initWithVXPError: — none for a success.
    static Ref<VXPPayResultModel> payResultWithVXPError(const Ref<VXPError>& error);
    // initWithPayFlag: — a successful card payment; flag 1 and no pay password set needPayPwd.
    static Ref<VXPPayResultModel> payResultWithPayFlag(long payFlag);

    Ref<VXPError> error() const { return error_; }
    bool needPayPwd() const { return needPayPwd_; }
    Ref<VXPOrderInfoModel> orderInfo;

    static void describe(ModelSchema<VXPPayResultModel>&) {}

protected:
    void writeOtherProperties(Json& out) const override;
    void readOtherProperties(const Json& byName) override;

private:
    Ref<VXPError> error_;
    bool needPayPwd_ = false;
};
