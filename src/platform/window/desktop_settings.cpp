// Reading and writing the desktop settings file.
#include "platform/window/desktop_settings.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/resources/data_folder.h"

namespace {
using Json = nlohmann::ordered_json;

void readInt(const Json& json, const char* key, int low, int high, int& out, std::vector<std::string>& problems) {
  if (!json.contains(key)) return;
  const Json& value = json[key];
  // The type test must come first, as get() throws on a string. Comparing as long long lets
  // 3000000000 be refused instead of wrapping in an int. A number written 540.0 counts as a float
  // and is refused too.
  if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high) {
    problems.push_back(std::string("'") + key + "' is not a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high));
    return;
  }
  out = static_cast<int>(value.get<long long>());
}

void readPosition(const Json& json, const char* key, std::optional<int>& out, std::vector<std::string>& problems) {
  int value = 0;
  // readInt returns nothing, so a grown problem list is the sign of a refused value. `out` then
  // stays empty, which keeps "no position" apart from a real 0.
  const std::size_t before = problems.size();
  // Without this return a missing key would add no problem and be stored as position 0.
  if (!json.contains(key)) return;
  readInt(json, key, -DesktopSettings::MAX_POSITION, DesktopSettings::MAX_POSITION, value, problems);
  if (problems.size() == before) out = value;
}

void readBool(const Json& json, const char* key, bool& out, std::vector<std::string>& problems) {
  if (!json.contains(key)) return;
  if (!json[key].is_boolean()) {
    problems.push_back(std::string("'") + key + "' is not true or false");
    return;
  }
  out = json[key].get<bool>();
}
}  // namespace

std::optional<DesktopSettings> DesktopSettings::parse(std::string_view text, std::vector<std::string>& problems) {
  // The last argument turns exceptions off: broken text comes back as a discarded value, tested on
  // the next line.
  const Json json = Json::parse(text.begin(), text.end(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  // Starts from the defaults; the readers write a field only when its value passes, so a skipped
  // or refused one keeps its default.
  DesktopSettings settings;
  if (json.contains("window") && json["window"].is_object()) {
    const Json& window = json["window"];
    readInt(window, "width", MIN_SIZE, MAX_SIZE, settings.width, problems);
    readInt(window, "height", MIN_SIZE, MAX_SIZE, settings.height, problems);
    readPosition(window, "x", settings.x, problems);
    readPosition(window, "y", settings.y, problems);
    // A corner without its other half says nothing: the window is centred.
    if (settings.x.has_value() != settings.y.has_value()) settings.x = settings.y = std::nullopt;
    readBool(window, "fullscreen", settings.fullscreen, problems);
    readBool(window, "maximized", settings.maximized, problems);
  } else if (json.contains("window")) {
    // A section of the wrong type costs one problem and keeps its defaults; an absent one is no
    // problem.
    problems.push_back("'window' is not an object");
  }
  if (json.contains("picture") && json["picture"].is_object()) {
    readBool(json["picture"], "antiAliasing", settings.antiAliasing, problems);
  } else if (json.contains("picture")) {
    problems.push_back("'picture' is not an object");
  }
  return settings;
}

// Nothing is range-checked here: a width of 100 would be written, then reported and replaced by
// 540 at the next load.
std::string DesktopSettings::serialize() const {
  Json window = Json::object();
  window["width"] = width;
  window["height"] = height;
  // The corner goes out whole or not at all, matching parse, which drops a lone half.
  if (x && y) {
    window["x"] = *x;
    window["y"] = *y;
  }
  window["fullscreen"] = fullscreen;
  window["maximized"] = maximized;
  Json json = Json::object();
  json["format"] = FORMAT;
  json["window"] = window;
  json["picture"] = Json{{"antiAliasing", antiAliasing}};
  return json.dump(2) + "\n";
}

DesktopSettings DesktopSettings::load() {
  const std::optional<std::string> text = DataFolder::read(FILE_NAME);
  // With no text to read the defaults are returned without a log line, as on a first start.
  if (!text) return {};
  std::vector<std::string> problems;
  const std::optional<DesktopSettings> settings = parse(*text, problems);
  if (!settings) {
    // Must happen before the next save, which writes to the same name. The result is empty when no
    // copy was kept, and the message then leaves that part out.
    const std::optional<std::string> aside = DataFolder::keepAside(FILE_NAME);
    Log::warning(std::string("the desktop settings file is damaged; using the default window and picture settings") +
                 (aside ? " (the damaged file is kept as " + *aside + ")" : ""));
    return {};
  }
  for (const std::string& problem : problems) Log::warning("desktop settings: " + problem + "; using its default");
  return *settings;
}

bool DesktopSettings::save() const { return DataFolder::write(FILE_NAME, serialize()); }
