// The device language and nation from the locale.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/desktop_host.h"
#include "platform/host/device_locale.h"
#include "services/support_tools.h"

namespace {

/// Sets the three locale variables for one test and puts them back after.
class LocaleEnvironment {
 public:
  // All three values are copied before any is changed, because a pointer from getenv may stop
  // being valid after setenv. A null argument means the variable is unset for the test.
  LocaleEnvironment(const char* all, const char* messages, const char* lang) {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      _saved.emplace_back(value != nullptr, value != nullptr ? value : "");
    }
    set("LC_ALL", all);
    set("LC_MESSAGES", messages);
    set("LANG", lang);
  }
  // Puts back the saved values in the order of kNames; a variable that did not exist is removed
  // again, not left as an empty text.
  ~LocaleEnvironment() {
    for (std::size_t i = 0; i < 3; ++i) {
      set(kNames[i], _saved[i].first ? _saved[i].second.c_str() : nullptr);
    }
  }

 private:
  // Null and the empty text differ here: null removes the variable, while "" sets it to nothing.
  // The final 1 lets setenv replace an existing value.
  static void set(const char* name, const char* value) {
    if (value == nullptr) ::unsetenv(name);
    else ::setenv(name, value, 1);
  }
  static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  // The flag tells whether the variable existed, which the text alone cannot show, as both an
  // unset and an empty one are stored as "".
  std::vector<std::pair<bool, std::string>> _saved;
};

}  // namespace

TEST(DeviceLanguageTest, FromTheLocale) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // Chinese depends on the region or script: CN or Hans gives "zhs", and TW, HK or no region gives
  // "zht". The old code "in" becomes "id" for Indonesian. Encoding and modifier suffixes do not
  // matter, and names without a language, such as "C" or "12_34", fall back to "en".
  const Case cases[] = {
      {"zh_CN.UTF-8", "zhs"}, {"zh_TW.UTF-8", "zht"}, {"zh", "zht"},     {"zh_HK", "zht"},
      {"zh_Hans_CN", "zhs"},  {"in_ID", "id"},        {"id_ID.UTF-8", "id"}, {"pt_BR", "pt"},
      {"ko_KR.UTF-8", "ko"},  {"de_DE@euro", "de"},   {"en_US.UTF-8", "en"}, {"C", "en"},
      {"POSIX", "en"},        {"C.UTF-8", "en"},      {"", "en"},          {"12_34", "en"},
  };
  for (const Case& c : cases) {
    // Created inside the loop, so the variables are restored before the next case.
    LocaleEnvironment environment(c.locale, nullptr, nullptr);
    EXPECT_EQ(SupportTools::getLanguageCode(), c.language) << c.locale;
  }
}

// The order is LC_ALL, LC_MESSAGES, LANG. Each block leaves the later variables set to other
// languages, so a wrong order would show as a wrong code; with none set the result is "en".
TEST(DeviceLanguageTest, TheFirstVariableThatIsSetDecides) {
  {
    LocaleEnvironment environment(nullptr, "ja_JP.UTF-8", "fr_FR.UTF-8");
    EXPECT_EQ(SupportTools::getLanguageCode(), "ja");
  }
  {
    LocaleEnvironment environment(nullptr, nullptr, "fr_FR.UTF-8");
    EXPECT_EQ(SupportTools::getLanguageCode(), "fr");
  }
  {
    LocaleEnvironment environment("tr_TR", "ja_JP", "fr_FR");
    EXPECT_EQ(SupportTools::getLanguageCode(), "tr");
  }
  {
    LocaleEnvironment environment(nullptr, nullptr, nullptr);
    EXPECT_EQ(SupportTools::getLanguageCode(), "en");
  }
}

// The same rule without the environment: the first argument is the language, the second the full
// locale name that decides between the two Chinese forms.
TEST(DeviceLanguageTest, TheRuleForGivenCodes) {
  EXPECT_EQ(SupportTools::languageFor("zh", "zh_CN"), "zhs");
  EXPECT_EQ(SupportTools::languageFor("zh", "zh_TW"), "zht");
  EXPECT_EQ(SupportTools::languageFor("in", "in_ID"), "id");
  EXPECT_EQ(SupportTools::languageFor("pt", "pt_BR"), "pt");
  EXPECT_EQ(SupportTools::languageFor("", ""), "en");
}

TEST(DeviceLanguageTest, TheNationComesFromTheLocaleRegion) {
  DesktopHost host;
  {
    LocaleEnvironment environment("ko_KR.UTF-8", nullptr, nullptr);
    EXPECT_EQ(host.getNationalCode(), "kr");
    EXPECT_EQ(host.getLanguageCode(), "ko");
  }
  {
    LocaleEnvironment environment("de", nullptr, nullptr);
    EXPECT_EQ(host.getNationalCode(), "");  // the bridge makes this "none"
  }
  {
    // The region 419 is an area number, not a two-letter country, so there is no nation.
    LocaleEnvironment environment("es_419", nullptr, nullptr);
    EXPECT_EQ(host.getNationalCode(), "");
  }
  {
    LocaleEnvironment environment("C", nullptr, nullptr);
    EXPECT_EQ(host.getNationalCode(), "");
    // The host reports that it has no language; the "en" seen in the other tests is added by the
    // callers above it.
    EXPECT_EQ(host.getLanguageCode(), "");
  }
}

// Parsing keeps the country in capitals, and the host lowers it for the nation. A hyphen is
// accepted but text() joins with an underscore. Names with no language part give no result.
TEST(DeviceLanguageTest, LocaleNames) {
  const auto zh = DeviceLocale::parse("zh_CN.UTF-8");
  ASSERT_TRUE(zh);
  EXPECT_EQ(zh->language, "zh");
  EXPECT_EQ(zh->country, "CN");
  EXPECT_EQ(zh->text(), "zh_CN");
  const auto bcp = DeviceLocale::parse("pt-BR");
  ASSERT_TRUE(bcp);
  EXPECT_EQ(bcp->text(), "pt_BR");
  EXPECT_FALSE(DeviceLocale::parse("C"));
  EXPECT_FALSE(DeviceLocale::parse(""));
  EXPECT_FALSE(DeviceLocale::parse(".UTF-8"));
}
