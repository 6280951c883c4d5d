#!/usr/bin/env bash
# Writes the reminder chime "Avviso.mp3" that the maintenance schedule plays
# when deadlines are near: two soft bell tones, rising, about one second long.
# Needs sox with its MP3 format (Debian: sox, libsox-fmt-mp3).
#   scripts/make_chime.sh OUTPUT.mp3
set -euo pipefail
out=${1:?usage: make_chime.sh OUTPUT.mp3}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Each tone: a fundamental and its octave, struck at once and dying away.
#   tone NAME FUNDAMENTAL OCTAVE LENGTH FADE
tone() {
  sox -R -n -r 44100 -c 1 "$tmp/$1.wav" synth "$4" sine "$2" sine "$3" \
      remix - fade q 0.004 "$4" "$5" gain -n -4
}
tone first 880 1760 0.42 0.36
tone second 1318.51 2637.02 0.75 0.68
sox -R "$tmp/first.wav" "$tmp/second.wav" -c 2 -C 128 "$tmp/chime.mp3" pad 0.05 0.1
mv "$tmp/chime.mp3" "$out"
