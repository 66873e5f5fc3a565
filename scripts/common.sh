# Shared by the scripts in this folder. Sourcing it moves to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Prints the packages of the given groups in packages.txt.
packages_of() {
    awk -v groups=" $* " '
        /^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        wanted && NF && !/^#/ { print $1 }' scripts/packages.txt
}

# Installs whichever packages of the given groups are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of:" $(packages_of "$@") >&2
        return
    fi
    local package missing=() elevate=()
    for package in $(packages_of "$@"); do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || elevate=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]...
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING ${CONFIGURE_OPTIONS:-} >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
