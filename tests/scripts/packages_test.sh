#!/usr/bin/env bash
# Usage: packages_test.sh project-folder
# On a bare machine, with the package manager stubbed, scripts/run asks for what building and
# running the programs need and nothing more; scripts/test asks for the rest; no package is in two
# lists.
set -euo pipefail
project=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/stubs" "$work/root/build"
cp -r "$project/scripts" "$work/root/"
stub() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/stubs/$1"
    chmod +x "$work/stubs/$1"
}
stub dpkg-query 'exit 1'
stub sudo 'exec "$@"'
stub apt-get '[[ $1 != install ]] || printf "%s\n" "${@:2}" | grep -v "^-" >>"'"$work"'/asked"'
stub cmake 'exit 0'
stub ctest 'exit 0'
stub varno 'echo "varno $*"'
mv "$work/stubs/varno" "$work/root/build/varno"
export PATH=$work/stubs:$PATH

asked() {
    sort "$work/asked"
    rm "$work/asked"
}
fail() {
    echo "$1" >&2
    exit 1
}

[[ $("$work/root/scripts/run" /L3 a.txt 2>/dev/null) == "varno /L3 a.txt" ]] ||
    fail "scripts/run did not start the editor with its arguments"
expected="cmake
fonts-dejavu-core
fonts-ipafont-gothic
fonts-ipafont-mincho
fonts-liberation
g++
libgl-dev
ninja-build
qt6-base-dev
qt6-qpa-plugins
qt6-svg-dev
qt6-translations-l10n
xdg-utils"
run_asked=$(asked)
[[ $run_asked == "$expected" ]] || fail "scripts/run asked for:
$run_asked"

"$work/root/scripts/test" 2>/dev/null
test_asked=$(asked)
for package in libgtest-dev libgmock-dev libbenchmark-dev xvfb dbus openbox xdotool; do
    grep -qx -- "$package" <<<"$test_asked" || fail "scripts/test did not ask for $package"
done
! grep -q clang <<<"$test_asked" || fail "the release tests asked for clang"
[[ -z $(uniq -d <<<"$test_asked") ]] || fail "scripts/test asked twice for $(uniq -d <<<"$test_asked")"

duplicates=$(grep -hEv '^(#|$)' "$project"/scripts/packages/*.txt | sort | uniq -d)
[[ -z $duplicates ]] || fail "in two lists: $duplicates"
echo "scripts/run asks for $(wc -l <<<"$run_asked") packages, scripts/test for $(wc -l <<<"$test_asked")"
