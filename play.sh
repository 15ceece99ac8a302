#!/usr/bin/env bash
# Installs what is missing, builds Release into build/ and plays. Flags go to the game.
set -e
cd "$(dirname "$0")"
source tools/deps.sh
hedgehop_install_deps
hedgehop_build build Release
exec ./build/hedgehop "$@"
