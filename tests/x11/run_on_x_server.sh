#!/usr/bin/env bash
# Runs a command against a private X server of its own:
#   run_on_x_server.sh KIND COMMAND [ARG...]
# (KIND as in x_server.sh; the server goes away with the command).
set -uo pipefail
source "$(dirname "$0")/x_server.sh"
start_x_server "$1"
shift
"$@"
