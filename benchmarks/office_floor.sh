#!/bin/sh
# The floor of any export through the office, to time beside export_bench: one headless
# conversion of the calculation sheet to .xls, in a new private profile that, like each export's,
# knows the office's version (so that the office skips its first-start graphics self-tests).
# The template itself opens only with its password, which a conversion cannot give: its source,
# the same sheet, is converted instead.
#
#   benchmarks/office_floor.sh [SOURCE.fods]
set -eu
source=${1:-"$(dirname "$0")/../resources/short_cantilever.fods"}
version=$(sed -n 's/^ProductKey=.* \([0-9][0-9]*\.[0-9][0-9]*\)$/\1/p' /usr/lib/libreoffice/program/bootstraprc)
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
mkdir "$profile/user"
cat > "$profile/user/registrymodifications.xcu" <<XCU
<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse"><value>$version</value></prop></item>
</oor:items>
XCU
soffice -env:UserInstallation="file://$profile" --headless --convert-to xls --outdir "$profile" "$source" >/dev/null 2>&1
test -s "$profile/short_cantilever.xls"
