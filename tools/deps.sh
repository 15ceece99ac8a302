#!/usr/bin/env bash
# Installs the Debian packages the build and tests need. Sourced by play.sh and test.sh.
HEDGEHOP_PACKAGES="cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libglm-dev libstb-dev \
nlohmann-json3-dev libtweeny-dev libgtest-dev libgmock-dev libbenchmark-dev libgles-dev libegl-dev \
libgl1-mesa-dri fonts-dejavu-core xvfb xauth locales"

hedgehop_missing_packages() {
    local missing=()
    for pkg in $HEDGEHOP_PACKAGES; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    echo "${missing[@]}"
}

# The number-format tests run under a Turkish locale (comma decimal separator).
hedgehop_ensure_test_locale() {
    locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$' && return 0
    [ "$(id -u)" -eq 0 ] && command -v localedef >/dev/null || return 0
    localedef -i tr_TR -f UTF-8 tr_TR.UTF-8 2>/dev/null || echo "could not generate the tr_TR.UTF-8 locale"
}

hedgehop_install_deps() {
    local missing
    missing=$(hedgehop_missing_packages)
    [ -z "$missing" ] && { hedgehop_ensure_test_locale; return 0; }
    local line="DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some packages are missing. Run this as root, then try again:"
        echo "  apt-get update && $line"
        return 1
    fi
    echo "Installing: $missing"
    apt-get update -qq || true
    eval "$line" >/dev/null || { echo "apt-get install failed"; return 1; }
    hedgehop_ensure_test_locale
}

hedgehop_build() {
    local dir=$1 type=$2; shift 2
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null || return 1
    cmake --build "$dir" -j"$(nproc)"
}
