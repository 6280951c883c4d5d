#!/usr/bin/env bash
# Opens a customer export in a real LibreOffice Calc and checks that the
# identifiers keep their digits: a telephone number and a VAT number with a
# leading zero, a nineteen-digit card number and a postal code must come back
# as the text they are, the other cells as before. Not part of `make test`
# (it needs LibreOffice: Debian package libreoffice-calc-nogui).
#
#   scripts/check_spreadsheet_export.sh     (after `make test` has built the tests)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
tests="$here/build/test/tests/test_registers"

if ! command -v soffice >/dev/null 2>&1; then
  echo "LibreOffice is not installed (sudo apt-get install libreoffice-calc-nogui)" >&2
  exit 2
fi
if [ ! -x "$tests" ]; then
  echo "build the tests first: make test" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sample: two customers exported by the customer export window.
CORVESTA_SAMPLE_XLS="$work/Clienti.xls" QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=0 "$tests" --gtest_also_run_disabled_tests \
  --gtest_filter='CustomerExport.DISABLED_WritesTheSampleTheSpreadsheetCheckOpens' >/dev/null 2>&1

# Comma-separated, double quotes, UTF-8; cells as LibreOffice shows them.
HOME="$work" soffice --headless --norestore \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' \
  --outdir "$work" "$work/Clienti.xls" >/dev/null 2>&1
csv="$work/Clienti.csv"
[ -s "$csv" ] || { echo "LibreOffice wrote no CSV" >&2; exit 1; }

# Row 2 is the customer with the identifiers; the columns are the export's.
field() { awk -F',' -v row="$1" -v col="$2" 'NR == row { gsub(/"/, "", $col); print $col }' "$csv"; }
failed=0
check() {
  local got
  got=$(field "$1" "$2")
  if [ "$got" = "$4" ]; then
    echo "ok    $3: $got"
  else
    echo "WRONG $3: '$got', expected '$4'"
    failed=1
  fi
}
check 2 8 "Tel. casa (leading zero)" "0612345678"
check 2 9 "Tel. ufficio (with a blank)" "06 1234567"
check 2 10 "Tel. cellulare" "3331234567"
check 2 14 "Partita IVA (leading zero)" "01234567890"
check 2 15 "Carta di credito (19 digits)" "6759649826438453123"
check 2 19 "Numero patente" "U1234567X"
check 2 25 "Note (a postal code)" "00184"
check 3 1 "Cognome e nome Cliente" "Cliente due"
exit $failed
