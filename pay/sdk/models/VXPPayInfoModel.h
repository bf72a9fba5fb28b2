#pragma once
// The whole pay information of an order ("order/orderInfo"'s data): the order, the bound cards
// and the two groups of pay methods. A nested record or list that fails to map stays empty.

#include <vector>

#include "pay/sdk/models/VXPOrderInfoModel.h"
#include "pay/sdk/models/VXPPayCardModel.h"
#include "pay/sdk/models/VXPPayMethodModel.h"

class VXPPayInfoModel : public VXPModel<VXPPayInfoModel> {
public:
    Ref<VXPOrderInfoModel> orderInfoModel;
    std::vector<Ref<VXPPayCardModel>> bankInfoList;
    Ref<VXPPayMethodModel> masterPayMethodModel;
    Ref<VXPPayMethodModel> otherPayMethodModel;

    static void describe(ModelSchema<VXPPayInfoModel>& s) {
        s.model("orderInfoModel", &VXPPayInfoModel::orderInfoModel, true, "order")
            .models("bankInfoList", &VXPPayInfoModel::bankInfoList, true, "bank_list")
            .model("masterPayMethodModel", &VXPPayInfoModel::masterPayMethodModel, true, "master")
            .model("otherPayMethodModel", &VXPPayInfoModel::otherPayMethodModel, true, "other");
    }
};
