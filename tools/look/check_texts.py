"""Reads the answers of the look's tours and lists the texts that a player would notice: those that are cut
off, those that show a key, and those that are the same as in English though they have words to translate.
Each finding is one line, with the pictures that show it."""

import collections
import json
import pathlib
import re
import sys

# Names and marks that stay the same in every language, and words that a language shares with English.
SAME_EVERYWHERE = {"Snug", "Capy", "OK", "English", "Español", "Deutsch", "Русский"}
SAME_AS_ENGLISH = {"German": {"Album", "Vibration", "Tokyo Tower"}}


def pictures(run):
    """Each picture's name, with the texts that were visible just before it was taken."""
    commands = [line.strip() for line in (run / "tour.play").read_text().splitlines()
                if line.strip() and not line.lstrip().startswith("#")]
    answers = [json.loads(line) for line in (run / "answers.jsonl").read_text().splitlines() if line.strip()]
    texts = None
    for command, answer in zip(commands, answers):
        if command == "texts":
            texts = answer.get("texts", [])
        elif command.startswith("shot ") and texts is not None:
            yield command.split()[1].removesuffix(".png"), texts
            texts = None


def main(out):
    out = pathlib.Path(out)
    seen = {}
    for run in sorted(p for p in out.iterdir() if (p / "answers.jsonl").exists()):
        for name, texts in pictures(run):
            seen[(run.name, name)] = texts

    findings = collections.defaultdict(list)
    for (run, name), texts in seen.items():
        language = run.split("-")[0]
        english = {t["text"] for t in seen.get((run.replace(language, "English", 1), name), [])}
        for text in texts:
            words = text["text"]
            where = (language, words.replace("\n", " "), text["path"])
            if text.get("clipped"):
                findings[("clipped",) + where].append(f"{run}/{name}")
            if re.search(r"\b[A-Z]+_[A-Z0-9_]+\b", words):
                findings[("a key",) + where].append(f"{run}/{name}")
            if (language != "English" and words in english and re.search(r"[A-Za-z]{3}", words)
                    and words not in SAME_EVERYWHERE
                    and words not in SAME_AS_ENGLISH.get(language, ())):
                findings[("as in English",) + where].append(f"{run}/{name}")
    if not findings:
        print(f"{len(seen)} pictures: no text is cut off, shows a key or is left in English.")
    for (kind, language, words, path), where in sorted(findings.items()):
        print(f"{kind}, {language}: {words!r} at {path}, in {len(where)} pictures such as {where[0]}")


if __name__ == "__main__":
    main(sys.argv[1])
