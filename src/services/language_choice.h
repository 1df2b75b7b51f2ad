// The language the player chose in the settings, kept in the data folder ("language.txt",
// one language code) so the next run starts in it instead of the device's language. The
// profile file's members are fixed, so the choice lives beside it.
#pragma once

#include <string>

namespace LanguageChoice {

constexpr const char* FILE_NAME = "/language.txt";

/// The saved code, or "" when the player never chose (or the file holds no code).
std::string saved();
/// Saves `code` (a table language code such as "th"); false when the write failed.
bool save(const std::string& code);
/// The game's language becomes `code` (texts follow at once) and is saved.
void apply(const std::string& code);
/// The language a run starts in: the one chosen in the settings, else the device's.
/// Every way into the game (the title, a match opened from the command line) settles it.
void settle();

}  // namespace LanguageChoice
