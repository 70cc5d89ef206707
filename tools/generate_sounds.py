#!/usr/bin/env python3
"""Synthesises every music loop and sound effect of Haunt & Hide as WAV files.

Usage: python3 tools/generate_sounds.py [output_dir]
The default output directory is assets/Sound beside this tools/ folder.

Output: 16-bit PCM, mono, 22050 Hz, peaks at about -3 dBFS. The run is deterministic: every
sound draws from its own fixed-seed random generator, so rerunning gives the same bytes, and
changing one sound leaves the others untouched.

Music loops are mixed into a circular buffer (anything overhanging the end wraps to the start)
and get no fades, so they repeat without a seam; their tracks are composed so that the first
sample is close to silence. One-shot effects get short fade-in/fade-out edges against clicks.
Only the Python standard library is used.
"""

import math
import os
import random
import struct
import sys
import wave

SR = 22050
PEAK = 10 ** (-3 / 20)
RMS_CAP = 10 ** (-10 / 20)
TWO_PI = 2 * math.pi

NOTE_INDEX = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5,
              "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}


# ---------------------------------------------------------------- basic building blocks

def samples(seconds):
    return int(round(seconds * SR))


def midi(name):
    """'F#5' -> 78 (C4 = 60)."""
    return NOTE_INDEX[name[:-1]] + 12 * (int(name[-1]) + 1)


def hz(note):
    if isinstance(note, str):
        note = midi(note)
    return 440.0 * 2 ** ((note - 69) / 12)


def silence(n):
    return [0.0] * n


def mix(dest, src, start, gain=1.0, wrap=False):
    """Adds src into dest from sample index start; wraps around the end for loops."""
    n = len(dest)
    for i, s in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dest[j] += s * gain


def glide(n, f0, f1, curve=1.0):
    """Per-sample frequency from f0 to f1 (exponential in pitch); curve > 1 bends early."""
    if n <= 1:
        return [f0] * n
    ratio = f1 / f0
    return [f0 * ratio ** ((i / (n - 1)) ** (1 / curve)) for i in range(n)]


def vibrato(freqs, rate, depth, onset=0.0):
    """Adds a sine vibrato of relative depth that fades in over onset seconds."""
    out = []
    for i, f in enumerate(freqs):
        t = i / SR
        d = depth * (min(1.0, t / onset) if onset > 0 else 1.0)
        out.append(f * (1 + d * math.sin(TWO_PI * rate * t)))
    return out


def polyblep(t, dt):
    # Softens the saw's jump so high harmonics do not fold back as hiss.
    if t < dt:
        t /= dt
        return t + t - t * t - 1
    if t > 1 - dt:
        t = (t - 1) / dt
        return t * t + t + t + 1
    return 0.0


def osc(n, freq, shape="sine"):
    """Oscillator; freq is a number or a per-sample list. Starts at phase zero."""
    per_sample = isinstance(freq, list)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        f = freq[i] if per_sample else freq
        if shape == "sine":
            v = math.sin(TWO_PI * phase)
        elif shape == "tri":
            # Phase-shifted so it also starts at zero.
            p = (phase + 0.25) % 1.0
            v = 4 * abs(p - 0.5) - 1
        elif shape == "square":
            v = math.tanh(3.0 * math.sin(TWO_PI * phase)) / math.tanh(3.0)
        elif shape == "saw":
            dt = f / SR
            p = (phase + 0.5) % 1.0
            v = 2 * p - 1 - polyblep(p, dt)
        else:
            raise ValueError(shape)
        out[i] = v
        phase += f / SR
        if phase >= 1.0:
            phase -= 1.0
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def adsr(n, attack=0.005, decay=0.1, sustain=1.0, release=0.03):
    """Envelope that always ends at zero within n samples."""
    a, d, r = samples(attack), samples(decay), samples(release)
    env = [0.0] * n
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1 - (1 - sustain) * (i - a) / d
        else:
            v = sustain
        left = n - i
        if left < r:
            v *= left / r
        env[i] = v
    return env


def pluck_env(n, attack=0.003, tau=0.2, release=0.02):
    """Exponential decay after a quick attack, closed to zero at the end."""
    a, r = max(1, samples(attack)), max(1, samples(release))
    env = [0.0] * n
    for i in range(n):
        v = min(1.0, i / a) * math.exp(-i / (tau * SR))
        left = n - i
        if left < r:
            v *= left / r
        env[i] = v
    return env


def apply(signal, env):
    return [s * e for s, e in zip(signal, env)]


def add(*signals, gains=None):
    n = max(len(s) for s in signals)
    out = [0.0] * n
    for k, s in enumerate(signals):
        g = gains[k] if gains else 1.0
        for i, v in enumerate(s):
            out[i] += v * g
    return out


def svf(x, cutoff, q=0.707, mode="low"):
    """State-variable filter (trapezoidal, stable at any cutoff below Nyquist).

    cutoff is in Hz, a number or a per-sample list; mode is low, band (unity peak) or high.
    """
    per_sample = isinstance(cutoff, list)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * len(x)
    g = math.tan(math.pi * min(cutoff, SR * 0.45) / SR) if not per_sample else 0.0
    for i, v0 in enumerate(x):
        if per_sample:
            g = math.tan(math.pi * min(cutoff[i], SR * 0.45) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = v0 - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        if mode == "low":
            out[i] = v2
        elif mode == "band":
            out[i] = k * v1
        else:
            out[i] = v0 - k * v1 - v2
    return out


def formants(source, bands):
    """Vowel colouring: sum of band-passes given as (centre Hz or list, q, gain)."""
    return add(*[svf(source, f, q, "band") for f, q, _ in bands],
               gains=[g for _, _, g in bands])


def lerp_list(n, points):
    """Piecewise-linear curve through (time s, value) points, held after the last one."""
    out = [0.0] * n
    for i in range(n):
        t = i / SR
        if t <= points[0][0]:
            out[i] = points[0][1]
            continue
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
                break
        else:
            out[i] = points[-1][1]
    return out


# ---------------------------------------------------------------- instruments
# Each takes (frequency Hz, duration s, velocity 0..1) and returns samples ending at zero.

def inst_pluck(f, dur, vel):
    n = samples(dur)
    tone = add(osc(n, f, "tri"), osc(n, 2 * f, "sine"), gains=[1.0, 0.3])
    return apply(tone, pluck_env(n, tau=0.16)), vel


def inst_bell(f, dur, vel):
    n = samples(dur)
    tone = add(osc(n, f), osc(n, 2.0 * f), osc(n, 3.01 * f), gains=[1.0, 0.35, 0.12])
    return apply(tone, pluck_env(n, attack=0.002, tau=0.3)), vel


def inst_pizz(f, dur, vel):
    n = samples(dur)
    tone = add(osc(n, f), osc(n, 2 * f), osc(n, 3 * f), gains=[1.0, 0.5, 0.2])
    return apply(tone, pluck_env(n, attack=0.004, tau=0.09)), vel


def inst_bass(f, dur, vel):
    n = samples(dur)
    tone = add(osc(n, f, "tri"), osc(n, f, "square"), gains=[0.8, 0.25])
    return apply(svf(tone, 900), adsr(n, 0.004, 0.08, 0.6, 0.03)), vel


def inst_lead(f, dur, vel):
    n = samples(dur)
    freqs = vibrato([f] * n, 5.5, 0.006, onset=0.25)
    tone = svf(osc(n, freqs, "square"), 3200)
    return apply(tone, adsr(n, 0.01, 0.12, 0.75, 0.04)), vel


def inst_pad(f, dur, vel):
    n = samples(dur)
    tone = add(osc(n, f, "tri"), osc(n, f * 1.004, "tri"), gains=[0.5, 0.5])
    return apply(tone, adsr(n, 0.06, 0.2, 0.8, 0.12)), vel


def inst_brass(f, dur, vel):
    n = samples(dur)
    freqs = vibrato(glide(n, f * 0.97, f, curve=6), 5.0, 0.008, onset=0.3)
    bright = [400 + 2600 * e for e in adsr(n, 0.04, 0.25, 0.55, 0.08)]
    tone = svf(osc(n, freqs, "saw"), bright)
    return apply(tone, adsr(n, 0.02, 0.1, 0.85, 0.08)), vel


INSTRUMENTS = {"pluck": inst_pluck, "bell": inst_bell, "pizz": inst_pizz,
               "bass": inst_bass, "lead": inst_lead, "pad": inst_pad, "brass": inst_brass}


# ---------------------------------------------------------------- drums

def kick(rng):
    n = samples(0.26)
    body = apply(osc(n, glide(n, 150, 48, curve=4)), pluck_env(n, 0.001, 0.09, 0.02))
    click = apply(svf(noise(n, rng), 3000, mode="band"), pluck_env(n, 0.0005, 0.004, 0.001))
    return add(body, click, gains=[1.0, 0.3])


def snare(rng):
    n = samples(0.2)
    rattle = apply(svf(noise(n, rng), 2200, 0.9, "band"), pluck_env(n, 0.001, 0.05))
    body = apply(osc(n, glide(n, 240, 180)), pluck_env(n, 0.001, 0.04))
    return add(rattle, body, gains=[0.8, 0.5])


def hat(rng, tau=0.018):
    n = samples(0.09)
    return apply(svf(noise(n, rng), 7000, 0.8, "high"), pluck_env(n, 0.0005, tau, 0.01))


def tick(freq=2200.0):
    n = samples(0.04)
    return apply(osc(n, freq), pluck_env(n, 0.0005, 0.008, 0.005))


# ---------------------------------------------------------------- music helpers

def parse_line(line, start_beat, step=0.5):
    """Melody text, one token per step: a note name, '-' to hold, '.' for a rest."""
    notes, pos = [], start_beat
    for tok in line.split():
        if tok == "-":
            notes[-1][1] += step
        elif tok != ".":
            notes.append([pos, step, midi(tok)])
        pos += step
    return notes


class Loop:
    """A seamless loop of whole beats; notes and hits wrap around its end."""

    def __init__(self, bpm, beats):
        self.spb = SR * 60 / bpm
        self.buf = silence(int(round(beats * self.spb)))

    def at(self, beat):
        return int(round(beat * self.spb))

    def note(self, inst, beat, length, note, vel=1.0, gate=0.95):
        tone, v = INSTRUMENTS[inst](hz(note), length * gate * self.spb / SR, vel)
        mix(self.buf, tone, self.at(beat), v, wrap=True)

    def line(self, inst, text, start_beat, vel=1.0, step=0.5, transpose=0, gate=0.95):
        for beat, length, note in parse_line(text, start_beat, step):
            self.note(inst, beat, length, note + transpose, vel, gate)

    def chord(self, inst, beat, length, notes, vel=1.0, gate=0.95):
        for n in notes:
            self.note(inst, beat, length, n, vel / len(notes) ** 0.5, gate)

    def hit(self, sound, beat, gain=1.0):
        mix(self.buf, sound, self.at(beat), gain, wrap=True)


def arpeggio(chord, pattern):
    tones = chord + [c + 12 for c in chord] + [chord[0] + 24]
    return [tones[i] for i in pattern]


# ---------------------------------------------------------------- music loops

def music_spinner(rng):
    """Spinning-arrow music: a bright, bouncy ratchet of arpeggios."""
    loop = Loop(150, 16)
    chords = [[60, 64, 67], [65, 69, 72], [67, 71, 74], [60, 64, 67]]
    roots = [48, 41, 43, 48]
    pattern = [0, 1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3]
    for bar, chord in enumerate(chords):
        start = bar * 4
        for k, note in enumerate(arpeggio(chord, pattern)):
            loop.note("bell", start + k * 0.25, 0.25, note, 0.55 if k % 4 else 0.8, gate=1.0)
        # Oom-pah bass: root on the strong beats, fifth on the weak ones.
        for beat in range(4):
            bass = roots[bar] + (7 if beat % 2 else 0)
            loop.note("bass", start + beat, 0.5, bass, 0.9)
        loop.chord("pad", start, 4, [c - 12 for c in chord], 0.25, gate=0.98)
    for k in range(32):
        loop.hit(tick(2600 if k % 2 == 0 else 2000), k * 0.5, 0.35)
    for beat in range(0, 16, 2):
        loop.hit(kick(rng), beat, 0.6)
    return loop.buf


def music_hiding(rng):
    """Hiding music: sneaky tiptoe in A minor, pizzicato bass and staccato melody.

    32 s in four sections, so the 50 s hide phase does not hear the same bars every 8 s: the
    theme; the theme with a bell answer an octave up; a brighter middle in C major with a
    walking bass; the theme again over a busier kit with a turnaround back to the top."""
    loop = Loop(120, 64)
    bass = [
        "A2 . E3 . A2 . E3 .",
        "A2 . E3 . A2 . C3 B2",
        "D3 . A3 . D3 . A3 .",
        "E3 . B3 . E3 D#3 E3 G#2",
    ]
    melody = [
        "A4 . C5 . E5 D5 C5 .",
        "B4 . A4 . G#4 . A4 .",
        "D5 . F5 . A5 G5 F5 .",
        "E5 . G#4 . B4 . E5 .",
    ]
    answer = [
        ". . . . . . E6 D6",
        "C6 . . . . . . .",
        ". . . . . . A6 G6",
        "F6 . E6 . . . . .",
    ]
    middle_bass = [
        "F2 . A2 . C3 . A2 .",
        "C3 . E3 . G3 . E3 .",
        "G2 . B2 . D3 . B2 .",
        "E3 . G#3 . B3 . G#3 E3",
    ]
    middle = [
        "A4 . C5 . F5 . E5 D5",
        "E5 . . . G5 . E5 .",
        "D5 . B4 . G4 . B4 D5",
        "E5 - - . B4 . G#4 .",
    ]
    chords = [[57, 60, 64], [57, 60, 64], [50, 57, 62, 65], [52, 56, 59, 64]]
    middle_chords = [[53, 57, 60, 65], [48, 52, 55, 60], [55, 59, 62, 67], [52, 56, 59, 64]]
    for section in range(4):
        for bar in range(4):
            start = section * 16 + bar * 4
            if section == 2:
                loop.line("pizz", middle_bass[bar], start, 1.0, gate=0.9)
                loop.line("bell", middle[bar], start, 0.45, gate=0.6)
                loop.chord("pad", start, 4, middle_chords[bar], 0.22, gate=0.98)
                continue
            loop.line("pizz", bass[bar], start, 1.0, gate=0.9)
            loop.line("pluck", melody[bar], start, 0.6, gate=0.5)
            loop.chord("pad", start, 4, chords[bar], 0.18, gate=0.98)
            if section == 1:
                loop.line("bell", answer[bar], start, 0.3, gate=0.6)
    for k in range(128):
        section = k // 32
        loop.hit(hat(rng, 0.01), k * 0.5, 0.12 if k % 2 == 0 else 0.2)
        if section == 3 and k % 2 == 1:
            loop.hit(hat(rng, 0.006), k * 0.5 + 0.25, 0.1)  # busier: sixteenths
    for beat in range(0, 64, 4):
        loop.hit(tick(1500), beat + 3.75, 0.25)
        if beat >= 48:
            loop.hit(kick(rng), beat, 0.35)
            loop.hit(kick(rng), beat + 2.5, 0.25)
    # The turnaround: a rising run into the top of the loop.
    loop.line("pluck", "E4 G#4 B4 D5 E5 G#5 B5 .", 62, 0.5, step=0.25, gate=0.6)
    return loop.buf


def footstep(rng, pitch):
    n = samples(0.5)
    thump = apply(osc(n, glide(n, 170 * pitch, 55 * pitch, curve=3)),
                  pluck_env(n, 0.002, 0.08, 0.05))
    scuff = apply(svf(noise(n, rng), 500 * pitch, 0.9), pluck_env(n, 0.002, 0.035, 0.05))
    return add(thump, scuff, gains=[1.0, 0.9])


def music_footsteps(rng):
    """The ghost walking: slow heavy steps over a soft low hum."""
    length = 6.0
    buf = silence(samples(length))
    for k in range(8):
        mix(buf, footstep(rng, 1.0 if k % 2 == 0 else 0.88), samples(k * 0.75), 1.0, True)
    # Whole numbers of cycles per loop keep the hum seamless.
    for i in range(len(buf)):
        t = i / SR
        swell = 0.6 + 0.4 * math.cos(TWO_PI * t / 3.0 + math.pi)
        hum = math.sin(TWO_PI * 55 * t) + 0.5 * math.sin(TWO_PI * 82.5 * t)
        buf[i] += 0.12 * swell * hum
    return buf


def chomp(rng, pitch):
    n = samples(0.22)
    crunch = silence(n)
    for _ in range(rng.randint(4, 7)):
        m = samples(rng.uniform(0.01, 0.03))
        burst = apply(svf(noise(m, rng), rng.uniform(1200, 2600), 1.2, "band"),
                      pluck_env(m, 0.001, 0.006, 0.003))
        mix(crunch, burst, samples(rng.uniform(0.0, 0.09)), rng.uniform(0.5, 1.0))
    squelch = apply(svf(osc(n, glide(n, 190 * pitch, 95 * pitch), "saw"), 600, 1.5),
                    pluck_env(n, 0.01, 0.07, 0.04))
    return add(svf(crunch, 5000), squelch, gains=[0.7, 0.8])


def music_chewing(rng):
    """A ghost munching: rhythmic chomps in groups of three with a gulp at the end."""
    length = 4.0
    buf = silence(samples(length))
    t = 0.0
    for group in range(4):
        for k in range(3):
            pitch = rng.uniform(0.85, 1.15)
            mix(buf, chomp(rng, pitch), samples(t + rng.uniform(0.0, 0.02)), 1.0, True)
            t += 0.27
        t += 0.19
    n = samples(0.2)
    gulp = apply(osc(n, glide(n, 320, 90, curve=2)), adsr(n, 0.01, 0.05, 0.8, 0.08))
    mix(buf, gulp, samples(3.7), 0.7, True)
    return buf


def drums_four(loop, rng, beats, offbeat_hats=True):
    for beat in range(beats):
        loop.hit(kick(rng), beat, 0.9)
        if beat % 2 == 1:
            loop.hit(snare(rng), beat, 0.7)
        loop.hit(hat(rng), beat + 0.5, 0.35 if offbeat_hats else 0.2)
        loop.hit(hat(rng, 0.008), beat, 0.15)


def music_race1(rng):
    """Race track one: four-on-the-floor in G major with an octave-pumping bass."""
    loop = Loop(140, 16)
    chords = [[55, 59, 62], [52, 55, 59], [48, 52, 55], [50, 54, 57]]
    roots = ["G2", "E2", "C2", "D2"]
    melody = [
        "D5 - G5 - A5 B5 A5 G5",
        "E5 - G5 - B5 - A5 G5",
        "E5 - G5 - C6 - B5 A5",
        "F#5 - A5 - D6 - C6 A5",
    ]
    for bar in range(4):
        start = bar * 4
        root = midi(roots[bar])
        for k in range(8):
            loop.note("bass", start + k * 0.5, 0.5, root + (12 if k % 2 else 0), 0.8, gate=0.8)
        for beat in range(4):
            loop.chord("pad", start + beat + 0.5, 0.5, [c + 12 for c in chords[bar]], 0.4, 0.7)
        loop.line("lead", melody[bar], start, 0.45)
    drums_four(loop, rng, 16)
    return loop.buf


def music_race2(rng):
    """Race track two: syncopated and sparkly in F major, bell lead over a plucked arp."""
    loop = Loop(150, 16)
    chords = [[53, 57, 60], [48, 52, 55], [50, 53, 57], [46, 50, 53]]
    roots = ["F2", "C2", "D2", "A#1"]
    melody = [
        "C6 A5 F5 A5 C6 - D6 C6",
        "E5 G5 C6 - G5 - E5 G5",
        "F5 A5 D6 - C6 A5 F5 A5",
        "D6 - C6 - A#5 - G5 A5",
    ]
    pattern = [0, 1, 2, 3, 2, 1, 0, 1] * 2
    bass_steps = [0, 1.5, 2, 3, 3.5]
    for bar in range(4):
        start = bar * 4
        root = midi(roots[bar])
        for step in bass_steps:
            loop.note("bass", start + step, 0.5, root, 0.9, gate=0.8)
        for k, note in enumerate(arpeggio(chords[bar], pattern)):
            loop.note("pluck", start + k * 0.25, 0.25, note + 12, 0.3, gate=1.0)
        loop.line("bell", melody[bar], start, 0.55)
        loop.line("lead", melody[bar], start, 0.15, transpose=-12)
    for bar in range(4):
        for step in (0, 2, 3.5):
            loop.hit(kick(rng), bar * 4 + step, 0.9)
    for beat in range(16):
        if beat % 2 == 1:
            loop.hit(snare(rng), beat, 0.75)
        for k in range(4):
            loop.hit(hat(rng, 0.01), beat + k * 0.25, 0.28 if k == 2 else 0.14)
    return loop.buf


def suction_pull(rng, seconds, variation):
    n = samples(seconds)
    env = [e * e * (3 - 2 * e) for e in lerp_list(n, [(0, 0), (0.3, 1), (seconds - 0.3, 1),
                                                      (seconds, 0)])]
    sweep = glide(n, 350 * variation, 1900 * variation, curve=1.5)
    wobble = [f * (1 + 0.08 * math.sin(TWO_PI * 7 * i / SR)) for i, f in enumerate(sweep)]
    # Two band-passes in a row give the rising 'hoo' a clear pitch.
    air = svf(svf(noise(n, rng), wobble, 2.5, "band"), wobble, 2.5, "band")
    rumble = svf(noise(n, rng), 180, 0.8)
    whine = osc(n, vibrato(glide(n, 220 * variation, 520 * variation), 6, 0.02))
    return apply(add(air, rumble, whine, gains=[1.0, 0.5, 0.12]), env)


def music_suction(rng):
    """A looping vacuum whoosh: two rising pulls of two seconds each."""
    buf = silence(samples(4.0))
    mix(buf, suction_pull(rng, 2.0, 1.0), 0, 1.0, True)
    mix(buf, suction_pull(rng, 2.0, 1.06), samples(2.0), 1.0, True)
    return buf


# ---------------------------------------------------------------- effects

def fx_transform(rng):
    """Transformation: a rising sparkle, a whoosh and a poof into a shimmering chord."""
    buf = silence(samples(1.25))
    scale = [0, 2, 4, 7, 9]
    for k in range(14):
        note = 72 + 12 * (k // 5) + scale[k % 5]
        tone, v = inst_bell(hz(note), 0.3, 0.5)
        mix(buf, tone, samples(k * 0.048 + rng.uniform(0, 0.008)), v)
    n = samples(0.75)
    whoosh = apply(svf(noise(n, rng), glide(n, 400, 6000), 1.8, "band"),
                   [math.sin(math.pi * i / n) ** 2 for i in range(n)])
    mix(buf, whoosh, 0, 0.6)
    n = samples(0.3)
    poof = add(apply(svf(noise(n, rng), 1400), pluck_env(n, 0.002, 0.07)),
               apply(osc(n, glide(n, 160, 60)), pluck_env(n, 0.002, 0.06)))
    mix(buf, poof, samples(0.68), 0.9)
    for note in (84, 88, 91, 96):
        tone, v = inst_bell(hz(note), 0.55, 0.35)
        mix(buf, tone, samples(0.7), v)
    return buf


VOWEL_A = [(800, 6, 1.0), (1200, 8, 0.7), (2800, 10, 0.35)]


def voice_source(pitch, rng, breath=0.03):
    """Buzz with a voice-like downward tilt, so the vowel bands carry the sound."""
    n = len(pitch)
    buzz = svf(osc(n, pitch, "saw"), 1400, 0.6)
    return add(buzz, noise(n, rng), gains=[1.0, breath])


def voiced(source, bands):
    return svf(formants(source, bands), 3600, 0.6)


def fx_roar(rng):
    """Ghost roar: a growling cartoon 'raaawr' that rises, then sinks."""
    n = samples(1.3)
    pitch = lerp_list(n, [(0, 95), (0.25, 135), (0.8, 115), (1.3, 70)])
    growl_rate = 31.0
    source = osc(n, vibrato(pitch, 5, 0.02), "saw")
    source = [s * (1 + 0.45 * math.sin(TWO_PI * growl_rate * i / SR)) for i, s in enumerate(source)]
    breath = svf(noise(n, rng), 900, 0.7)
    source = add(source, breath, gains=[1.0, 0.35])
    f1 = lerp_list(n, [(0, 450), (0.3, 700), (1.3, 520)])
    voice = voiced(source, [(f1, 5, 1.0), (1050, 6, 0.6), (2400, 8, 0.25)])
    voice = svf(add(voice, svf(source, 300), gains=[1.0, 0.5]), 2200, 0.6)
    return apply(voice, adsr(n, 0.08, 0.2, 0.85, 0.45))


def fx_scream1(rng):
    """Caught! A falling cartoon 'aaaah'."""
    n = samples(1.1)
    pitch = vibrato(lerp_list(n, [(0, 380), (0.1, 470), (1.1, 290)]), 7, 0.035, onset=0.4)
    voice = voiced(voice_source(pitch, rng), VOWEL_A)
    return apply(voice, adsr(n, 0.04, 0.2, 0.8, 0.3))


def fx_scream2(rng):
    """Caught! A wobbly two-part 'wa-aaah'."""
    n = samples(0.95)
    pitch = vibrato(lerp_list(n, [(0, 400), (0.22, 540), (0.32, 500), (0.95, 340)]),
                    9, 0.05, onset=0.3)
    source = voice_source(pitch, rng)
    # From a rounded 'w' into an open 'a'.
    f1 = lerp_list(n, [(0, 320), (0.1, 820)])
    f2 = lerp_list(n, [(0, 800), (0.1, 1250)])
    voice = voiced(source, [(f1, 6, 1.0), (f2, 8, 0.7), (2700, 10, 0.3)])
    dip = lerp_list(n, [(0, 1), (0.26, 1), (0.3, 0.55), (0.36, 1)])
    return apply(apply(voice, dip), adsr(n, 0.03, 0.15, 0.85, 0.3))


def fx_death1(rng):
    """Knocked out: three falling notes and a wobbly slide down."""
    buf = silence(samples(1.2))
    for k, note in enumerate((71, 70, 69)):
        n = samples(0.13)
        tone = apply(osc(n, hz(note), "square"), adsr(n, 0.004, 0.05, 0.7, 0.02))
        mix(buf, svf(tone, 2500), samples(k * 0.14), 0.7)
    n = samples(0.75)
    slide = vibrato(glide(n, hz(68), hz(55)), 8, 0.03)
    tone = apply(svf(osc(n, slide, "square"), 2000), adsr(n, 0.005, 0.1, 0.8, 0.25))
    mix(buf, tone, samples(0.42), 0.7)
    n = samples(0.2)
    thud = apply(osc(n, glide(n, 120, 50)), pluck_env(n, 0.002, 0.05))
    mix(buf, thud, samples(0.98), 0.8)
    return buf


def fx_death2(rng):
    """Knocked out: a slide whistle down and a soft plop."""
    buf = silence(samples(1.0))
    n = samples(0.72)
    slide = vibrato(glide(n, 1400, 260, curve=0.8), 6, 0.015)
    whistle = add(osc(n, slide), noise(n, rng), gains=[1.0, 0.02])
    mix(buf, apply(whistle, adsr(n, 0.02, 0.1, 0.9, 0.1)), 0, 0.7)
    n = samples(0.26)
    plop = add(apply(osc(n, glide(n, 180, 55)), pluck_env(n, 0.002, 0.07)),
               apply(svf(noise(n, rng), 700), pluck_env(n, 0.002, 0.04)), gains=[1.0, 0.6])
    mix(buf, plop, samples(0.72), 0.9)
    return buf


def fx_victory(rng):
    """Victory fanfare: a brass run up to a held major chord with sparkles."""
    buf = silence(samples(1.5))
    run = [("G4", 0.0), ("C5", 0.1), ("E5", 0.2), ("G5", 0.3), ("E5", 0.45)]
    for name, start in run:
        tone, _ = inst_brass(hz(name), 0.13, 1.0)
        mix(buf, tone, samples(start), 0.6)
    for name in ("C5", "E5", "G5", "C6"):
        tone, _ = inst_brass(hz(name), 0.95, 1.0)
        mix(buf, tone, samples(0.55), 0.32)
    for k in range(6):
        note = rng.choice([96, 100, 103, 108])
        tone, v = inst_bell(hz(note), 0.3, 0.25)
        mix(buf, tone, samples(0.6 + k * 0.12), v)
    return buf


def fx_defeat(rng):
    """Defeat: a sad trombone 'wah wah wah waaah'."""
    buf = silence(samples(1.5))
    notes = [("D4", 0.0, 0.3), ("C#4", 0.3, 0.3), ("C4", 0.6, 0.3), ("B3", 0.9, 0.6)]
    for k, (name, start, dur) in enumerate(notes):
        n = samples(dur)
        f = hz(name)
        freqs = glide(n, f * 0.97, f, curve=5)
        if k == 3:
            freqs = vibrato(lerp_list(n, [(0, f), (0.35, f), (0.6, f * 0.94)]), 6, 0.025, 0.1)
        wah = lerp_list(n, [(0, 300), (0.08, 1500), (dur, 450)])
        tone = apply(svf(osc(n, freqs, "saw"), wah, 1.6), adsr(n, 0.02, 0.1, 0.85, 0.06))
        mix(buf, tone, samples(start), 0.8)
    return buf


def fx_coin(rng):
    """Purchase: a two-note coin chime."""
    buf = silence(samples(0.42))
    n = samples(0.08)
    mix(buf, apply(osc(n, hz("B5"), "square"), adsr(n, 0.002, 0.02, 0.8, 0.01)), 0, 0.5)
    n = samples(0.34)
    high = add(osc(n, hz("E6"), "square"), osc(n, hz("E7")), gains=[1.0, 0.15])
    mix(buf, apply(high, pluck_env(n, 0.002, 0.12, 0.03)), samples(0.075), 0.5)
    return buf


def fx_trampoline(rng):
    """Jump pad: a springy 'boiiing'."""
    n = samples(0.7)
    rise = [120 + 380 * (1 - math.exp(-9 * i / SR)) for i in range(n)]
    depth = [0.2 * math.exp(-5 * i / SR) + 0.02 for i in range(n)]
    freqs = [f * (1 + d * math.sin(TWO_PI * 14 * i / SR)) for i, (f, d) in
             enumerate(zip(rise, depth))]
    spring = add(osc(n, freqs), osc(n, [2.01 * f for f in freqs]), gains=[1.0, 0.3])
    boing = apply(spring, pluck_env(n, 0.004, 0.22, 0.05))
    m = samples(0.08)
    thump = apply(osc(m, glide(m, 110, 50)), pluck_env(m, 0.001, 0.025))
    return add(boing, thump, gains=[0.8, 0.6])


def beep(freq, dur, bright=0.3):
    n = samples(dur)
    tone = add(osc(n, freq), osc(n, freq, "square"), gains=[1.0, bright])
    return apply(tone, adsr(n, 0.004, 0.06, 0.6, 0.05))


def fx_countdown(rng):
    """Start of a 3-2-1: three beeps a second apart, covering the whole count."""
    buf = silence(samples(2.25))
    for k in range(3):
        mix(buf, beep(880, 0.2), samples(k * 1.0), 0.8)
    return buf


def fx_go(rng):
    """Go: one long, higher beep."""
    n = samples(0.6)
    tone = add(osc(n, 1760), osc(n, 880, "square"), gains=[0.7, 0.35])
    return apply(tone, adsr(n, 0.004, 0.1, 0.75, 0.2))


def fx_alarm(rng):
    """Alarm: a two-tone siren, twice."""
    n = samples(1.2)
    freqs = [770 + 120 * math.tanh(4 * math.sin(TWO_PI * i / SR / 0.6)) for i in range(n)]
    tone = svf(osc(n, vibrato(freqs, 18, 0.004), "square"), 3000)
    return apply(tone, adsr(n, 0.02, 0.1, 1.0, 0.1))


# ---------------------------------------------------------------- interface sounds
# Short and soft: they answer fingers many times a minute, under the music and the effects.

def fx_click(rng):
    """A tap: a woody 'tok', mostly a pitched knock with a breath of noise."""
    n = samples(0.07)
    knock = apply(osc(n, glide(n, 1250, 700, curve=3)), pluck_env(n, 0.0008, 0.012, 0.01))
    tap = apply(svf(noise(n, rng), 4200, 1.2, "band"), pluck_env(n, 0.0005, 0.004, 0.004))
    return add(knock, tap, gains=[1.0, 0.35])


def fx_denied(rng):
    """Cannot do that: a low, soft double buzz, 'bzz-bzz', falling a little."""
    buf = silence(samples(0.32))
    for k, f in enumerate((196.0, 174.6)):
        n = samples(0.12)
        tone = svf(add(osc(n, f, "square"), osc(n, f * 1.01, "saw"), gains=[0.7, 0.4]), 1100)
        mix(buf, apply(tone, adsr(n, 0.004, 0.03, 0.7, 0.03)), samples(k * 0.15), 0.9)
    return buf


def fx_coin_collect(rng):
    """A coin landing in the purse: one bright, short 'ting'."""
    n = samples(0.22)
    ring = add(osc(n, hz("E6")), osc(n, hz("B6")), osc(n, 2 * hz("B6")),
               gains=[1.0, 0.6, 0.15])
    return apply(ring, pluck_env(n, 0.001, 0.06, 0.02))


def fx_card_pop(rng):
    """A result card springing in: a quick upward 'fwip' into a rounded pop."""
    n = samples(0.3)
    fwip = apply(svf(noise(n, rng), glide(n, 700, 5200), 2.0, "band"),
                 [math.sin(math.pi * min(1.0, i / (0.18 * SR))) ** 2 if i < 0.18 * SR else 0.0
                  for i in range(n)])
    m = samples(0.16)
    pop = apply(osc(m, glide(m, 300, 720, curve=2)), pluck_env(m, 0.002, 0.04, 0.03))
    mix(fwip, pop, samples(0.12), 0.9)
    return fwip


def fx_cheer(rng):
    """Won: a small crowd's 'yaaay' with clapping, swelling and fading."""
    length = 2.2
    buf = silence(samples(length))
    for _ in range(14):
        start = rng.uniform(0.0, 0.25)
        dur = rng.uniform(1.1, 1.8)
        n = samples(dur)
        f0 = rng.uniform(190, 420)
        pitch = vibrato(lerp_list(n, [(0, f0 * 0.9), (0.15, f0 * 1.12), (dur, f0 * 0.95)]),
                        rng.uniform(5, 7), 0.03, 0.2)
        vowel = [(rng.uniform(700, 900), 6, 1.0), (rng.uniform(1100, 1500), 8, 0.6),
                 (2700, 10, 0.3)]
        voice = voiced(voice_source(pitch, rng, 0.08), vowel)
        mix(buf, apply(voice, adsr(n, 0.08, 0.3, 0.7, 0.5)), samples(start),
            rng.uniform(0.25, 0.45))
    t = 0.05
    while t < length - 0.3:
        n = samples(0.05)
        clap = apply(svf(noise(n, rng), rng.uniform(1300, 2000), 1.1, "band"),
                     pluck_env(n, 0.0005, 0.012, 0.01))
        fade = 1.0 - t / length
        mix(buf, clap, samples(t), 0.9 * fade)
        t += rng.uniform(0.035, 0.09)
    air = apply(svf(noise(samples(length), rng), 2500, 0.5), adsr(samples(length), 0.1, 0.4,
                                                                   0.6, 1.0))
    mix(buf, air, 0, 0.12)
    return buf


def fx_lose_beat(rng):
    """Lost: one muffled low 'dum... dum' that lands the result, no fanfare."""
    buf = silence(samples(0.9))
    for k, (f, gain) in enumerate(((98.0, 1.0), (73.4, 0.9))):
        n = samples(0.5)
        body = apply(osc(n, glide(n, f * 1.6, f, curve=3)), pluck_env(n, 0.002, 0.16, 0.05))
        skin = apply(svf(noise(n, rng), 400, 0.8), pluck_env(n, 0.001, 0.03, 0.02))
        mix(buf, add(body, skin, gains=[1.0, 0.4]), samples(k * 0.32), gain)
    return buf


# ---------------------------------------------------------------- output

# Resource name -> (generator, loops seamlessly, seed[, peak dBFS]). Names are used exactly
# as written.
SOUNDS = {
    "转盘": (music_spinner, True, 101),
    "躲藏阶段BGM": (music_hiding, True, 102),
    "鬼脚步声": (music_footsteps, True, 103),
    "鬼吃人咀嚼声": (music_chewing, True, 104),
    "BGM_Game1": (music_race1, True, 105),
    "BGM_Game2": (music_race2, True, 106),
    "障碍跑吸人": (music_suction, True, 107),
    "变身": (fx_transform, False, 201),
    "鬼吼声": (fx_roar, False, 202),
    "被吃叫声1": (fx_scream1, False, 203),
    "被吃叫声2": (fx_scream2, False, 204),
    "死亡1": (fx_death1, False, 205),
    "死亡2": (fx_death2, False, 206),
    "胜利": (fx_victory, False, 207),
    "失败": (fx_defeat, False, 208),
    "购买": (fx_coin, False, 209),
    "使用蹦床": (fx_trampoline, False, 210),
    "CountDown": (fx_countdown, False, 211),
    "倒计时1下": (fx_go, False, 212),
    "警报": (fx_alarm, False, 213),
    # Interface sounds, quieter than the game's own (peak in dBFS as the fourth value).
    "Click": (fx_click, False, 301, -12),
    "Denied": (fx_denied, False, 302, -9),
    "Coin": (fx_coin_collect, False, 303, -11),
    "CardPop": (fx_card_pop, False, 304, -9),
    "Cheer": (fx_cheer, False, 305, -8),
    "LoseBeat": (fx_lose_beat, False, 306, -6),
}


def fade_edges(buf, fade_in=0.003, fade_out=0.015):
    a, b = samples(fade_in), samples(fade_out)
    for i in range(min(a, len(buf))):
        buf[i] *= i / a
    for i in range(min(b, len(buf))):
        buf[-1 - i] *= i / b


def normalise(buf, peak_db=-3):
    """Peaks to peak_db, but dense effects (a steady siren) no louder than RMS_CAP."""
    peak = max(abs(s) for s in buf) or 1.0
    gain = (PEAK if peak_db == -3 else 10 ** (peak_db / 20)) / peak
    rms = math.sqrt(sum(s * s for s in buf) / len(buf)) * gain
    if rms > RMS_CAP:
        gain *= RMS_CAP / rms
    return [s * gain for s in buf]


def write_wav(path, buf):
    frames = b"".join(struct.pack("<h", max(-32768, min(32767, int(round(s * 32767)))))
                      for s in buf)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(frames)


def render(name):
    generator, is_loop, seed, *level = SOUNDS[name]
    buf = generator(random.Random(seed))
    if not is_loop:
        fade_edges(buf)
    return normalise(buf, *level)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, "..", "assets", "Sound")
    os.makedirs(out_dir, exist_ok=True)
    for name in SOUNDS:
        buf = render(name)
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, buf)
        print(f"{name}.wav  {len(buf) / SR:5.2f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
