// Fills a text's numbered places ("{0}", "{1}", ...) with their values, as the table's
// texts are written: "Stage {0}", "Total {0} / Win {1} ({2}%)". A place without a value,
// or anything else in braces, stays as written.
#pragma once

#include <string>
#include <vector>

namespace TextFormat {

std::string format(const std::string& pattern, const std::vector<std::string>& values);

}  // namespace TextFormat
