// The purchase service (diamond packs and bundles). Shop buttons ask it for a product's
// price text and start purchases by product id; a completed purchase reaches the listener,
// which credits it through GameManager::rewardInappPurchase.
//
// The desktop has no store, and it never pretends to take money. By default it reports
// itself unavailable: prices read "—" and a purchase shows a notice and changes nothing.
// The test store (`--test-store`, for tests and demos) shows test prices and completes a
// purchase only after the player confirms it, without any payment.
#pragma once

#include <array>
#include <functional>
#include <string>

class InappListener {
 public:
  virtual ~InappListener() = default;
  virtual void OnInitialized() {}
  virtual void OnInitializeFailed(const std::string& /*error*/) {}
  virtual void OnPurchaseFailed(const std::string& /*product*/, const std::string& /*error*/) {}
  /// Credits the product (GameManager::rewardInappPurchase).
  virtual void OnPurchaseSuccess(const std::string& product);
};

class InappManager {
 public:
  /// What the menus show for a purchase: the test store's question, or the notice that
  /// there is no store. `answer(true)` completes a confirmed test purchase.
  struct Request {
    enum class Kind { CONFIRM_TEST_PURCHASE, STORE_UNAVAILABLE };
    Kind kind = Kind::STORE_UNAVAILABLE;
    std::string productId;
    std::string price;
    std::function<void(bool confirmed)> answer;
  };
  using Presenter = std::function<void(const Request&)>;

  /// The price text of a store that cannot sell.
  static constexpr const char* NO_PRICE = "\u2014";

  static InappManager& Instance();

  /// Starts the service with the product ids and the listener (start-up).
  void Initialize(const std::array<const char*, 9>& pids, InappListener* listener);
  /// Asks the store to report earlier purchases again; the desktop has none to report.
  void Restore() {}
  /// Starts the purchase of `productId`; the outcome arrives at the listener.
  void Purchase(const std::string& productId);
  /// The store's price text: a test price, "—" while the store is unavailable, "" for a
  /// product the store does not sell.
  std::string GetPrice(const std::string& productId) const;
  bool isAvailable() const { return _testStore; }

  /// The test store on or off (`--test-store`).
  void setTestStore(bool on) { _testStore = on; }
  bool isTestStore() const { return _testStore; }
  /// Who asks the player (the menus install a popup); without one a test purchase is
  /// never completed and an unavailable store says so in the log.
  void setPresenter(Presenter presenter) { _presenter = std::move(presenter); }
  /// The listener in use (the game's own when none was given).
  InappListener& listener();
  /// Purchases completed in this run (tests read it).
  int completedCount() const { return _completed; }
  /// Back to the start state, keeping the presenter (tests).
  void reset();

 private:
  void complete(const std::string& productId);

  bool _testStore = false;
  InappListener* _listener = nullptr;
  Presenter _presenter;
  int _completed = 0;
};
