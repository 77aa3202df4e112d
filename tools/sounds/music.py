"""The two music loops. A step is an eighth note. Each ends on its dominant, which leads back."""

from functools import partial

from notation import (BASS, CELESTA, CLARINET, ELECTRIC_PIANO, FLUTE, GUITAR, HARP, MARIMBA,
                      PIZZICATO, STRINGS, VIBRAPHONE, Part, Piece, accompany, melody)


def home():
    """A stroll in F major: theme, answer, a flute's bridge, and the theme again with a clarinet."""
    voicings = {  # two bass notes, then the chord
        "F": "F2 C3 A3 C4 F4", "F7": "F2 A2 A3 C4 Eb4", "Gm7": "G2 D3 Bb3 D4 F4",
        "Am7": "A2 E2 G3 C4 E4", "Bb": "Bb2 F2 Bb3 D4 F4", "Bbmaj7": "Bb2 F2 A3 D4 F4",
        "Bbm6": "Bb2 Bb2 G3 Db4 F4", "C": "C3 G2 G3 C4 E4", "Csus": "C3 G2 G3 C4 F4",
        "C7": "C3 C3 G3 Bb3 E4", "Dm7": "D3 A2 A3 C4 F4",
    }
    opening = """A4:1 C5 F5:2 E5:1 F5 A5:2 | G5:3 E5:1 C5:4 |
                 D5:1 F5 A5:2 G5:1 F5 D5:2 | E5:2 D5:1 E5 G5:2 - |"""
    theme = opening + """A4:1 C5 F5:2 E5:1 F5 A5:2 | C6:3 A5:1 F5:4 |
                         G5:1 A5 Bb5:2 A5:1 G5 D5:2 | G5:6 -:2"""
    climb = "A4:1 C5 F5:2 G5:1 A5 C6:2 | D6:3 Bb5:1 G5:2 F5 |"
    answer = opening + climb + "Bb5:1 A5 G5:2 D5 E5 | F5:6 -:2"
    bridge = """D5:4 F5:2 A5 | G5:6 E5:2 | C5:4 E5:2 G5 | F5:6 -:2 |
                Bb4:3 D5:1 F5:2 D5 | C5:3 E5:1 G5:2 E5 | D5:2 F5 A5 Bb5 | G5:7 -:1"""
    reprise = opening + climb + "A5:3 F5:1 C5:2 A4 | G4:4 -"
    counter = """C4:4 F4 | E4:6 G4:2 | F4:4 D4 | C4:4 E4:3 -:1 |
                 F4:4 Eb4 | D4:4 Db4 | C4:7 -:1 | D4:4 E4:3 -:1"""
    echoes = "-:8 | -:5 E6:1 G6:2 | -:8 | -:6 E6:1 C6 | -:8 | -:8 | -:8 | -:3 C6:1 A5 C6 F6:2"

    opening_chords = "F | Am7 | Bbmaj7 | C |"
    theme_chords = opening_chords + "F | Dm7 | Gm7 | Csus C7"
    answer_chords = opening_chords + "F7 | Bb Bbm6 | Gm7 C7 | F"
    bridge_chords = "Bbmaj7 | C | Am7 | Dm7 | Gm7 | Am7 | Bbmaj7 | Csus C7"
    reprise_chords = opening_chords + "F7 | Bb Bbm6 | F | Gm7 C7"
    chords = "|".join([theme_chords, answer_chords, bridge_chords, reprise_chords])

    sing = partial(melody, bar=8)
    play = partial(accompany, voicings=voicings, bar=8)
    off_beats = "-:2 2+3+4 - 2+3+4"
    return Piece(tempo=98, bar=8, bars=32, swing=0.16, parts=[
        Part(MARIMBA, sing(theme) + sing(answer, first_bar=9) + sing(reprise, first_bar=25),
             velocity=84, pan=0.1, ring=1),
        Part(FLUTE, sing(bridge, first_bar=17), velocity=58, pan=0.1),
        Part(CLARINET, sing(counter, first_bar=25), velocity=39, pan=-0.2),
        Part(CELESTA, sing(echoes, first_bar=9), velocity=54, pan=0.45, ring=2),
        Part(GUITAR, play(chords, figure="2:1 3 4 3 2 3 4:2"), velocity=54, pan=-0.35, ring=0.9),
        Part(PIZZICATO, play(answer_chords, figure=off_beats, first_bar=9)
             + play(reprise_chords, figure=off_beats, first_bar=25), velocity=42, pan=0.35),
        Part(STRINGS, play(bridge_chords, figure="2+3+4:4 2+3+4", first_bar=17), velocity=31),
        Part(BASS, play(chords, figure="0:3 -:1 1:3 -:1"), velocity=62),
    ])


def feel():
    """A slow waltz in G major, sparse enough to think to: theme, answer, a middle in E minor, the
    theme on the celesta, and a coda."""
    voicings = {  # the bass note, then the chord
        "G": "G2 G3 B3 D4", "G7": "G2 F3 B3 D4", "G/B": "B2 G3 B3 D4", "Am7": "A2 G3 C4 E4",
        "A7": "A2 G3 C#4 E4", "Bm7": "B2 F#3 A3 D4", "C": "C3 G3 C4 E4", "Cmaj7": "C3 G3 B3 E4",
        "Cm6": "C3 G3 A3 Eb4", "D": "D3 F#3 A3 D4", "Dsus": "D3 G3 A3 D4", "D7": "D3 F#3 A3 C4",
        "Em": "E2 G3 B3 E4",
    }
    opening = "B4:2 D5:3 G5:1 | F#5:4 D5:2 | E5:3 D5:1 C5:2 | D5:6 |"
    theme = opening + "C5:2 E5:3 A5:1 | G5:4 E5:2 | D5:3 B4:1 G4:2 | A4:6"
    answer = opening + "C5:2 E5:3 G5:1 | B5:4 G5:2 | A5:3 E5:1 F#5:2 | G5:6"
    middle = """B4:4 G4:1 A4 | B4:2 A4 F#4 | G4:4 E4:1 G4 | D4:4 -:2 |
                C5:4 A4:1 B4 | D5:2 B4 G4 | E4:2 G4 C#5 | D5:5 -:1"""
    coda = """E5:4 G5:2 | Eb5:4 G5:2 | D5:3 B4:1 D5:2 | G5:6 |
              E5:3 C5:1 B4:2 | A4:4 E5:2 | D5:6 | -:2 F#4 A4"""
    counter = "D4:6 | F#4:6 | G4:4 E4:2 | G4:5 -:1 | E4:6 | G4:6 | C5:4 A4:2 | B4:5 -:1"

    opening_chords = "G | Bm7 | C | G/B |"
    theme_chords = opening_chords + "Am7 | Cmaj7 | G | D"
    answer_chords = opening_chords + "Am7 | Cmaj7 | D7 | G"
    middle_chords = "Em | Bm7 | Cmaj7 | G | Am7 | G/B | A7 | D"
    reprise_chords = opening_chords + "Am7 | Cmaj7 | D7 | G7"
    coda_chords = "C | Cm6 | G/B | Em | Cmaj7 | Am7 | Dsus | D7"
    chords = "|".join([theme_chords, answer_chords, middle_chords, reprise_chords, coda_chords])

    sing = partial(melody, bar=6)
    play = partial(accompany, voicings=voicings, bar=6)
    return Piece(tempo=90, bar=6, bars=40, parts=[
        Part(VIBRAPHONE, sing(theme) + sing(answer, first_bar=9) + sing(coda, first_bar=33),
             velocity=98, pan=0.15, ring=0.3),
        Part(CLARINET, sing(middle, first_bar=17), velocity=47, pan=0.1),
        Part(CELESTA, sing(answer, first_bar=25), velocity=72, pan=0.2, ring=1),
        Part(FLUTE, sing(counter, first_bar=25), velocity=38, pan=-0.15),
        Part(HARP, play(theme_chords + "|" + answer_chords, figure="-:1 1 2 3 2:2")
             + play(reprise_chords + "|" + coda_chords, figure="-:1 1 2 3 2 1", first_bar=25),
             velocity=51, pan=-0.35, ring=1),
        Part(PIZZICATO, play(middle_chords, figure="-:2 1+2+3 2+3", first_bar=17),
             velocity=44, pan=-0.3),
        Part(ELECTRIC_PIANO, play("|".join(chords.split("|")[8:]), figure="1+2+3:6", first_bar=9),
             velocity=30, pan=0.3),
        Part(BASS, play(chords, figure="0:5"), velocity=58),
    ])


MUSIC = {"bgm_home": home(), "bgm_feel": feel()}
