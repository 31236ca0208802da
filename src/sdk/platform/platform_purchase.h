#pragma once
// What the game platform reports about store purchases: the record of a finished purchase and the
// store's own details of a product, with its price in the player's currency.

#include <string>

namespace Varnholt {

/// A finished store purchase. The order id is unique to one payment; the game server credits an order
/// once, however often it is reported.
struct PlatformPurchase {
    std::string orderId;
    std::string productId;
    /// The price as the store charged it, a plain number ("4.99"), and its currency code ("USD").
    std::string price;
    std::string currency;
};

/// One product as the store lists it.
struct PlatformPurchaseItem {
    std::string productId;
    /// The price as a plain number and its currency code.
    std::string price;
    std::string currency;
    /// The price ready to show, with the currency's sign ("$4.99").
    std::string priceWithCurrency;
    std::string title;
    std::string description;
};

}  // namespace Varnholt
