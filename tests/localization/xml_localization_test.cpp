// The text table: its reader's rules and the table the game ships.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "localization/xml_localization.h"
#include "platform/resources/resources.h"

namespace {

using L = XmlLocalization::Language;

// The default namespace makes the unprefixed elements spreadsheet elements, and the ss prefix has
// to be declared because ss:Name and ss:Type use it. A caller that passes its own attributes
// replaces both declarations and must repeat them.
std::string workbook(const std::string& rows, const std::string& attributes =
                                                  "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                                                  "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\"") {
  return "<?xml version=\"1.0\"?><Workbook " + attributes + "><Worksheet ss:Name=\"S\"><Table>" + rows +
         "</Table></Worksheet></Workbook>";
}

std::string row(std::initializer_list<std::string> cells) {
  std::string text = "<Row>";
  for (const auto& c : cells) text += c;
  return text + "</Row>";
}

// The data goes in unescaped, so it must already be valid XML content. An empty string still
// yields a Data element, which the reader treats differently from a missing cell.
std::string cell(const std::string& data) { return "<Cell><Data ss:Type=\"String\">" + data + "</Data></Cell>"; }

const std::string kHeader = row({cell("ID"), cell("ko"), cell("en"), cell("ja")});
// The reader drops the second row whatever it holds, so tables put this filler before their data;
// without it the first data row would be lost.
const std::string kNotes = row({cell("notes"), cell("are"), cell("skipped")});

// The table is shared by the whole process and create() keeps an object that already exists, so it
// is destroyed on both sides of a test; otherwise a test would read the table of the one before
// it.
class XmlLocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { XmlLocalization::destroy(); }
  void TearDown() override { XmlLocalization::destroy(); }
};

}  // namespace

TEST_F(XmlLocalizationTest, HowItIsUsed) {
  EXPECT_EQ(XmlLocalization::GetValue(7), "");  // no table yet
  XmlLocalization::create(workbook(kHeader + kNotes + row({cell("7"), cell("안녕"), cell("Hello"), cell("こんにちは")})));
  EXPECT_EQ(XmlLocalization::GetValue(7), "Hello");  // English until the language is set
  XmlLocalization::setGameLanguage(L::ja);
  EXPECT_EQ(XmlLocalization::GetValue(7), "こんにちは");
  EXPECT_EQ(XmlLocalization::GetValue(8), "");
  // A known language without a column in this workbook gives an empty text; there is no fallback
  // to English.
  XmlLocalization::setGameLanguage(L::de);  // no such column
  EXPECT_EQ(XmlLocalization::GetValue(7), "");
}

// Column names are trimmed, so " ID " is still found as the id column and "\n ko" becomes "ko".
// The row of id 1 looks like data but sits in the skipped place.
TEST_F(XmlLocalizationTest, HeaderRowSkippedRowAndDataRows) {
  auto table = XmlLocalization::parse(workbook(
      row({cell(" ID "), cell("\n ko"), cell("en"), cell("ja")}) + row({cell("1"), cell("a"), cell("b"), cell("c")}) +
      row({cell("2"), cell("x"), cell(" spaced "), cell("z")})));
  EXPECT_EQ(table->columns(), (std::vector<std::string>{"ID", "ko", "en", "ja"}));
  EXPECT_FALSE(table->hasId(1));  // row 1 is never data
  EXPECT_EQ(table->valueOf(2, "en"), " spaced ");  // data texts are not trimmed
}

// ss:Index counts columns from 1: index 4 puts the text in ja, the fourth column, and the jumped
// ko and en read "0". Index 9 lies past the four columns, so its text "far" lands nowhere.
TEST_F(XmlLocalizationTest, AnIndexedCellJumpsAndTheSkippedColumnsReadZero) {
  auto table = XmlLocalization::parse(workbook(
      kHeader + kNotes + row({cell("5"), "<Cell ss:Index=\"4\"><Data ss:Type=\"String\">fourth</Data></Cell>"}) +
      row({cell("6"), cell("k"), "<Cell ss:Index=\"9\"><Data ss:Type=\"String\">far</Data></Cell>"})));
  EXPECT_EQ(table->valueOf(5, "ko"), "0");
  EXPECT_EQ(table->valueOf(5, "en"), "0");
  EXPECT_EQ(table->valueOf(5, "ja"), "fourth");
  // An index beyond the last column: every remaining column reads "0".
  EXPECT_EQ(table->valueOf(6, "ko"), "k");
  EXPECT_EQ(table->valueOf(6, "en"), "0");
  EXPECT_EQ(table->valueOf(6, "ja"), "0");
}

// A cell that is present but has no text reads "0", while a column the row never reaches reads as
// an empty string. Callers can thus see two different values for "nothing there".
TEST_F(XmlLocalizationTest, EmptyAndMissingCells) {
  auto table = XmlLocalization::parse(workbook(
      kHeader + kNotes + row({cell("3"), cell(""), "<Cell/>"}) + row({cell("4"), cell("only")})));
  EXPECT_EQ(table->valueOf(3, "ko"), "0");  // empty data
  EXPECT_EQ(table->valueOf(3, "en"), "0");  // no data at all
  EXPECT_EQ(table->valueOf(3, "ja"), "");   // no cell: no value
  EXPECT_EQ(table->valueOf(4, "ko"), "only");
  EXPECT_EQ(table->valueOf(4, "en"), "");
}

TEST_F(XmlLocalizationTest, TheFirstRowOfAnIdWins) {
  auto table = XmlLocalization::parse(workbook(
      kHeader + kNotes + row({cell("7"), cell("first")}) + row({cell("7"), cell("second")})));
  EXPECT_EQ(table->valueOf(7, "ko"), "first");
}

// Elements and the Index attribute are matched by namespace URI, so the prefix s works as well as
// ss. The empty s:Row fills the skipped second place, which makes id 9 the first data row.
TEST_F(XmlLocalizationTest, NamespacesAreResolvedWhateverThePrefix) {
  const std::string rows = "<s:Row><s:Cell><s:Data>ID</s:Data></s:Cell><s:Cell><s:Data>en</s:Data></s:Cell></s:Row>"
                           "<s:Row/>"
                           "<s:Row><s:Cell><s:Data>9</s:Data></s:Cell><s:Cell s:Index=\"2\"><s:Data>prefixed</s:Data></s:Cell></s:Row>";
  auto table = XmlLocalization::parse(
      "<s:Workbook xmlns:s=\"urn:schemas-microsoft-com:office:spreadsheet\"><s:Worksheet><s:Table>" + rows +
      "</s:Table></s:Worksheet></s:Workbook>");
  EXPECT_EQ(table->valueOf(9, "en"), "prefixed");
  // Elements of another namespace are not rows.
  auto other = XmlLocalization::parse(
      "<Workbook xmlns=\"urn:other\"><Worksheet><Table><Row><Cell><Data>ID</Data></Cell></Row></Table></Worksheet></Workbook>");
  EXPECT_TRUE(other->columns().empty());
}

// Inside this Data element the default namespace is HTML, so Data itself needs the ss prefix to be
// recognised. The texts of the nested B and Font elements are joined in order: "Big" and " ball"
// give "Big ball".
TEST_F(XmlLocalizationTest, RichTextCellsReadTheirWholeText) {
  auto table = XmlLocalization::parse(workbook(
      kHeader + kNotes +
          row({cell("3"), "<Cell><ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\">"
                          "<B>Big</B><Font> ball</Font></ss:Data></Cell>"}),
      "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
      "xmlns:html=\"http://www.w3.org/TR/REC-html40\""));
  EXPECT_EQ(table->valueOf(3, "ko"), "Big ball");
}

// The header and the skipped row are counted once for the whole document, not per worksheet: the
// second sheet's first row, id 2, is already data. Its repeated id 1 loses to the one in the first
// sheet.
TEST_F(XmlLocalizationTest, RowsOfEveryWorksheetInDocumentOrder) {
  auto table = XmlLocalization::parse(
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">"
      "<Worksheet><Table>" + kHeader + kNotes + row({cell("1"), cell("one")}) + "</Table></Worksheet>"
      "<Worksheet><Table>" + row({cell("2"), cell("two")}) + row({cell("1"), cell("later")}) + "</Table></Worksheet>"
      "</Workbook>");
  EXPECT_EQ(table->valueOf(1, "ko"), "one");
  EXPECT_EQ(table->valueOf(2, "ko"), "two");
}

// parse() returns an object even for text that is not XML, so callers must ask isUsable(). A
// header without an ID column makes the table unusable, but a bad id costs only its own row.
TEST_F(XmlLocalizationTest, BrokenTables) {
  EXPECT_FALSE(XmlLocalization::parse("not xml")->isUsable());
  EXPECT_FALSE(XmlLocalization::parse(workbook(row({cell("Key"), cell("en")}) + kNotes + row({cell("1"), cell("x")})))->isUsable());
  auto badId = XmlLocalization::parse(workbook(kHeader + kNotes + row({cell("seven"), cell("x")}) + row({cell("8"), cell("y")})));
  EXPECT_TRUE(badId->isUsable());
  EXPECT_EQ(badId->table().size(), 1u);  // the row whose id is not a number is dropped
  EXPECT_EQ(badId->valueOf(8, "ko"), "y");
}

// create() returns the existing object and ignores the new workbook, so replacing a table takes a
// destroy() first.
TEST_F(XmlLocalizationTest, ASecondObjectDoesNotReplaceTheFirst) {
  XmlLocalization& first = XmlLocalization::create(workbook(kHeader + kNotes + row({cell("1"), cell("a"), cell("first")})));
  XmlLocalization& second = XmlLocalization::create(workbook(kHeader + kNotes + row({cell("1"), cell("a"), cell("second")})));
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(XmlLocalization::GetValue(1), "first");
}

// The names follow the order of the Language enum and are also the column names of the table. A
// new language needs its entry here at the same position, because the loop indexes this array up
// to LANGUAGE_COUNT.
TEST_F(XmlLocalizationTest, LanguageNames) {
  const char* names[] = {"ko", "en", "ja", "zhs", "zht", "de", "it", "es", "fr", "id", "pt", "vi", "tr", "th", "ru", "hi"};
  for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
    EXPECT_STREQ(XmlLocalization::languageName(static_cast<L>(i)), names[i]);
  }
}

// ---- The shipped table ----

namespace {

// A source file that cannot be opened makes parse() throw, so the calling test fails instead of
// passing over an empty list.
nlohmann::json source() {
  std::ifstream in(BOWLING_TEXTS_SOURCE);
  return nlohmann::json::parse(in);
}

// The result is a set, so order and repetition are lost: "{1} of {0}, {0}" gives {0} and {1}. A
// translation may therefore move or repeat a place, but not drop or add one.
std::set<std::string> placeholders(const std::string& text) {
  std::set<std::string> found;
  const std::regex pattern("\\{[0-9]+\\}");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

}  // namespace

TEST_F(XmlLocalizationTest, EveryTextIdResolvesInAllSixteenLanguages) {
  XmlLocalization& table = XmlLocalization::ensureLoaded();
  ASSERT_TRUE(table.isUsable());
  const nlohmann::json texts = source()["texts"];
  ASSERT_GE(texts.size(), 100u);
  // With distinct ids, equal sizes plus the lookup of each source id below also rule out leftover
  // rows in the table.
  EXPECT_EQ(table.table().size(), texts.size());
  for (const auto& entry : texts) {
    const int id = entry["textId"];
    for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
      XmlLocalization::setGameLanguage(static_cast<L>(i));
      const std::string name = XmlLocalization::languageName(static_cast<L>(i));
      const std::string value = XmlLocalization::GetValue(id);
      EXPECT_FALSE(value.empty()) << id << " " << name;
      // An empty cell reads "0", which the check for an empty text would let through.
      EXPECT_NE(value, "0") << id << " " << name;
      EXPECT_EQ(value, entry[name].get<std::string>()) << id << " " << name << ": the table is out of date";
    }
  }
  // The loop ends with the last language selected, so English is put back.
  XmlLocalization::setGameLanguage(L::en);
}

TEST_F(XmlLocalizationTest, TheIdsTheGameAsksForAreThere) {
  XmlLocalization& table = XmlLocalization::ensureLoaded();
  std::vector<int> ids = {1, StringIds::ITEM_DESC_BALLSIZE, StringIds::ITEM_DESC_GUTTER, StringIds::ITEM_DESC_BONUSPIN,
                          StringIds::ITEM_DESC_TWIN_BALL, StringIds::ITEM_DESC_GHOST_BALL};
  for (int id = 21; id <= 38; ++id) ids.push_back(id);
  for (int id = 101; id <= 109; ++id) ids.push_back(id);  // the nine store products
  for (int id = 431; id <= 434; ++id) ids.push_back(id);  // the score board and the pause notice
  // Ids 441 to 455 thus stand for leaves 3 to 17.
  for (int id = 441; id <= 455; ++id) ids.push_back(id);  // the leave names, 438 + the leave
  for (int id = 901; id <= 913; ++id) ids.push_back(id);  // start-up, terms, consent, main menu
  for (int id : ids) EXPECT_TRUE(table.hasId(id)) << id;
}

TEST_F(XmlLocalizationTest, NoEnglishIsCopiedIntoOtherColumnsAndPlaceholdersMatch) {
  // The document is kept in a variable because all["texts"] is a reference into it; looping over
  // source()["texts"] directly could leave that reference pointing into a destroyed temporary.
  const nlohmann::json all = source();
  for (const auto& entry : all["texts"]) {
    const std::string english = entry["en"];
    std::set<std::string> same;
    if (entry.contains("same_as_en")) {
      for (const auto& lang : entry["same_as_en"]) same.insert(lang.get<std::string>());
    }
    for (int i = 0; i < XmlLocalization::LANGUAGE_COUNT; ++i) {
      const std::string name = XmlLocalization::languageName(static_cast<L>(i));
      if (name == "en") continue;
      const std::string text = entry[name];
      // The same_as_en list works both ways: an unlisted text equal to the English fails as a
      // copy, and a listed one that has since been translated differently fails as well.
      if (same.count(name) != 0) {
        EXPECT_EQ(text, english) << entry["textId"] << " " << name << " is listed as spelt like English";
      } else {
        EXPECT_NE(text, english) << entry["textId"] << " " << name << " is an English copy";
      }
      EXPECT_EQ(placeholders(text), placeholders(english)) << entry["textId"] << " " << name;
    }
  }
}
