# Sourced by ./run, ./test and ./package: installs the Debian packages the build
# needs when they are missing, then configures and builds into build/.

kw36_packages=(
    cmake ninja-build g++ pkg-config
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev libgl-dev qt6-translations-l10n
    nlohmann-json3-dev libpng-dev libpq-dev postgresql postgresql-client
    desktop-file-utils shared-mime-info clang-format poppler-utils
    librsvg2-bin dpkg-dev file lintian man-db bash-completion appstream libglib2.0-bin
    clang libclang-rt-14-dev
)

kw36_install_missing() {
    local missing=()
    for p in "${kw36_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "kw36: installing ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# kw36_build [CMAKE_ARGS...]: the arguments go to the configure step.
kw36_build() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build build -j "$jobs"
}
