#pragma once
// The sandbox's orders with state, per user (auth token): the four order lists paged by
// next_cursor with the counts t2–t4, a purchase made by the product page ("wait_for_pay"), a
// control operation standing in for the pay service (POST /sandbox/orders/confirm with
// purchase_id and result "pay_success" or "pay_failed"), cancel (a paid order is refunded),
// appeal (closed at once with the result text), the lesson-arranging notice, the order detail
// with its lessons paged by next_cursor, booking lessons against a paid order's hours (refused
// beyond them), and lightning booking per teacher. Status, status
// text, hours and button follow the state. A user's first request gives them the sample orders.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sandbox/SandboxServer.h"

class OrderRoutes {
public:
    static constexpr const char* kConfirmPath = "/sandbox/orders/confirm";
    static constexpr const char* kCreatePath = "/order/create";
    static constexpr long kPageSize = 5;

    // `withSamples` false leaves every user without orders until one is made.
    explicit OrderRoutes(SandboxServer& server, bool withSamples = true);

    // A user's orders, newest first.
    std::vector<nlohmann::json> orders(const std::string& token) const;
    // Adds an order for the user (fields as the list carries them; status and button are set
    // from "status"); returns its purchase id.
    std::string add(const std::string& token, nlohmann::json order);
    // The refunds made by cancels, as purchase ids.
    std::vector<std::string> refunds() const;
    // Adds a lesson to a purchase's history, after the ones it has.
    void addLesson(const std::string& purchase, nlohmann::json lesson);
    // The pay service's side of a vendor payment (WeChat, Alipay, UnionPay) the vendor's service
    // reported paid: the order settles as its data says — "vendor_settle" "paid" (the default),
    // "unpaid" (the vendor's notice is lost: it stays waiting; the confirm operation may settle it
    // later) or "failed". Answers the pay status as the pay server reports it, none for no such order.
    std::optional<long> settleVendorPay(const std::string& token, const std::string& purchase);
    // A payment the pay service took itself (study coins, a card): a waiting order settles paid
    // or failed. Answers the pay status, none for no such order.
    std::optional<long> settlePay(const std::string& token, const std::string& purchase, bool paid);
    // 1 paid, 2 failed, 0 not (yet) paid; none for no such order.
    std::optional<long> payStatus(const std::string& token, const std::string& purchase) const;
    // Whether lightning booking was last turned on for the teacher; none until it was sent.
    std::optional<bool> lightning(const std::string& token, const std::string& teacher) const;

    // The marketplace's other services, told of what the orders do; every part may be left empty.
    struct Links {
        // Whose orders a token opens (the token itself when empty).
        std::function<std::string(const std::string& token)> ownerOf;
        // A lesson booked against an order, as its history holds it; answers the serial number the
        // timetable gave the lesson, which the history then keeps ("" keeps its own).
        std::function<std::string(const std::string& token, const nlohmann::json& order, const nlohmann::json& lesson)>
            lessonBooked;
        // An order the student made (its teacher is "user").
        std::function<void(const std::string& token, const nlohmann::json& order)> orderMade;
    };
    void link(Links links);
    // An order every user's sample orders end with (before any user's first request).
    void addSample(nlohmann::json order);
    // Moves a purchase's booked lesson to new times ("yyyy-MM-dd HH:mm:ss"); false for no such lesson.
    bool moveLesson(const std::string& purchase, const std::string& serial, const std::string& start, const std::string& end);

private:
    struct State;
    // The routes' handlers, in the source file.
    struct Handlers;
    std::shared_ptr<State> state_;
};
