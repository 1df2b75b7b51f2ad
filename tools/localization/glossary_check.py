"""The glossary check: every game term is said with one word per language.

glossary.json lists the game's terms (frame, strike, spare, gutter, stage, chips, ...) and,
per language, the forms that stand for each: the glossary word first, then the stems its
inflected or mutated forms start with (Russian "фишк" and "фишек", Turkish "oluk" and
"oluğ"). Two rules follow:

- A text whose English names a term must name it in every language with one of the
  term's forms. A translation that says "Durchgang" where the glossary says "Frame"
  lacks the form and is reported.
- A form listed under a term's "avoid" (a word that players of that language read as
  something else, such as Spanish "pavo", the bird, for a turkey) may appear in no text.

How a form is found depends on the language ("matching" in the glossary):
  prefix    the form starts a word; endings may follow (the default: "plenos", "кеглей")
  word      the form is a whole word or phrase (Vietnamese, where "ki" must not match "kim")
  anywhere  the form may sit inside a word (German and Italian compounds such as
            "Rinnenschutz" and "Paracanali"; scripts written without spaces)
Case is ignored.

Texts shown side by side that mean different things ("distinct": signing out and quitting,
Continue and Next) must differ in every language.

A text that rightly reads otherwise names its id, language and term under "exceptions"
with a reason; an exception that matches no finding is reported too, so none outlives
the wording it was written for.
"""
import unicodedata

MATCHING_MODES = ("prefix", "word", "anywhere")


def _is_word_character(character):
    # Letters and the marks that belong to them (Devanagari vowel signs, Thai tone marks).
    return unicodedata.category(character)[0] in "LMN"


def contains_form(text, form, mode):
    """True when `form` occurs in `text` as `mode` asks."""
    # Composed forms on both sides: a Vietnamese or Devanagari letter may be typed either way.
    haystack = unicodedata.normalize("NFC", text).casefold()
    needle = unicodedata.normalize("NFC", form).casefold()
    start = haystack.find(needle)
    while start >= 0:
        end = start + len(needle)
        starts_word = start == 0 or not _is_word_character(haystack[start - 1])
        ends_word = end == len(haystack) or not _is_word_character(haystack[end])
        if mode == "anywhere" or (mode == "prefix" and starts_word) or (mode == "word" and starts_word and ends_word):
            return True
        start = haystack.find(needle, start + 1)
    return False


def _forms(value):
    return [value] if isinstance(value, str) else list(value)


def glossary_problems(glossary, languages):
    """Mistakes in the glossary itself: a language without forms, an unknown mode."""
    problems = []
    matching = glossary.get("matching", {})
    for language, mode in matching.items():
        if language not in languages or mode not in MATCHING_MODES:
            problems.append(f"matching: {language} {mode!r} is not a language and one of {', '.join(MATCHING_MODES)}")
    names = set()
    for term in glossary["terms"]:
        name = term.get("term", "?")
        if name in names:
            problems.append(f"term {name!r} is listed twice")
        names.add(name)
        for language in languages:
            if not _forms(term.get(language, [])):
                problems.append(f"term {name!r} has no form for {language}")
        for language in term.get("avoid", {}):
            if language not in languages:
                problems.append(f"term {name!r} avoids words in an unknown language {language!r}")
    for rule in glossary.get("distinct", []):
        if len(rule.get("textIds", [])) != 2 or not str(rule.get("reason", "")).strip():
            problems.append(f"distinct {rule} needs two textIds and a reason")
    for exception in glossary.get("exceptions", []):
        if not str(exception.get("reason", "")).strip():
            problems.append(f"exception {exception} gives no reason")
        if exception.get("term") not in names or exception.get("language") not in languages:
            problems.append(f"exception {exception} names an unknown term or language")
    return problems


def findings(glossary, texts, languages):
    """(textId, language, term, message) for every text that breaks a rule."""
    matching = glossary.get("matching", {})
    found = []
    for entry in texts:
        english = entry["en"]
        for term in glossary["terms"]:
            named_in_english = any(contains_form(english, f, "prefix") for f in _forms(term["en"]))
            for language in languages:
                text = entry.get(language, "")
                mode = matching.get(language, "prefix")
                forms = _forms(term[language])
                if named_in_english and language != "en" and not any(contains_form(text, f, mode) for f in forms):
                    found.append((entry["textId"], language, term["term"],
                                  f"says {term['term']!r} without {' / '.join(forms)}: {text!r}"))
                for avoided in _forms(term.get("avoid", {}).get(language, [])):
                    if contains_form(text, avoided, mode):
                        found.append((entry["textId"], language, term["term"],
                                      f"uses {avoided!r} for {term['term']!r}, the glossary says {forms[0]!r}: {text!r}"))
    return found


def same_wordings(glossary, texts, languages):
    """Every language in which two texts listed as distinct read the same."""
    by_id = {entry["textId"]: entry for entry in texts}
    problems = []
    for rule in glossary.get("distinct", []):
        first, second = (by_id.get(text_id) for text_id in rule["textIds"])
        if first is None or second is None:
            problems.append(f"distinct {rule['textIds']}: no such text")
            continue
        for language in languages:
            if first[language].casefold() == second[language].casefold():
                problems.append(f"texts {rule['textIds'][0]} and {rule['textIds'][1]} {language} both read "
                                f"{first[language]!r}, but {rule['reason']}")
    return problems


def check(glossary, texts, languages):
    """Every problem as one line; empty when the table keeps to its glossary."""
    problems = glossary_problems(glossary, languages)
    if problems:
        return problems
    excused = {(e["textId"], e["language"], e["term"]) for e in glossary.get("exceptions", [])}
    used = set()
    for text_id, language, term, message in findings(glossary, texts, languages):
        key = (text_id, language, term)
        if key in excused:
            used.add(key)
        else:
            problems.append(f"text {text_id} {language} {message}")
    for key in sorted(excused - used, key=str):
        problems.append(f"exception for text {key[0]} {key[1]} {key[2]!r} excuses nothing; remove it")
    return problems + same_wordings(glossary, texts, languages)
