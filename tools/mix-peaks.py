#!/usr/bin/env python3
"""How loud a recorded mix gets: peak, samples at or above a level, and the loudest seconds.

    tools/mix-peaks.py FILE.wav [--level 0.9] [--top 5]

Reads 16-bit PCM WAV (what --record-audio writes). Levels are fractions of full scale.
"""
import argparse
import array
import sys
import wave


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("wav")
    parser.add_argument("--level", type=float, default=0.9)
    parser.add_argument("--top", type=int, default=5, help="loudest seconds to list")
    args = parser.parse_args()
    with wave.open(args.wav, "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit("only 16-bit PCM is read")
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        threshold = int(args.level * 32767)
        peak = over = 0
        per_second = []
        while True:
            chunk = w.readframes(rate)
            if not chunk:
                break
            samples = array.array("h", chunk)
            if sys.byteorder == "big":
                samples.byteswap()
            loudest = max(max(samples), -min(samples))
            peak = max(peak, loudest)
            over += sum(1 for s in samples if s >= threshold or -s >= threshold) if loudest >= threshold else 0
            per_second.append(loudest)
    seconds = frames / rate
    print(f"{args.wav}: {seconds:.1f} s, {channels} channels at {rate} Hz")
    print(f"peak {peak / 32767:.3f} of full scale; {over} samples at or above {args.level}")
    top = sorted(range(len(per_second)), key=lambda i: -per_second[i])[: args.top]
    print("loudest seconds: " + ", ".join(f"{i} s ({per_second[i] / 32767:.2f})" for i in sorted(top)))


if __name__ == "__main__":
    main()
