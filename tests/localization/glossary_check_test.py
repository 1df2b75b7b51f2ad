"""The text table's checks: the glossary of game terms and the typography rules."""
import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "localization"))

import glossary_check  # noqa: E402
import make_table  # noqa: E402
import typography_check  # noqa: E402

LANGUAGES = ["en", "de", "es", "ru", "vi", "zhs"]

# A small glossary in the shipped file's shape.
GLOSSARY = {
    "matching": {"de": "anywhere", "vi": "word", "zhs": "anywhere"},
    "terms": [
        {"term": "frame", "en": "frame", "de": "Frame", "es": "frame", "ru": "фрейм", "vi": "frame", "zhs": "格",
         "avoid": {"de": ["Durchgang"]}},
        {"term": "pin", "en": "pin", "de": "Pin", "es": "bolo", "ru": "кегл", "vi": "ki", "zhs": "瓶"},
        {"term": "chip", "en": "chip", "de": "Jeton", "es": "ficha", "ru": ["фишк", "фишек"], "vi": "chip",
         "zhs": "筹码"},
        {"term": "strike", "en": "strike", "de": "Strike", "es": "pleno", "ru": "страйк", "vi": "strike",
         "zhs": "全中", "avoid": {"es": ["chuza"]}},
    ],
    "exceptions": [],
}


def text(english, **others):
    entry = {"textId": 7, "en": english}
    entry.update({language: others.get(language, english) for language in LANGUAGES if language != "en"})
    return entry


class FormMatching(unittest.TestCase):
    def test_forms_by_mode(self):
        cases = [
            # text, form, mode, found
            ("Last Frame", "frame", "prefix", True),
            ("Frames", "frame", "prefix", True),           # an ending after the stem
            ("Reframe", "frame", "prefix", False),         # inside another word
            ("Jetonpaket", "Jeton", "anywhere", True),     # a German compound, the term first
            ("Gesamteinsatz", "Einsatz", "anywhere", True),  # ... and last
            ("Gesamteinsatz", "Einsatz", "prefix", False),
            ("¡Semipleno!", "pleno", "prefix", False),      # the spare is no strike
            ("¡Pleno!", "pleno", "prefix", True),           # after an opening mark
            ("Сбито кеглей", "кегл", "prefix", True),       # Russian genitive plural
            ("Нет фишек", "фишк", "prefix", False),         # the fleeting vowel needs its own stem
            ("Nắm kim cương", "ki", "word", False),         # Vietnamese: ki is not kim
            ("Số ki đổ", "ki", "word", True),
            ("Ki thưởng", "ki", "word", True),
            ("第{0}格", "格", "anywhere", True),
            ("STRIKE!", "strike", "prefix", True),          # case is ignored
            ("बोनस पिन", "पिन", "anywhere", True),
        ]
        for haystack, form, mode, found in cases:
            with self.subTest(text=haystack, form=form, mode=mode):
                self.assertEqual(glossary_check.contains_form(haystack, form, mode), found)

    def test_composed_and_decomposed_letters_match(self):
        decomposed = "Ma\u0300n {0}"  # "Màn" typed with a combining grave accent
        self.assertTrue(glossary_check.contains_form(decomposed, "màn", "word"))


class GlossaryRules(unittest.TestCase):
    def test_table_of_texts(self):
        cases = [
            # name, entry, expected findings as (language, term)
            ("every language says the glossary word",
             text("Frame {0}", zhs="第{0}格", ru="Фрейм {0}"), []),
            ("another word for the frame",
             text("Frame {0}", de="Durchgang {0}", zhs="第{0}局", ru="Фрейм {0}"),
             [("de", "frame"), ("de", "frame"), ("zhs", "frame")]),
            ("inflected and compound forms count",
             text("Chip Pack", de="Jetonpaket", es="Pack de fichas", ru="Набор фишек", zhs="筹码"), []),
            ("a term the English does not name is not asked for",
             text("Seven in a Row!", de="Sieben in Folge!", es="¡Siete seguidos!", ru="Семь подряд!",
                  vi="Bảy liên tiếp!", zhs="七连！"), []),
            ("an avoided word is caught even where the English has no term",
             text("Four-Bagger!", es="¡Cuatro chuzas seguidas!", ru="Четыре подряд!", vi="Bốn liên tiếp!",
                  zhs="四连！", de="Vier in Folge!"),
             [("es", "strike")]),
            ("a missing Vietnamese word is not found inside another",
             text("Bonus Pin", vi="Kim thưởng", ru="Бонусная кегля", es="Bolo extra", zhs="奖励球瓶"),
             [("vi", "pin")]),
        ]
        for name, entry, expected in cases:
            with self.subTest(name):
                found = [(language, term) for _, language, term, _ in
                         glossary_check.findings(GLOSSARY, [entry], LANGUAGES)]
                self.assertEqual(sorted(found), sorted(expected))

    def test_an_exception_with_a_reason_excuses_one_text(self):
        glossary = dict(GLOSSARY, exceptions=[
            {"textId": 7, "language": "zhs", "term": "frame", "reason": "a test of the exception list"}])
        entry = text("Frame {0}", zhs="第{0}局", ru="Фрейм {0}")
        self.assertEqual(glossary_check.check(glossary, [entry], LANGUAGES), [])
        other = dict(entry, textId=8)
        self.assertEqual(len(glossary_check.check(glossary, [other], LANGUAGES)), 2)  # finding and unused exception

    def test_an_exception_that_excuses_nothing_is_reported(self):
        glossary = dict(GLOSSARY, exceptions=[
            {"textId": 7, "language": "de", "term": "frame", "reason": "the wording it was for is gone"}])
        problems = glossary_check.check(glossary, [text("Frame {0}", zhs="第{0}格", ru="Фрейм {0}")], LANGUAGES)
        self.assertEqual(len(problems), 1)
        self.assertIn("excuses nothing", problems[0])

    def test_texts_listed_as_distinct_differ_in_every_language(self):
        glossary = dict(GLOSSARY, distinct=[{"textIds": [216, 309], "reason": "signing out is not quitting"}])
        sign_out = dict(text("Sign Out", de="Abmelden", es="Cerrar sesión", ru="Выйти", vi="Đăng xuất",
                             zhs="退出登录"), textId=216)
        quit_game = dict(text("Quit", de="Beenden", es="Salir", ru="Выход", vi="Thoát", zhs="退出"), textId=309)
        self.assertEqual(glossary_check.same_wordings(glossary, [sign_out, quit_game], LANGUAGES), [])
        same = dict(quit_game, es="cerrar sesión")  # case does not tell them apart
        problems = glossary_check.same_wordings(glossary, [sign_out, same], LANGUAGES)
        self.assertEqual(len(problems), 1)
        self.assertIn("216 and 309 es", problems[0])
        self.assertEqual(len(glossary_check.same_wordings(glossary, [sign_out], LANGUAGES)), 1)  # 309 is gone

    def test_broken_glossaries(self):
        cases = [
            ("an exception without a reason",
             dict(GLOSSARY, exceptions=[{"textId": 7, "language": "de", "term": "frame", "reason": " "}])),
            ("an exception for an unknown term",
             dict(GLOSSARY, exceptions=[{"textId": 7, "language": "de", "term": "gutter", "reason": "r"}])),
            ("a language without a form",
             dict(GLOSSARY, terms=GLOSSARY["terms"] + [{"term": "spare", "en": "spare", "de": "Spare"}])),
            ("an unknown matching mode", dict(GLOSSARY, matching={"de": "stems"})),
            ("a term twice", dict(GLOSSARY, terms=GLOSSARY["terms"] + GLOSSARY["terms"][:1])),
            ("a distinct rule without a reason", dict(GLOSSARY, distinct=[{"textIds": [1, 2]}])),
            ("a distinct rule of one text", dict(GLOSSARY, distinct=[{"textIds": [1], "reason": "r"}])),
        ]
        for name, glossary in cases:
            with self.subTest(name):
                self.assertNotEqual(glossary_check.glossary_problems(glossary, LANGUAGES), [])


class Typography(unittest.TestCase):
    def test_table_of_texts(self):
        nbsp = typography_check.NO_BREAK_SPACE
        cases = [
            # text, English, language, faults
            ("Frame {0}", "Frame {0}", "de", 0),
            ("Frame", "Frame {0}", "de", 1),                       # a placeholder lost
            ("{1} / {0}", "{0} / {1}", "de", 0),                   # reordered for the language
            ("Warte...", "Waiting…", "de", 1),                     # three full stops
            ("Warte…", "Waiting…", "de", 0),
            ("Quitter la partie ?", "Quit?", "fr", 1),            # an ordinary space before ?
            ("Quitter la partie" + nbsp + "?", "Quit?", "fr", 0),
            ("Quitter la partie?", "Quit?", "fr", 1),             # no space at all
            ("Temps écoulé : tour passé", "Time's up: turn skipped", "fr", 1),
            ("«" + nbsp + "Oui" + nbsp + "»", "Yes", "fr", 0),
            ("¿Salir?", "Quit?", "es", 0),                        # only French spaces its marks
            ("Salir?", "Quit?", "es", 1),                         # no opening mark
            ("¡Pleno!", "Strike!", "es", 0),
            (" Salir", "Quit", "es", 1),
            ("ゲームを終了しますか？", "Quit?", "ja", 0),
            ("要退出吗?", "Quit?", "zhs", 1),                     # a half-width mark in Chinese
            ("게임을 종료하시겠습니까？", "Quit?", "ko", 1),      # a full-width mark in Korean
        ]
        for value, english, language, faults in cases:
            with self.subTest(text=value, language=language):
                self.assertEqual(len(typography_check.text_problems(value, english, language)), faults)


class ShippedTable(unittest.TestCase):
    def test_the_shipped_texts_keep_to_the_glossary_and_the_typography(self):
        source = json.loads(make_table.SOURCE.read_text(encoding="utf-8"))
        glossary = json.loads(make_table.GLOSSARY.read_text(encoding="utf-8"))
        self.assertEqual(make_table.problems(source, glossary), [])

    def test_every_language_has_every_term(self):
        source = json.loads(make_table.SOURCE.read_text(encoding="utf-8"))
        glossary = json.loads(make_table.GLOSSARY.read_text(encoding="utf-8"))
        self.assertEqual(glossary_check.glossary_problems(glossary, source["languages"]), [])
        self.assertEqual(len(source["languages"]), 16)


if __name__ == "__main__":
    unittest.main()
