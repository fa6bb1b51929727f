# Sourced by every script: stop at the first failure, and know where the project is.
set -euo pipefail

root=$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}
