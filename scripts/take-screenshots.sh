#!/usr/bin/env bash
# Takes the screenshots of the help pages and the README from the real program
# under Xvfb: the demo program seeds a data folder with sample records, opens
# the column set editor on one of them, and the main window is captured.
#
#   scripts/take-screenshots.sh [path of record_forms_demo]
#
# The demo is built with the tests (build-test/tests/record_forms_demo by default).
# Needs xvfb-run and ImageMagick's import and convert.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
demo="${1:-$root/build-test/tests/record_forms_demo}"
[ -x "$demo" ] || { echo "no demo program at $demo (build the tests first)" >&2; exit 1; }
data="$(mktemp -d)"
shot="$(mktemp --suffix=.png)"
trap 'rm -rf "$data" "$shot"' EXIT

# The window opens at 1380x950 in the top left corner of the screen.
xvfb-run -a -s "-screen 0 1600x1000x24" sh -c "
    ASAN_OPTIONS=detect_leaks=0 '$demo' '$data' details >/dev/null 2>&1 &
    pid=\$!
    sleep 8
    import -window root '$shot'
    kill \$pid"
convert "$shot" -crop 1380x950+0+0 +repage "PNG32:$root/resources/help/main-window.png"
echo "wrote resources/help/main-window.png"
