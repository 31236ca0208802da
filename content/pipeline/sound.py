"""Turns ABC scores and sox recipes into level-matched WAV files, never through a shell."""

import glob
import os
import shlex
import subprocess
import tempfile

from .errors import ContentError

# Peak levels in dBFS: music sits under the effects.
MUSIC_PEAK = -14
EFFECT_PEAK = -6
RATE = 44100
# Step names for the stamps, which hash this file's code as well.
STEP_MUSIC = f"music 2 abc2midi fluidsynth TimGM6mb rate {RATE} peak {MUSIC_PEAK} trim -60dB"
STEP_EFFECT = f"effect 2 sox rate {RATE} peak {EFFECT_PEAK}"
# Effects that read or write files other than the ones this step names.
FORBIDDEN = {"noiseprof", "noisered", "newfile", "restart"}


def sound_font():
    for path in sorted(glob.glob("/usr/share/sounds/sf2/*.sf2")):
        if "timgm6mb" in os.path.basename(path).lower():
            return path
    raise ContentError("/usr/share/sounds/sf2", "the TimGM6mb sound font is not installed (timgm6mb-soundfont)")


def _run(source, args, what):
    result = subprocess.run(args, capture_output=True, text=True, stdin=subprocess.DEVNULL)
    if result.returncode != 0:
        lines = [l for l in (result.stderr + result.stdout).strip().splitlines() if l.strip()]
        raise ContentError(source, f"{what} failed: {lines[-1] if lines else 'exit ' + str(result.returncode)}")
    return result


def music(source, out_wav):
    with tempfile.TemporaryDirectory() as tmp:
        midi = os.path.join(tmp, "score.mid")
        result = _run(source, ["abc2midi", source, "-o", midi], "abc2midi")
        errors = [l for l in result.stdout.splitlines() if l.lower().startswith("error")]
        if errors or not os.path.exists(midi):
            raise ContentError(source, f"abc2midi: {errors[0] if errors else 'no tune in the score'}")
        raw = os.path.join(tmp, "raw.wav")
        _run(source, ["fluidsynth", "-ni", "-q", "-F", raw, "-r", str(RATE), sound_font(), midi], "fluidsynth")
        # Trim leading silence and the silent tail, keep a short ring-out, then match the level.
        _run(source, ["sox", raw, "-b", "16", out_wav, "silence", "1", "0.01", "-60d", "reverse",
                      "silence", "1", "0.05", "-60d", "reverse", "gain", "-n", str(MUSIC_PEAK)], "sox")


def recipe_lines(source):
    """The effect chains of a recipe: one `sox -n out.wav EFFECTS` a line; # starts a comment."""
    try:
        with open(source, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise ContentError(source, f"cannot read the recipe ({e})") from None
    chains = []
    for number, line in enumerate(text.splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        try:
            words = shlex.split(line)
        except ValueError as e:
            raise ContentError(source, f"line {number}: {e}") from None
        if words[0] != "synth":
            raise ContentError(source, f"line {number}: a recipe line starts with 'synth'")
        bad = [w for w in words if w in FORBIDDEN]
        if bad:
            raise ContentError(source, f"line {number}: {bad[0]!r} is not allowed in a recipe")
        chains.append((number, words))
    if not chains:
        raise ContentError(source, "the recipe has no synth line")
    return chains


def effect(source, out_wav):
    chains = recipe_lines(source)
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for number, words in chains:
            part = os.path.join(tmp, f"part{number}.wav")
            _run(source, ["sox", "-n", "-r", str(RATE), "-c", "1", "-b", "16", part] + words,
                 f"sox on line {number}")
            parts.append(part)
        mixed = parts[0]
        if len(parts) > 1:
            mixed = os.path.join(tmp, "mixed.wav")
            _run(source, ["sox", "-m"] + parts + [mixed], "sox mix")
        _run(source, ["sox", mixed, "-b", "16", out_wav, "gain", "-n", str(EFFECT_PEAK)], "sox")
