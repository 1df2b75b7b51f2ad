#include "ui/menus/store_price.h"

#include <string>

#include "platform/ui/text.h"
#include "profile/constant_data.h"
#include "services/inapp_manager.h"

namespace {
/// "Buy": the label of a product whose price the store has not reported.
constexpr const char* INAPP_PRICE_ID = "136";
}  // namespace

void StorePrice::show(Text& label, int productIndex) {
  const auto& pids = ConstantData::INAPP_PIDS;
  const bool known = productIndex >= 0 && productIndex < static_cast<int>(pids.size());
  const std::string price = known ? InappManager::Instance().GetPrice(pids[static_cast<std::size_t>(productIndex)]) : "";
  if (price.empty()) label.localizationId = INAPP_PRICE_ID;
  else label.setText(price);
}
