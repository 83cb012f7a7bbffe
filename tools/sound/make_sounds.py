#!/usr/bin/env python3
"""Synthesises the game's sounds as small WAV files (mono, 16 bit, 22050 Hz).

Standard library only. Run from anywhere:  python3 tools/sound/make_sounds.py [CONTENT_DIR]
Reads the clip paths named by CONTENT_DIR/Export/Table/Sound.json and Sounds.json and writes one
clip per path to CONTENT_DIR/Export/<path>.wav (CONTENT_DIR defaults to the repository's content/).
Paths under Audio/Music/ get a music loop, the others a short effect whose kind follows its name
(buttons, taps, falls, specials, wins, losses). The output depends on this file and the tables only;
a file that would not change is left alone, and WAV files under Export/Audio that no table names any
more are removed.
"""

import array
import json
import math
import os
import random
import struct
import sys
import zlib

RATE = 22050
PEAK = 0.8  # of full scale
# Played by name from code rather than named by a table.
EXTRA_CLIPS = ["Audio/Music/music_04", "Audio/Sfx/fish_bubble", "Audio/Sound/turntable01"]


# ---------------------------------------------------------------- output

def wav_bytes(samples):
    pcm = array.array("h", (max(-32767, min(32767, int(round(s * 32767)))) for s in samples))
    if sys.byteorder != "little":
        pcm.byteswap()
    frames = pcm.tobytes()
    header = b"RIFF" + struct.pack("<I", 36 + len(frames)) + b"WAVE"
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE * 2, 2, 16)
    return header + fmt + b"data" + struct.pack("<I", len(frames)) + frames


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # Two builds may write the same file at once: each writes its own temporary file and renames it.
    tmp = "%s.%d.tmp" % (path, os.getpid())
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def normalise(samples, peak=PEAK):
    top = max((abs(s) for s in samples), default=0)
    if top <= 0:
        return samples
    return [s * peak / top for s in samples]


# ---------------------------------------------------------------- building blocks

def envelope(i, n, attack, release):
    """Linear attack and exponential-looking release over n samples."""
    a = max(1, int(attack * RATE))
    if i < a:
        return i / a
    t = (i - a) / max(1, n - a)
    return (1 - t) ** release


def tone(freq_from, freq_to, seconds, wave="sine", attack=0.005, release=2.0, vibrato=0.0):
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / max(1, n - 1)
        f = freq_from * (freq_to / freq_from) ** t
        if vibrato:
            f *= 1 + 0.01 * math.sin(2 * math.pi * vibrato * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if wave == "sine":
            v = math.sin(2 * math.pi * p)
        elif wave == "square":
            v = 0.6 if p < 0.5 else -0.6
        elif wave == "triangle":
            v = 4 * abs(p - 0.5) - 1
        else:  # soft: sine with a little second harmonic
            v = math.sin(2 * math.pi * p) + 0.3 * math.sin(4 * math.pi * p)
        out.append(v * envelope(i, n, attack, release))
    return out


def noise(seconds, rng, release=3.0, smooth=0.0):
    n = int(seconds * RATE)
    out = []
    last = 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        last = last * smooth + v * (1 - smooth)  # a one-pole low pass
        out.append(last * envelope(i, n, 0.002, release))
    return out


def mix_into(target, part, at_seconds=0.0, gain=1.0):
    start = int(at_seconds * RATE)
    need = start + len(part)
    if len(target) < need:
        target.extend([0.0] * (need - len(target)))
    for i, v in enumerate(part):
        target[start + i] += v * gain
    return target


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


# ---------------------------------------------------------------- effects by kind

def button(rng, pitch):
    return mix_into(tone(pitch * 2, pitch * 1.6, 0.06, "triangle", 0.001, 3), noise(0.01, rng), 0, 0.2)


def tap(rng, pitch):
    out = tone(pitch * 1.5, pitch * 0.7, 0.14, "soft", 0.001, 2.5)
    return mix_into(out, noise(0.05, rng, 4, 0.5), 0, 0.5)


def fall(rng, pitch):
    return tone(pitch * 2, pitch * 0.5, 0.3, "sine", 0.005, 1.5)


def special(rng, pitch):
    out = noise(0.55, rng, 2.5, 0.7)
    mix_into(out, tone(pitch * 0.5, pitch * 0.25, 0.5, "square", 0.002, 2), 0, 0.5)
    return mix_into(out, tone(pitch * 3, pitch, 0.25, "sine", 0.002, 2), 0, 0.4)


def win(rng, pitch):
    out = []
    for k, step in enumerate((0, 4, 7, 12)):
        mix_into(out, tone(pitch * 2 ** (step / 12), pitch * 2 ** (step / 12), 0.3, "soft", 0.005, 2), k * 0.09)
    return out


def loss(rng, pitch):
    out = []
    for k, step in enumerate((0, -3, -6, -10)):
        f = pitch * 2 ** (step / 12)
        mix_into(out, tone(f, f * 0.97, 0.32, "triangle", 0.01, 1.5, vibrato=5), k * 0.16)
    return out


def chime(rng, pitch):
    out = tone(pitch * 2, pitch * 2, 0.35, "sine", 0.002, 3)
    return mix_into(out, tone(pitch * 3, pitch * 3, 0.25, "sine", 0.002, 3), 0.02, 0.4)


# The first kind one of whose words appears in the clip's name.
KINDS = [
    (loss, ("wrong", "fail", "lose", "loss", "retry")),
    (win, ("win", "star", "complete", "reward", "gift", "coin", "combo", "bouns", "bonus_win", "score",
           "extra", "taskover", "unlock", "getstar")),
    (special, ("bomb", "rocket", "disco", "blast", "tornado", "hammer", "cropper", "weight", "flash", "chain",
               "booster_blast", "booster_place", "shuffle", "burst")),
    (fall, ("fall", "drop", "fly", "slide", "transition")),
    (button, ("btn", "click", "back", "select", "letter", "longpress", "pageturn", "panel", "task_open",
              "newtask", "logo")),
    (tap, ("pop", "break", "crack", "hit", "shoot", "collect", "hatch", "open", "fizz", "spread", "match",
           "bubble", "flicker", "light", "run", "jump", "one_shot", "clear")),
]


def effect(name):
    seed = zlib.crc32(name.encode())
    rng = random.Random(seed)
    pitch = note(-12 + seed % 12)  # a step of the octave above A3, kept by name
    lower = name.lower()
    for make, words in KINDS:
        if any(w in lower for w in words):
            return make(rng, pitch)
    return chime(rng, pitch)


# ---------------------------------------------------------------- music

def music(name):
    """A loop of four bars: bass, chords and a pentatonic tune, picked by the name."""
    seed = zlib.crc32(name.encode())
    rng = random.Random(seed)
    bpm = 96 + seed % 5 * 8
    beat = 60.0 / bpm
    length = int(16 * beat * RATE)
    root = -21 + seed % 7  # semitones from A4
    progression = [(0, 4, 7), (9, 12, 16), (5, 9, 12), (7, 11, 14)]
    scale = [0, 2, 4, 7, 9, 12, 14, 16]
    cache = {}

    def voice(semis, seconds, wave, release):
        key = (semis, seconds, wave, release)
        if key not in cache:
            f = note(semis)
            cache[key] = tone(f, f, seconds, wave, 0.01, release)
        return cache[key]

    out = [0.0] * length
    for bar, chord in enumerate(progression):
        start = bar * 4 * beat
        for b in range(4):
            mix_into(out, voice(root + chord[0] - 12, beat * 0.9, "triangle", 1.5), start + b * beat, 0.5)
        for semis in chord:
            mix_into(out, voice(root + semis, beat * 3.8, "soft", 1.2), start, 0.12)
        for eighth in range(8):
            if rng.random() < 0.6:
                semis = root + 12 + rng.choice(scale)
                mix_into(out, voice(semis, beat * 0.45, "sine", 2.5), start + eighth * beat / 2, 0.3)
    # Whatever rang past the end wraps round to the start, so the loop has no seam.
    for i in range(length, len(out)):
        out[i - length] += out[i]
    return out[:length]


# ---------------------------------------------------------------- main

def clip_paths(content):
    tables = os.path.join(content, "Export", "Table")
    paths = set(EXTRA_CLIPS)
    with open(os.path.join(tables, "Sound.json"), encoding="utf-8-sig") as f:
        paths.update(v for v in json.load(f).values() if isinstance(v, str) and v)
    with open(os.path.join(tables, "Sounds.json"), encoding="utf-8-sig") as f:
        paths.update(r["Sound_Res"] for r in json.load(f) if isinstance(r.get("Sound_Res"), str) and r["Sound_Res"])
    return sorted(p for p in paths if p.startswith("Audio/"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content")
    export = os.path.join(content, "Export")
    made = set()
    written = 0
    for path in clip_paths(content):
        name = path.rsplit("/", 1)[-1]
        samples = music(name) if path.startswith("Audio/Music/") else effect(name)
        target = os.path.normpath(os.path.join(export, path + ".wav"))
        made.add(target)
        written += write_if_changed(target, wav_bytes(normalise(samples, 0.5 if "Music" in path else PEAK)))
    removed = 0
    for folder, _, files in os.walk(os.path.join(export, "Audio")):
        for f in files:
            full = os.path.normpath(os.path.join(folder, f))
            if f.endswith(".wav") and full not in made:
                os.remove(full)
                removed += 1
    print("make_sounds: %d clips, %d written, %d removed" % (len(made), written, removed))


if __name__ == "__main__":
    main()
