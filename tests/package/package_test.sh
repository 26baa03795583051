#!/usr/bin/env bash
# The library as its users take it: installed and found by find_package or by
# pkg-config, or taken in as a subproject. Installed, each way builds
# tests/package/consumer.c, which must convert the shipped example exactly as
# the host of this build does. The subproject is configured, not built: its
# targets are this build's, and the consumer's project checks them.
#   package_test.sh cmake|pkgconfig|subproject BUILD SOURCE HOST VERSION LIBDIR CC CXX GENERATOR
set -euo pipefail
mode=$1 build=$2 src=$3 host=$4 version=$5 libdir=$6 cc=$7 cxx=$8 generator=$9
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
example="$src/examples/f0409024.txt"
fail() { echo "FAILED: $*"; exit 1; }

"$host" "$example" > "$tmp/expected.xml"

converts() {  # program: converts the example as the host does
  "$@" "$example" > "$tmp/out.xml" || fail "$* exits $?"
  cmp -s "$tmp/expected.xml" "$tmp/out.xml" || fail "$* converts the example otherwise than the host"
}

configure_consumer() {
  cmake -S "$src/tests/package" -B "$tmp/consumer" -G "$generator" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "$@" > "$tmp/configure.log" 2>&1 \
    || { cat "$tmp/configure.log"; fail "the consumer does not configure"; }
}

build_consumer() {
  cmake --build "$tmp/consumer" -j "$(nproc)" > "$tmp/build.log" 2>&1 \
    || { tail -30 "$tmp/build.log"; fail "the consumer does not build"; }
}

case "$mode" in
  cmake|pkgconfig)
    prefix="$tmp/prefix"
    cmake --install "$build" --prefix "$prefix" > /dev/null
    lib="$prefix/$libdir"
    for f in include/quarnxml/conv2.h include/quarnxml/convert.hpp bin/quarnxml \
             "$libdir/libquarnxml.a" "$libdir/libquarnxml.so" "$libdir/libquarnxml.so.${version%%.*}" \
             "$libdir/libquarnxml.so.$version" "$libdir/cmake/quarnxml/quarnxmlConfigVersion.cmake"; do
      [ -e "$prefix/$f" ] || fail "$f is not installed"
    done
    soname=$(objdump -p "$lib/libquarnxml.so" | awk '$1 == "SONAME" { print $2 }')
    [ "$soname" = "libquarnxml.so.${version%%.*}" ] || fail "soname [$soname]"
    [ "$("$prefix/bin/quarnxml" --version)" = "quarnxml $version" ] || fail "installed host version"
    converts "$prefix/bin/quarnxml"
    ;;
esac

case "$mode" in
  cmake)
    configure_consumer -DCMAKE_PREFIX_PATH="$prefix" -DQUARNXML_EXPECTED_VERSION="$version"
    build_consumer
    converts "$tmp/consumer/consumer_shared"
    converts "$tmp/consumer/consumer_static"
    ;;
  pkgconfig)
    export PKG_CONFIG_PATH="$lib/pkgconfig"
    [ "$(pkg-config --modversion quarnxml)" = "$version" ] || fail "pkg-config version"
    "$cc" "$src/tests/package/consumer.c" -o "$tmp/pc_shared" $(pkg-config --cflags --libs quarnxml) \
      || fail "pkg-config --cflags --libs does not build the consumer"
    LD_LIBRARY_PATH="$(pkg-config --variable=libdir quarnxml)" converts "$tmp/pc_shared"
    # The static library with what pkg-config --static adds for it.
    "$cc" "$src/tests/package/consumer.c" -o "$tmp/pc_static" $(pkg-config --cflags quarnxml) \
      $(pkg-config --static --libs quarnxml | sed 's/-lquarnxml\b/-l:libquarnxml.a/') \
      || fail "pkg-config --static --libs does not build the consumer"
    converts "$tmp/pc_static"
    ;;
  subproject)
    configure_consumer -DQUARNXML_SUBPROJECT="$src" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    ;;
  *) fail "unknown mode $mode" ;;
esac
echo "package $mode: ok"
