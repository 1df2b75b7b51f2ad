// The price label of an in-app product: the store's own price text, "—" while the store
// cannot sell, and the word "Buy" in the player's language when the store gives no text.
#pragma once

class Text;

namespace StorePrice {

/// Shows the price of product `productIndex` (an index into ConstantData::INAPP_PIDS).
void show(Text& label, int productIndex);

}  // namespace StorePrice
