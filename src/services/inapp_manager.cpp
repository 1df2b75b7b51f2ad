/*
 * Runs purchases against a test store, or refuses them when that store is off. Purchase builds a
 * Request and hands it to the presenter; the player's answer comes back through the request's
 * callback, and a confirmed one goes through complete to the listener, which credits the product.
 * The test-store switch decides prices, start-up result and purchase path alike, so it has to be
 * set before Initialize for the listener to hear that the store is ready.
 */
#include "services/inapp_manager.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/core/log.h"
#include "profile/constant_data.h"
#include "profile/game_manager.h"

namespace {

// What the test store asks per product, in the order of INAPP_PIDS. Shown with "(test)"
// so no one takes them for a real charge.
constexpr std::array<const char*, 9> TEST_PRICES = {"$0.99", "$1.99", "$3.99", "$9.99", "$14.99",
                                                    "$29.99", "$1.99", "$4.99", "$9.99"};

// The position found here also indexes TEST_PRICES, so both arrays must keep the same order and
// length; -1 means the id is not sold.
int productIndex(const std::string& productId) {
  const auto& pids = ConstantData::INAPP_PIDS;
  const auto found = std::find_if(pids.begin(), pids.end(), [&](const char* id) { return productId == id; });
  return found == pids.end() ? -1 : static_cast<int>(found - pids.begin());
}

// Fallback whose inherited OnPurchaseSuccess credits the product, so purchases count even when no
// listener was given.
InappListener& gameListener() {
  static InappListener listener;
  return listener;
}

}  // namespace

void InappListener::OnPurchaseSuccess(const std::string& product) { GameManager::Instance().rewardInappPurchase(product); }

InappManager& InappManager::Instance() {
  static InappManager manager;
  return manager;
}

// A null listener is allowed: listener() then supplies the game's own. The listener is not owned
// and must outlive its use here.
void InappManager::Initialize(const std::array<const char*, 9>& /*pids*/, InappListener* listener) {
  _listener = listener;
  if (_testStore) this->listener().OnInitialized();
  else this->listener().OnInitializeFailed("no store on this computer");
}

InappListener& InappManager::listener() { return _listener != nullptr ? *_listener : gameListener(); }

std::string InappManager::GetPrice(const std::string& productId) const {
  // Checked before the id, so with no store even an unknown product shows the dash rather than "".
  if (!_testStore) return NO_PRICE;
  const int index = productIndex(productId);
  if (index < 0) return "";
  // The third id in INAPP_PIDS, index 2, reads "$3.99 (test)".
  return std::string(TEST_PRICES[static_cast<std::size_t>(index)]) + " (test)";
}

void InappManager::Purchase(const std::string& productId) {
  Request request;
  request.productId = productId;
  if (!_testStore) {
    request.kind = Request::Kind::STORE_UNAVAILABLE;
    // The listener hears of the failure first, then the player is shown the notice; this request
    // carries no answer callback.
    listener().OnPurchaseFailed(productId, "no store on this computer");
    if (_presenter) _presenter(request);
    else Log::info("store: not available on this computer, nothing was bought");
    return;
  }
  request.kind = Request::Kind::CONFIRM_TEST_PURCHASE;
  request.price = GetPrice(productId);
  // One answer per request: a second tap on the confirmation must not credit twice.
  auto answered = std::make_shared<bool>(false);
  // Copies of this callback share one flag through the shared_ptr; a plain captured bool would be
  // copied with each and could let a second answer through. The first answer settles the request,
  // so a yes after a no does nothing.
  request.answer = [this, productId, answered](bool confirmed) {
    if (*answered) return;
    *answered = true;
    if (confirmed) complete(productId);
    else listener().OnPurchaseFailed(productId, "cancelled");
  };
  if (_presenter) _presenter(request);
  else Log::info("store: a test purchase needs a confirmation, and nothing can ask for it");
}

void InappManager::complete(const std::string& productId) {
  ++_completed;
  listener().OnPurchaseSuccess(productId);
}

void InappManager::reset() {
  _testStore = false;
  _listener = nullptr;
  _completed = 0;
}
