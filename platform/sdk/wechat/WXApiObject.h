#pragma once
// WeChat's request and response objects: the pay request handed to the WeChat app and the
// response it returns with.

#include <cstdint>
#include <string>

#include "platform/foundation/NSObject.h"

enum WXErrCode : int {
    WXSuccess = 0,
    WXErrCodeCommon = -1,
    WXErrCodeUserCancel = -2,
    WXErrCodeSentFail = -3,
    WXErrCodeAuthDeny = -4,
    WXErrCodeUnsupport = -5,
};

class BaseReq : public NSObject {
public:
    int type = 0;
    std::string openID;
};

class PayReq : public BaseReq {
public:
    std::string partnerId;
    std::string prepayId;
    std::string package;
    std::string nonceStr;
    uint32_t timeStamp = 0;
    std::string sign;
};

class BaseResp : public NSObject {
public:
    int errCode = WXSuccess;
    std::string errStr;
    int type = 0;
};

class PayResp : public BaseResp {
public:
    std::string returnKey;
};
