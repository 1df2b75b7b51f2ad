// Texts of the table with values filled in ("Stage {0}" -> "Stage 12"), and a way for a
// screen to notice that the language changed under it, so the texts it filled in (which
// do not follow the language by themselves) are filled in again.
#pragma once

#include <initializer_list>
#include <string>

namespace MenuText {

/// The table's text `id` in the current language with {0}, {1}, ... replaced by `values`.
std::string format(int id, std::initializer_list<std::string> values);
/// Counts language and table changes; a screen compares it with what it last saw.
int languageRevision();

}  // namespace MenuText
