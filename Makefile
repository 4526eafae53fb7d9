# The two everyday commands: `make run` and `make test`.
# Each installs the Debian packages it needs, configures, builds, then runs.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# Build and run: compiler, CMake, Qt 6 Widgets (with the offscreen and X11
# platform plugins, and the Wayland one), Qt D-Bus (in qt6-base-dev, for the
# taskbar, job list and notifications), the Arial-metric font the windows are
# laid out for, Qt's lrelease and lupdate for the catalogs in i18n/, and Qt's
# own catalogs (file dialog, buttons) for the same languages.
PACKAGES      := g++ make cmake qt6-base-dev qt6-base-dev-tools libqt6gui6 qt6-wayland fonts-liberation2 \
                 qt6-l10n-tools qt6-translations-l10n
# `make deb` builds $(BUILD)/bytesnip_<version>_<arch>.deb, which installs into
# /usr. CPack's DEB generator takes the library dependencies from
# dpkg-shlibdeps; lintian, appstreamcli and desktop-file-validate check the result.
DEB_PACKAGES  := dpkg-dev lintian appstream desktop-file-utils
# The end-to-end test drives the real program on a virtual X server and reads
# its windows' properties; the install test validates the menu entry; the
# package test builds and checks the package; the accessibility test reads
# the windows over AT-SPI in a D-Bus session of its own; the Wayland test
# runs the program on a headless weston. Every test that starts the program
# gives it a session bus of its own; dbus-x11 (on many desktops) would make a
# program without one start a bus that outlives it, so the tests run with it.
# The desktop job's test plays the desktop's taskbar, job list and
# notification services in Python (dbus-python on GLib's main loop); the
# language tests draw the Chinese and Japanese windows with a CJK font, and
# the fit test's pseudo-language is made by a Python script at build time.
# The reports' test runs the program under a real window manager (openbox).
TEST_PACKAGES := xvfb xauth xdotool x11-utils desktop-file-utils $(DEB_PACKAGES) \
                 python3-pyatspi at-spi2-core dbus-daemon dbus-x11 weston qt6-wayland \
                 python3 python3-dbus python3-gi fonts-wqy-microhei clang-format openbox

# `make test` runs the suite a second time built with AddressSanitizer and
# UndefinedBehaviorSanitizer; `make fuzz` fuzzes the number texts with
# libFuzzer for FUZZ_SECONDS. The sanitizer build is unoptimised: it compiles
# faster and its reports point at the right lines.
SAN_BUILD     ?= build-asan
SAN_BUILD_TYPE ?= Debug
FUZZ_BUILD    ?= build-fuzz
FUZZ_SECONDS  ?= 60
FUZZ_PACKAGES := clang libclang-rt-14-dev

# `make bench` (not part of `make test`): a Release build in $(BENCH_BUILD);
# the copy through the window against dd on a BENCH_SIZE_MIB source, in
# BENCH_ROUNDS interleaved rounds, as many rounds of a copy under a flood of
# pointer moves against one with no input, and the start-up against a minimal
# Qt program, after the instructions of one copy pass under callgrind. The
# window copies on the Qt platform BENCH_PLATFORM: offscreen, or xcb on the
# X server in DISPLAY (a private Xvfb when there is none). The pointer moves
# need Qt's private headers and libxcb's.
BENCH_BUILD    ?= build-release
BENCH_SIZE_MIB ?= 1024
BENCH_ROUNDS   ?= 5
BENCH_PLATFORM ?= offscreen
BENCH_XVFB     := $(if $(filter xcb,$(BENCH_PLATFORM)),$(if $(DISPLAY),,xvfb-run -a -s "-screen 0 1024x768x24"))
# The copies tell the desktop on the session bus the environment names, if
# any; BENCH_DESKTOP=fakes gives them one of their own where the fake desktop
# services answer (the taskbar, the job list, the notifications).
BENCH_DESKTOP  ?=
BENCH_FAKES    := $(if $(filter fakes,$(BENCH_DESKTOP)),tests/desktop/withfakes.sh)
BENCH_PACKAGES := valgrind coreutils qt6-base-private-dev libxcb1-dev $(if $(BENCH_XVFB),xvfb xauth) \
                  $(if $(BENCH_FAKES),dbus-daemon python3-dbus python3-gi)

# `make install`: for the current user unless PREFIX says otherwise. The
# names are kept beside the installed program where its user may write
# there; under /usr or /opt, and elsewhere where they may not, in each
# user's own ~/.config/bytesnip/bytesnip.ini.
PREFIX ?= $(HOME)/.local

# `make test` builds with warnings as errors, as CI runs it; `make run` and
# `make install` build the program alone, without the tests.
WERROR ?= OFF

.PHONY: all deps test-deps configure build build-all run test install deb sanitize-build fuzz bench translations format clean

all: build

# Installs what is missing, as root or through sudo; says what to do otherwise.
define install_missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; \
	  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then SUDO="sudo -n"; \
	  else echo "These Debian packages are missing:$$missing"; \
	       echo "Install them as root (apt-get install$$missing) and run make again."; exit 1; fi; \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	  $$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing </dev/null; \
	fi
endef

deps:
	$(call install_missing,$(PACKAGES))

test-deps: deps
	$(call install_missing,$(TEST_PACKAGES))

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBYTESNIP_WERROR=$(WERROR)

build: configure
	cmake --build $(BUILD) -j $(JOBS) --target bytesnip bytesnip_packaging_files

build-all: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bytesnip

test: WERROR = ON
test: test-deps build-all sanitize-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

# The catalogs in i18n/ brought up to date with the texts of the code: new
# texts to translate (marked unfinished), gone ones dropped, a catalog made
# for a language newly listed in i18n/languages.
translations: configure
	cmake --build $(BUILD) --target translations

# Lays out every C++ file as .clang-format says; `make test` checks it.
format: deps
	$(call install_missing,clang-format)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DBYTESNIP_WERROR=$(WERROR)
	cmake --build $(BUILD) --target format

deb: build
	$(call install_missing,$(DEB_PACKAGES))
	cd $(BUILD) && cpack -G DEB
	@ls -1 $(BUILD)/bytesnip_*.deb

sanitize-build: test-deps
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=$(SAN_BUILD_TYPE) -DBYTESNIP_SANITIZE=ON -DBYTESNIP_WERROR=$(WERROR)
	cmake --build $(SAN_BUILD) -j $(JOBS)

# New inputs go to $(FUZZ_BUILD)/corpus; the checked-in corpus is only read.
fuzz:
	$(call install_missing,$(FUZZ_PACKAGES))
	mkdir -p $(FUZZ_BUILD)/corpus
	clang++ -std=c++20 -Wall -Wextra -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
	  tests/fuzz/fuzz_numtext.cpp core/numtext.cpp core/errors.cpp core/text.cpp -o $(FUZZ_BUILD)/fuzz_numtext
	$(FUZZ_BUILD)/fuzz_numtext -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -dict=tests/fuzz/numtext.dict -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus tests/fuzz/corpus

bench: deps
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target bench
	bench/passcost.sh $(BENCH_BUILD)/bench/bytesnip_bench
	BENCH_PLATFORM=$(BENCH_PLATFORM) $(BENCH_XVFB) $(BENCH_FAKES) \
	  $(BENCH_BUILD)/bench/bytesnip_bench --size-mib $(BENCH_SIZE_MIB) --rounds $(BENCH_ROUNDS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD)
