# shellcheck shell=bash
# What ./play and ./check need, and how it is installed. Sourced by both, in the root of the checkout.

game_packages=(
    clang-19 cmake ninja-build ccache mold pkg-config ca-certificates tzdata
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev libegl-dev libegl1 libegl-mesa0 libgl1-mesa-dri
    libopenal-dev libsndfile1-dev libbox2d-dev libglm-dev libboost1.81-dev nlohmann-json3-dev
    libcurl4-openssl-dev libssl-dev uuid-dev libhowardhinnant-date-dev
    libfmt-dev libspdlog-dev libcli11-dev libbenchmark-dev
)
# shellcheck disable=SC2034
check_packages=(
    clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 libgtest-dev libgmock-dev libcpp-httplib-dev
)
# Node.js from anywhere will do.
command -v node >/dev/null || game_packages+=(nodejs)
command -v npm >/dev/null || game_packages+=(npm)

say() { echo "== $*" >&2; }

is_debian_12() {
    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release
}

# install_packages PACKAGE...
install_packages() {
    if ! is_debian_12; then
        if hash cmake ninja clang++-19 npm 2>/dev/null; then
            say "This isn't Debian 12. If the build fails, install what your system has for: $*"
            return
        fi
        say "This isn't Debian 12. Install what your system has for these, and try again: $*"
        exit 1
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo >/dev/null || ! sudo true; then
            say "Packages are missing. As root, run: apt-get update && apt-get install ${missing[*]}"
            exit 1
        fi
    fi
    say "Installing ${missing[*]}"
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update >&2 || say "The package lists couldn't be updated; trying those at hand"
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

install_art() {
    local installed=node_modules/.installed-lock.json
    cmp -s package-lock.json $installed && return
    say "Installing the item art, the icons and the font"
    npm ci --ignore-scripts --no-audit --no-fund >&2
    cp package-lock.json $installed
}

# set_up [PACKAGE...]: all that the game needs, and these.
set_up() {
    install_packages "${game_packages[@]}" "$@"
    install_art
}

# build PRESET
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2 || return
    cmake --build --preset "$1" >&2
}
