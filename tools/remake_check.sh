#!/usr/bin/env bash
# Remakes the layouts, music, sounds, language files and help pages into a temporary folder and compares them byte for byte
# with what ships, so that the committed files always come from the committed generators.
set -euo pipefail
python=${1:-python3}
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mktemp -d /tmp/vemori-remake-XXXXXX)
trap 'rm -rf "$out"' EXIT
"$python" -B "$root/tools/layouts/make_layouts.py" "$out/Layouts" >/dev/null
"$python" -B "$root/tools/music/make_music.py" "$out/Musics" >/dev/null
"$python" -B "$root/tools/sounds/make_sounds.py" "$out/sounds" >/dev/null
"$python" -B "$root/tools/languages/make_languages.py" "$out/Languages" >/dev/null
"$python" -B "$root/tools/help/make_help.py" "$out/Help" >/dev/null
cp "$root/data/Help/README.txt" "$out/Help/"
diff -r "$out/Layouts" "$root/data/Layouts"
diff -r "$out/Musics" "$root/data/Musics"
diff -r "$out/sounds" "$root/resources/sounds"
diff -r "$out/Languages" "$root/data/Languages"
diff -r "$out/Help" "$root/data/Help"
echo "remake: 1 passed, 0 failed"
