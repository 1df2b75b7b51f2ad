# The localization table reader (XML Spreadsheet 2003).
bowling_fuzz(fuzz_localization_table localization_table.cpp DEPENDS localization)
