#!/usr/bin/env bash
# Takes the screenshots of the help pages and the README from the real program
# under Xvfb: the demo program seeds a data folder with sample records and,
# once its window is up, opens an editor or a dialog, which is captured:
#   main-window.png          the main window with the column set editor open
#   text-profile-editor.png  the main window with the text profile editor open
#   preferences.png          the Display page of the preference dialog
#
#   scripts/take-screenshots.sh [path of record_forms_demo]
#
# The demo is built with the tests (build-test/tests/record_forms_demo by default).
# Needs xvfb-run, xdotool and ImageMagick's import and convert.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
demo="${1:-$root/build-test/tests/record_forms_demo}"
[ -x "$demo" ] || { echo "no demo program at $demo (build the tests first)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# shoot <demo mode> <output png> [window title]: starts the demo on a fresh data
# folder, waits for it to settle and captures the window with the title, or the
# main window (1380x950 in the top left corner of the screen) without one.
shoot() {
    local mode="$1" out="$2" title="${3:-}"
    local data="$work/$mode" shot="$work/$mode.png"
    mkdir -p "$data"
    xvfb-run -a -s "-screen 0 1600x1000x24" sh -c "
        ASAN_OPTIONS=detect_leaks=0 '$demo' '$data' '$mode' >/dev/null 2>&1 &
        pid=\$!
        sleep 10
        if [ -n '$title' ]; then
            import -window \"\$(xdotool search --name '^$title\$' | tail -1)\" '$shot'
        else
            import -window root '$shot'
        fi
        kill \$pid"
    if [ -n "$title" ]; then
        convert "$shot" "PNG32:$root/resources/help/$out"
    else
        convert "$shot" -crop 1380x950+0+0 +repage "PNG32:$root/resources/help/$out"
    fi
    echo "wrote resources/help/$out"
}

shoot details main-window.png
shoot profile text-profile-editor.png
shoot display preferences.png Preferences
