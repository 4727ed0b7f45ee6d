# What ./run, ./test and .ci/run share. Source it from the root of the repository.

game_packages=(
    build-essential ca-certificates ccache cmake mold ninja-build pkg-config
    fonts-noto-cjk libegl1 libgl1-mesa-dri libgles-dev libfreetype-dev libpng-dev librsvg2-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
    libboost-dev libcli11-dev libcurl4-openssl-dev libfmt-dev liblz4-dev libmsgpack-cxx-dev
    libsecret-1-dev libsodium-dev libspdlog-dev libsqlite3-dev libzip-dev nlohmann-json3-dev
    zlib1g-dev libbenchmark-dev libgmock-dev libgtest-dev
)
test_packages=(clang-format dbus gnome-keyring imagemagick libdw-dev sqlite3 xauth xdotool xvfb)

say() {
    printf '\n== %s\n' "$*"
}

is_installed() {
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

# Installs those of the game's packages, and of the given ones, that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian. Install the equivalents of: npm ${game_packages[*]} $*"
        return
    fi
    local package missing=() as_root=()
    for package in "${game_packages[@]}" "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    command -v npm >/dev/null || missing+=(npm)
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building build/$preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# start_server BIN_FOLDER OPTION...
# Starts the local server on a free port, sets server_address, and stops it when the script ends.
start_server() {
    local bin=$1 line
    shift
    exec {server_output}< <(exec "$bin/moonquill-server" --port 0 "$@")
    server_pid=$!
    trap 'kill $server_pid 2>/dev/null || true' EXIT
    while read -r -u "$server_output" line; do
        if [[ $line == "listening on "* ]]; then
            server_address=${line#listening on }
            cat <&"$server_output" &
            return
        fi
    done
    echo "The local server did not start." >&2
    return 1
}
