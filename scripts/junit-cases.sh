# shellcheck shell=bash
# Sourced by the shell test layers: collects test cases and writes them as a
# JUnit report that scripts/summary.mjs reads.
#   junit_begin <suite> <report file>
#   record <case> [failure message]   passed when the message is empty
#   skip <case> <reason>              neither passed nor failed; the summary shows it
#   junit_write                       writes the report; status 0 when nothing failed

# In bash 5.2 a "&" in a pattern substitution's replacement stands for the
# matched text; the escapes below need it to be a plain "&".
shopt -u patsub_replacement 2>/dev/null || true

junit_begin() {
  junit_suite=$1
  junit_report=$2
  junit_cases=()
  failures=0
  mkdir -p "$(dirname "$junit_report")"
}

xml_escape() {
  local text=$1
  text=${text//&/&amp;}
  text=${text//</&lt;}
  text=${text//>/&gt;}
  text=${text//\"/&quot;}
  printf '%s' "$text"
}

record() {
  local name message
  name=$(xml_escape "$1")
  message=$(xml_escape "${2:-}")
  if [ -z "$message" ]; then
    junit_cases+=("<testcase classname=\"$junit_suite\" name=\"$name\" status=\"passed\"/>")
    echo "pass: $1"
  else
    failures=$((failures + 1))
    junit_cases+=("<testcase classname=\"$junit_suite\" name=\"$name\" status=\"failed\"><failure message=\"$message\"/></testcase>")
    echo "FAIL: $1: $2"
  fi
}

skip() {
  local name reason
  name=$(xml_escape "$1")
  reason=$(xml_escape "$2")
  junit_cases+=("<testcase classname=\"$junit_suite\" name=\"$name\" status=\"skipped\"><skipped message=\"$reason\"/></testcase>")
  echo "skipped: $1: $2"
}

junit_write() {
  { echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo "<testsuites><testsuite name=\"$junit_suite\" tests=\"${#junit_cases[@]}\" failures=\"$failures\">"
    printf '%s\n' "${junit_cases[@]}"
    echo '</testsuite></testsuites>'; } >"$junit_report"
  [ "$failures" -eq 0 ]
}
