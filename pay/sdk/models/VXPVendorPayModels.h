/*
 * Describes four replies as flat models, one for each way of paying outside the bound cards.
 * Dotted keys reach into a nested object of the reply, so a caller reads tn or sign directly
 * without knowing the nesting. The models hold data alone and have no logic of their own.
 */
#pragma once
// The pay service's replies that start a vendor payment ("pay/thirdPay"'s data): WeChat's pay
// request, Alipay's order string, UnionPay's transaction (two keys one letter apart:
// "query_unionpay" and "query_unionpays").

#include <cstdint>
#include <optional>
#include <string>

#include "pay/sdk/network/VXPDataModel.h"

// The pay type sits at the top of the reply, while the other fields come from its "query_weixin"
// object.
class VXPVendorPayWXModel : public VXPModel<VXPVendorPayWXModel> {
public:
    std::optional<std::string> payType, appid, noncestr, packageValue, partnerid, sign, prepayid;
    // Starts at 0, so a caller cannot tell a missing timestamp from a zero one, unlike the
    // optional texts above.
    int64_t timeStamp = 0;

    static void describe(ModelSchema<VXPVendorPayWXModel>& s) {
        s.text("payType", &VXPVendorPayWXModel::payType, true, "pay_type")
            .text("appid", &VXPVendorPayWXModel::appid, true, "query_weixin.appid")
            .text("noncestr", &VXPVendorPayWXModel::noncestr, true, "query_weixin.noncestr")
            .text("packageValue", &VXPVendorPayWXModel::packageValue, true, "query_weixin.packageValue")
            .text("partnerid", &VXPVendorPayWXModel::partnerid, true, "query_weixin.partnerid")
            .text("sign", &VXPVendorPayWXModel::sign, true, "query_weixin.sign")
            .integer("timeStamp", &VXPVendorPayWXModel::timeStamp, true, "query_weixin.timestamp")
            .text("prepayid", &VXPVendorPayWXModel::prepayid, true, "query_weixin.prepayid");
    }
};

// The order string is kept whole in query, as one text, not split into fields.
class VXPVendorPayAliModel : public VXPModel<VXPVendorPayAliModel> {
public:
    std::optional<std::string> query, payType;

    static void describe(ModelSchema<VXPVendorPayAliModel>& s) {
        s.text("query", &VXPVendorPayAliModel::query, true).text("payType", &VXPVendorPayAliModel::payType, true, "pay_type");
    }
};

class VXPVendorPayUPModel : public VXPModel<VXPVendorPayUPModel> {
public:
    std::optional<std::string> query, payType, tn, orderTime, orderNumber;

    // The query text comes from "query_unionpay" itself, while tn, order time and order number lie
    // inside "query_unionpays". Merging the two spellings would leave one of the groups unread.
    static void describe(ModelSchema<VXPVendorPayUPModel>& s) {
        s.text("query", &VXPVendorPayUPModel::query, true, "query_unionpay")
            .text("payType", &VXPVendorPayUPModel::payType, true, "pay_type")
            .text("tn", &VXPVendorPayUPModel::tn, true, "query_unionpays.tn")
            .text("orderTime", &VXPVendorPayUPModel::orderTime, true, "query_unionpays.orderTime")
            .text("orderNumber", &VXPVendorPayUPModel::orderNumber, true, "query_unionpays.orderNumber");
    }
};

// The POS order of a purchase ("pay/posPay"'s data): the terminal scans its purchase id.
class VXPVendorPayPosModel : public VXPModel<VXPVendorPayPosModel> {
public:
    // All four are texts and optional, so the purchase id may be absent and must be checked before
    // use.
    std::optional<std::string> purchaseId, orgName, courseType, teacherNumber;

    static void describe(ModelSchema<VXPVendorPayPosModel>& s) {
        s.text("purchaseId", &VXPVendorPayPosModel::purchaseId, true, "purchase_id")
            .text("orgName", &VXPVendorPayPosModel::orgName, true, "org_name")
            .text("courseType", &VXPVendorPayPosModel::courseType, true, "course_type")
            .text("teacherNumber", &VXPVendorPayPosModel::teacherNumber, true, "teacher_number");
    }
};
