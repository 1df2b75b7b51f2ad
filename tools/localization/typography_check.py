"""The typography check: marks that read right and never wrap alone.

- Placeholders ({0}, {1}, ...) of the English text appear in every language, each once.
- An ellipsis is the one character "…", never three full stops.
- French puts a no-break space (U+00A0) before ? ! : ; and inside « », so a mark never
  starts a line of its own; an ordinary space there is reported.
- Spanish opens every question and exclamation with ¿ and ¡.
- Japanese and Chinese write ? ! : ; , as full-width marks (？！：；，); Korean, which
  spaces its words, writes the ordinary ones.
- No text starts or ends with white space, or holds two spaces in a row.
"""
import re

NO_BREAK_SPACE = "\u00a0"
PLACEHOLDER = re.compile(r"\{[0-9]+\}")
# Languages whose typography puts a space before the high marks.
SPACED_HIGH_MARKS = {"fr"}
FULL_WIDTH_MARKS = {"ja", "zhs", "zht"}


def text_problems(text, english, language):
    """Every fault of one text, as short messages."""
    problems = []
    if sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(english)):
        problems.append(f"placeholders {PLACEHOLDER.findall(text)} differ from English {PLACEHOLDER.findall(english)}")
    if "..." in text:
        problems.append('writes "..." for the ellipsis "…"')
    if text != text.strip() or "  " in text:
        problems.append("has white space at an end or two spaces in a row")
    if language in SPACED_HIGH_MARKS:
        if re.search(r" [?!:;»]|« ", text):
            problems.append("has an ordinary space at ? ! : ; « » (use a no-break space)")
        if re.search(r"[^\s\u00a0(][?!;»]|«[^\s\u00a0]", text):
            problems.append("has no space before ? ! ; or inside « »")
    if language == "es" and (text.count("¿") != text.count("?") or text.count("¡") != text.count("!")):
        problems.append("has a ? or ! without its opening ¿ or ¡")
    if language in FULL_WIDTH_MARKS and re.search(r"[?!:;,]", text):
        problems.append("has a half-width ? ! : ; , (use the full-width mark)")
    if language == "ko" and re.search(r"[？！：；，]", text):
        problems.append("has a full-width mark (Korean uses ? ! : ; ,)")
    return problems


def check(texts, languages):
    """Every problem as one line; empty when every text reads right."""
    problems = []
    for entry in texts:
        for language in languages:
            for problem in text_problems(entry.get(language, ""), entry["en"], language):
                problems.append(f"text {entry['textId']} {language} {problem}: {entry.get(language, '')!r}")
    return problems
