#!/usr/bin/env bash
# The heroes side by side as the run's camera sees them, for telling them apart at a glance: a row per hero, and in
# it each skin standing and in handstand (the two poses a hop lands in), cut from the game-camera views of the bake's
# contact sheet at the size they have on a 1280 x 720 screen.
#
#   tools/hero_sheet.sh [BUILD_DIR] [OUT.png] [MODEL...]
#
# Defaults: build, BUILD_DIR/hero_sheet.png and all nine heroes; MODEL as under assets/models (heroes/sumo).
#
# Needs the built quillmoor-bake and ImageMagick (convert, montage).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/hero_sheet.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

heroes=(ninja heroes/archer heroes/warlock heroes/amazon heroes/wizard heroes/monk heroes/sumo heroes/werewolf
        heroes/panda)
if (($# > 2)); then heroes=("${@:3}"); fi
# The bake's sheet: a 40-pixel heading, a 30-pixel title, then per skin a 22-pixel label over the views; per pose a
# cell of three views (front, game camera from behind, turned round) 6 apart, cells 18 apart. Poses run stand, hop,
# handstand ... as the heroes' shared body gives them.
gap=6 label=22 top=70 poses=6
tiles=()
for hero in "${heroes[@]}"; do
    name=$(basename "$hero")
    "$build/quillmoor-bake" --assets "$root/assets" --sheet "$work/$name.png" "models/$hero" >/dev/null 2>&1
    width=$(identify -format %w "$work/$name.png")
    height=$(identify -format %h "$work/$name.png")
    view=$(( ((width - gap) / poses - 5 * gap) / 3 ))
    skins=$(( (height - top) / (label + view + gap) ))
    mapfile -t names < <(sed -n '/^skins:/,$p' "$root/assets/models/$hero.yaml" | sed -n 's/^  \([a-z_]*\):.*/\1/p')
    names=(default "${names[@]}")
    for ((s = 0; s < skins; s++)); do
        y=$(( top + s * (label + view + gap) + label ))
        for pose in 0 2; do
            x=$(( gap + pose * (3 * view + 5 * gap) + view + gap ))
            tile="$work/${name}_${s}_${pose}.png"
            convert "$work/$name.png" -crop "${view}x${view}+${x}+${y}" +repage -gravity center -background '#1d1b33' \
                -extent 264x264 "$tile"
            tiles+=(-label "$name ${names[$s]:-?}" "$tile")
        done
    done
done
montage -background '#1d1b33' -fill '#e8e8f0' -pointsize 13 -geometry +3+3 -tile 8x "${tiles[@]}" "$out"
echo "drew $out"
