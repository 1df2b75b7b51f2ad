// Whole numbers on bowling-sim's command lines.
#pragma once

#include <optional>
#include <string>

/// A whole number as typed: an optional "-" and digits only (no spaces, no "+", no hex),
/// from `low` to `high`; nothing otherwise.
std::optional<long long> parseWholeNumber(const std::string& text, long long low, long long high);
