# Shared by ./play and ./check: installs the missing Debian packages and builds.

packages=(
    g++ cmake ninja-build ccache mold pkg-config clang-format
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libbullet-dev librecast-dev libopenal-dev
    libfreetype-dev fonts-bebas-neue fonts-allerta fonts-wqy-microhei
    libtinygltf-dev libstb-dev librsvg2-dev
    libyaml-cpp-dev libpugixml-dev nlohmann-json3-dev libsqlite3-dev nettle-dev
    libcurl4-openssl-dev libcpp-httplib-dev
    xdg-utils
    libcli11-dev libfmt-dev libspdlog-dev libgtest-dev libgmock-dev
    # Playing the real window in a virtual display, by hand: clicks, keys and screenshots.
    xvfb xdotool imagemagick
)

install_missing_packages() {
    local package missing=() as_root=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "Installing them needs root: run this again as root, or install sudo first." >&2
            return 1
        }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]; JOBS limits the number of compilers.
build() {
    local folder=$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target" --parallel "${JOBS:-$(nproc)}"
}
