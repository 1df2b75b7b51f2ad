// Every shipped screen and popup template reads, builds, and names only pictures the
// game draws and texts its table has.
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "content/ui/ui_art.h"
#include "localization/xml_localization.h"
#include "platform/resources/resources.h"
#include "platform/ui/ui_template.h"

namespace {

// Walks the template tree depth first and appends to both lists, so one call at the root gathers
// the whole template. Empty names are skipped, because a node without a picture or text id has
// nothing to look up; repeated names are kept.
void collect(const UiTemplateNode& node, std::vector<std::string>& sprites, std::vector<std::string>& texts) {
  if (node.image && !node.image->sprite.empty()) sprites.push_back(node.image->sprite);
  if (node.text && !node.text->localizationId.empty()) texts.push_back(node.text->localizationId);
  for (const UiTemplateNode& child : node.children) collect(child, sprites, texts);
}

TEST(ShippedTemplates, ReadAndNameOnlyPicturesAndTextsThatExist) {
  const std::filesystem::path root = std::filesystem::path(Resources::assetRoot()) / "Prefab";
  XmlLocalization& table = XmlLocalization::ensureLoaded();
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".xml") continue;
    ++count;
    const std::string name = entry.path().filename().string();
    // The resource path is rebuilt from the file's own folder and its name without ".xml". A
    // template two folders below Prefab would be asked for under its nearest folder alone, and the
    // next assertion would then fail.
    const auto text = Resources::loadText("Prefab/" + entry.path().parent_path().filename().string() + "/" +
                                          entry.path().stem().string());
    ASSERT_TRUE(text) << name;
    std::string error;
    const auto read = UiTemplateReader::read(*text, error);
    ASSERT_TRUE(read) << name << ": " << error;
    std::vector<std::string> sprites, texts;
    collect(read->root, sprites, texts);
    for (const std::string& sprite : sprites) EXPECT_TRUE(UiArt::has(sprite)) << name << " names " << sprite;
    // An id that is not a number makes stoi throw, which also fails the test.
    for (const std::string& id : texts) EXPECT_TRUE(table.hasId(std::stoi(id))) << name << " names text " << id;
  }
  // Without a lower bound, an empty folder would pass with nothing checked.
  EXPECT_GE(count, 7);
}

}  // namespace
