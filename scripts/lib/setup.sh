# Shared by the scripts: installs the Debian packages the build needs when they are missing.
# Sourced, not run.

TARNEL_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libyaml-cpp-dev libtinyxml2-dev clang-format)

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
