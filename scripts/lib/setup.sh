# Shared by the scripts: installs the Debian packages the build needs when they are missing, and the npm
# packages of the editor tests. Sourced, not run.

# The build and its tests; Debian's Python with jsonschema and yaml validates the scenarios against their schema.
TARNEL_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libyaml-cpp-dev libtinyxml2-dev clang-format python3-jsonschema python3-yaml)
# Node.js and npm run the YAML language server of the editor tests; one already installed, of any origin, will do.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
	TARNEL_PACKAGES+=(nodejs npm)
fi

tarnel_missing_packages() {
	local missing=()
	local package
	for package in "${TARNEL_PACKAGES[@]}"; do
		if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
			missing+=("$package")
		fi
	done
	echo "${missing[@]}"
}

tarnel_ensure_packages() {
	local missing
	missing=$(tarnel_missing_packages)
	if [ -z "$missing" ]; then
		return 0
	fi
	if [ "$(id -u)" -eq 0 ]; then
		echo "Installing missing packages: $missing"
		export DEBIAN_FRONTEND=noninteractive
		apt-get update -qq
		# shellcheck disable=SC2086
		apt-get install -y -qq $missing >/dev/null
	else
		echo "These packages are missing; install them, then run this again:" >&2
		echo "  sudo apt-get install -y $missing" >&2
		exit 1
	fi
}

# The YAML language server of the editor tests, exactly as Tests/Editor/package-lock.json pins it (integrity
# hashes checked by npm ci), without running any package's install scripts.
tarnel_ensure_editor_packages() {
	local folder="Tests/Editor"
	if [ -f "$folder/node_modules/.package-lock.json" ] && [ "$folder/node_modules/.package-lock.json" -nt "$folder/package-lock.json" ]; then
		return 0
	fi
	if [ "$(id -u)" -eq 0 ]; then
		echo "Installing the editor tests' npm packages into $folder/node_modules"
		npm ci --prefix "$folder" --ignore-scripts --no-audit --no-fund >/dev/null
	else
		echo "The editor tests' npm packages are missing; install them, then run this again:" >&2
		echo "  npm ci --prefix $folder --ignore-scripts --no-audit --no-fund" >&2
		exit 1
	fi
}
