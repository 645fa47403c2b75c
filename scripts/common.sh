# What the scripts share. Its own output goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs what packages.txt lists for these purposes, as far as it is missing.
install_packages() {
    local wanted missing sudo=
    wanted=$(awk -v purposes=" $* " '!/^#/ && index(purposes, " " $2 " ") { print $1 }' "$root/scripts/packages.txt")

    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "There is no apt here. Install your system's counterparts of:" $wanted >&2
        return
    fi

    missing=$(grep -vxFf <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' $wanted 2>/dev/null |
        sed -n 's/ installed$//p') <<<"$wanted") || return 0

    [ "$(id -u)" = 0 ] || sudo=sudo
    echo "Installing${sudo:+ through sudo}:" $missing >&2
    $sudo apt-get update -qq >&2
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends $missing >&2
}

# configure PRESET [OPTION...]
configure() {
    (cd "$root" && cmake --log-level=WARNING --preset "$@" >&2)
}

# build PRESET [TARGET...]: says nothing when the targets are current.
build() {
    NINJA_STATUS='[%f/%t] ' ninja -C "$root/build/$1" "${@:2}" |
        sed -u '/^ninja: \(Entering\|no work\)/d; /Re-checking globbed/d' >&2
}
