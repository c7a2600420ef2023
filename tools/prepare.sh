# What ./play, ./test, ./bench and tools/check-arm64 share. Each sources this file.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages that an audience (players, developers or arm64) needs, one to a line.
wanted_packages() {
    sed -e '/^#/d' -e "s/^$1://" -e '/:/d' "$root/tools/packages.txt" | xargs -n 1 | sort
}

install_packages() {
    local wanted missing as_root=()
    wanted=$(wanted_packages "$1")
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] && return
        echo "This is not Debian. If the build fails, install what your system has in place of:" $wanted >&2
        return
    fi

    missing=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u | comm -13 - <(echo "$wanted") || true)
    [ -n "$missing" ] || return 0

    # What apt and dpkg say goes to a file, and is shown only if they fail.
    local log=$root/build/packages.log
    mkdir -p "$root/build"
    echo "Installing, with what apt says in $log:" $missing >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing; } \
        >"$log" 2>&1
    then
        tail -n 20 "$log" >&2
        echo "The packages could not be installed. Run as root: apt-get install" $missing >&2
        exit 1
    fi
}

# JOBS=n runs at most n compilers or tests at once. Without it, a compiler can take 1 GiB, so a machine with many cores
# and little memory runs fewer of them.
parallel_jobs() {
    if [ -n "${JOBS:-}" ]; then
        echo "$JOBS"
        return
    fi
    local gibibytes cores
    gibibytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    cores=$(nproc)
    echo $((gibibytes < 1 ? 1 : gibibytes < cores ? gibibytes : cores))
}

# prepare AUDIENCE PRESET TARGET: installs what is missing, and builds the target in build/PRESET.
prepare() {
    local audience=$1 preset=$2 target=$3 folder=$root/build/$2
    install_packages "$audience"

    # Once a build folder has the tests and benchmarks, it keeps them.
    local option=KAVO_DEVELOPER_TARGETS developer_targets=OFF
    if [ "$audience" = developers ] || grep -qs "^$option:BOOL=ON" "$folder/CMakeCache.txt"; then
        developer_targets=ON
    fi
    if [ ! -f "$folder/build.ninja" ] || ! grep -q "^$option:BOOL=$developer_targets" "$folder/CMakeCache.txt"; then
        cmake -S "$root" --preset "$preset" -D$option=$developer_targets --log-level=WARNING >&2
    fi
    ninja -C "$folder" -j "$(parallel_jobs)" "$target" >&2
}
