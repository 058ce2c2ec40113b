# Sourced by ./run and ./test from the project's root: installs what is missing and builds.

install_packages() {
    command -v dpkg-query >/dev/null || return 0  # not Debian: CMake will name what it cannot find
    local wanted missing sudo=""
    wanted=$(grep -v '^\(#\|$\)' packages.txt | sort -u)
    missing=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        awk '$1 == "installed" { print $2 }' | sort -u | comm -13 - <(echo "$wanted") | xargs) || true
    [ -n "$missing" ] || return 0
    echo "Installing the Debian packages that are missing: $missing" >&2
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}
