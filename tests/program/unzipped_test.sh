#!/usr/bin/env bash
# The Windows program as a user gets it: unzipped somewhere and started, on a computer without Chrome.
# Runs under windows/with-wine.
set -euo pipefail
run_exe=$1
zip=$2
PATIENCE=120

scratch=$(mktemp -d "$WINEPREFIX/drive_c/Zoë 下载 XXXX")
unzip -q "$zip" -d "$scratch"
folder=$scratch/$(basename "$zip" .zip)
cd "$WINEPREFIX/drive_c/windows"

fail() {
    echo "FAILED: $*"
    exit 1
}

start() {
    # The variables are what another program's Tcl leaves behind.
    TCL_LIBRARY='C:\other\tcl8.6' TK_LIBRARY='C:\other\tk8.6' "$run_exe" "$folder/quillbay.exe" &
    program=$!
}

# The window must take the keyboard by itself.
answer() { # TITLE KEY
    local end=$((SECONDS + PATIENCE))
    until [[ $(xdotool getwindowfocus getwindowname 2>/dev/null) == "$1" ]]; do
        ((SECONDS < end)) || fail "no window \"$1\" got the focus"
        sleep 0.2
    done
    xdotool key "$2"
}

expect_status() { # STATUS
    local status=0
    wait "$program" || status=$?
    ((status == $1)) || fail "the program ended with status $status, not $1"
}

headers=$(x86_64-w64-mingw32-objdump -p "$folder/quillbay.exe")
[[ $headers == *'(Windows GUI)'* ]] || fail "the program would open a console"
! grep -Ei 'DLL Name: (lib|zlib)' <<<"$headers" || fail "the program needs a DLL that Windows does not have"

start
answer "Choose a bot" Escape
expect_status 0

start
answer "Choose a bot" Return
answer "Google Chrome required" Return
expect_status 1
