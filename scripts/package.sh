#!/usr/bin/env bash
# Builds the Debian package build/corbel-design_VERSION_ARCH.deb: installs what building needs,
# builds, and packs the install rules' tree with CPack. Install it with
#   sudo apt install ./build/corbel-design_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh "$@"
(cd build && cpack -G DEB)
ls -l build/corbel-design_*.deb
