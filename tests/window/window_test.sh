#!/usr/bin/env bash
# The game in a real window under a virtual X server: it opens its window and draws a test scene in it (a sky and a
# turning frame of coloured lines, from content/), takes a key and a click, and
# quits through its quit hooks with status 0 when the window is closed, on SIGTERM and on SIGINT. Without a display,
# or with one that has no OpenGL ES 3, it says so in one sentence and fails. Skipped (status 77) when Xvfb or xdotool is missing, except under CI.
# Usage: window_test.sh GAME CLOSE_WINDOW OUTPUT_FOLDER
set -uo pipefail

inside=false
if [[ "${1:-}" == --inside ]]; then
    inside=true
    shift
fi
game=$1 closer=$2 out=$3
mkdir -p "$out"

if ! $inside; then
    # Without a display: one clear sentence and a failing status.
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$out/data" 2>&1 >/dev/null)
    status=$?
    if ((status == 0)) || ! grep -q "^Quillmoor needs a display with OpenGL ES 3.0: " <<<"$message"; then
        echo "FAIL: without a display the game exited $status saying: $message"
        exit 1
    fi
    echo "ok: without a display: exit $status, $(grep '^Quillmoor' <<<"$message")"

    missing=()
    for tool in xvfb-run Xvfb xdotool import convert; do command -v "$tool" >/dev/null || missing+=("$tool"); done
    if ((${#missing[@]})); then
        if [[ "${CI:-}" == true ]]; then
            echo "FAIL: the window test needs ${missing[*]} (scripts/setup installs them)"
            exit 1
        fi
        echo "skipped: the window test needs ${missing[*]} (scripts/setup installs them)"
        exit 77
    fi
    exec xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" --inside "$game" "$closer" "$out"
fi

# In the sanitizer build, no leak check at the end of a session: the window's libraries leave allocations behind (the
# session bus library's buffers, Mesa's driver's set-up, whose code is unloaded before the check and so has no name)
# that the checker cannot tell from the game's. The unit tests check the game's own code for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits up to $2 seconds for the log $1 to hold the fixed text $3.
wait_for_line() {
    local log=$1 seconds=$2 text=$3 until=$(($(now_ms) + $2 * 1000))
    while (($(now_ms) < until)); do
        grep -qF -- "$text" "$log" && return 0
        sleep 0.002
    done
    return 1
}

# Waits up to 10 s for process $1 to end and sets `status`; kills it and fails when it does not.
wait_for_exit() {
    local pid=$1 until=$(($(now_ms) + 10000))
    while kill -0 "$pid" 2>/dev/null && (($(now_ms) < until)); do sleep 0.02; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid"
        status=timeout
        return 1
    fi
    wait "$pid"
    status=$?
}

# One session: start the game, check its window, end it in the given way, check how it ended.
session() {
    local ending=$1 log="$out/$1.log"
    "$game" --log-input --data-dir "$out/data" --content "$(dirname "$0")/content" window >"$log" 2>&1 &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillmoor$' | head -1)
    if [[ -z "$window" ]]; then
        fail "$ending: no window titled Quillmoor appeared within 20 s"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        sed 's/^/  | /' "$log"
        return
    fi
    if [[ "$ending" == close ]]; then
        local geometry
        geometry=$(xdotool getwindowgeometry "$window" | grep -o 'Geometry: .*')
        [[ "$geometry" == "Geometry: 1280x720" ]] || fail "the window's $geometry, not 1280x720"

        xdotool windowfocus --sync "$window"
        local started=$(now_ms)
        xdotool key a
        local returned=$(now_ms)
        if wait_for_line "$log" 5 "Input: key A down"; then
            echo "ok: key A reached a frame $(($(now_ms) - started)) ms after xdotool started" \
                "($((returned - started)) ms of which xdotool took to send it)"
        else
            fail "the key A never reached the game"
        fi
        wait_for_line "$log" 5 "Input: key A up" || fail "the release of A never reached the game"
        # Points from the top left become pixels from the bottom left.
        xdotool mousemove --window "$window" 100 100 click 1
        wait_for_line "$log" 5 "Input: mouse button 0 down at (100, 620)" || fail "the click did not arrive at (100, 620)"

        import -window root "$out/window.png"
        local centre colours
        centre=$(convert "$out/window.png" -format '%[pixel:p{640,360}]' info:)
        colours=$(convert "$out/window.png" -format '%k' info:)
        # The scene's horizon colour inside the frame, and the frame's blend of colours around it.
        [[ "$centre" == "srgb(242,217,160)" ]] || fail "the window's centre is $centre, not the sky's srgb(242,217,160)"
        ((colours >= 20)) || fail "the window shows $colours colours: the coloured lines are missing"
        echo "ok: screenshot $out/window.png: centre $centre, $colours colours"
    fi
    local expected
    case $ending in
        close)
            "$closer" "$window" || fail "cannot ask the window to close"
            expected="Quitting: the window was closed"
            ;;
        sigterm)
            kill -TERM "$pid"
            expected="Quitting on signal 15"
            ;;
        sigint)
            kill -INT "$pid"
            expected="Quitting on signal 2"
            ;;
    esac
    wait_for_exit "$pid"
    if [[ "$status" != 0 ]]; then
        fail "$ending: the game exited with $status"
    elif ! grep -qF "$expected" "$log" || ! grep -qF "Quit: the quit hooks have run" "$log"; then
        fail "$ending: the log lacks \"$expected\" or the quit hooks"
    else
        echo "ok: $ending: exit 0 after \"$expected\" and the quit hooks"
        return
    fi
    sed 's/^/  | /' "$log"
}

for ending in close sigterm sigint; do session "$ending"; done

# A display that offers only OpenGL ES 2 (Mesa's override): one clear sentence and a failing status.
message=$(MESA_GLES_VERSION_OVERRIDE=2.0 "$game" --data-dir "$out/data" 2>&1 >/dev/null)
status=$?
if ((status == 0)) || ! grep -q "^Quillmoor needs a display with OpenGL ES 3.0: " <<<"$message"; then
    fail "with OpenGL ES 2 only the game exited $status saying: $message"
else
    echo "ok: with OpenGL ES 2 only: exit $status, $(grep '^Quillmoor' <<<"$message")"
fi

if ((failures)); then
    echo "window test: $failures failed"
    exit 1
fi
echo "window test: passed"
