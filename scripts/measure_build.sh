#!/usr/bin/env bash
# Times a clean release build with the compiler cache off, then the rebuild after one dialog is touched.
# usage: scripts/measure_build.sh [--rebuild-only] [JOBS] [DIALOG_SOURCE]   (defaults: 8, the gacha dialog)
# Unless told to time the rebuild alone, it deletes build/release first. The jobs are pinned to as many cores as there are jobs, so that the
# figure stands for a machine of that size; the load averages before and after tell how quiet it was.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

rebuild_only=0
if [[ ${1:-} == --rebuild-only ]]; then
    rebuild_only=1
    shift
fi
jobs=${1:-8}
dialog=${2:-src/ui/growth/gacha/gacha_dialog.cpp}
cores=0-$((jobs - 1))
export CCACHE_DISABLE=1

seconds_of() {
    local start=$EPOCHREALTIME
    taskset -c "$cores" "$@" >/dev/null
    echo "$EPOCHREALTIME - $start" | bc
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
if ((rebuild_only)); then
    # Up to date first, so that only the touched file is built again.
    cmake --build --preset release -j "$jobs" >/dev/null
else
    rm -rf build/release
    configure=$(seconds_of cmake --preset release)
    compile=$(seconds_of cmake --build --preset release -j "$jobs")
    echo "load after the clean build: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "clean build on $jobs cores: configure ${configure} s, build ${compile} s"
fi

touch "$dialog"
rebuild=$(seconds_of cmake --build --preset release -j "$jobs")
echo "rebuild after touching $dialog: ${rebuild} s"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
