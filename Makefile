# The two everyday commands: `make run` and `make test`.
# Each installs the Debian packages it needs, configures, builds, then runs.

BUILD      ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# Build and run: compiler, CMake, Qt 6 Widgets (with the offscreen and X11
# platform plugins) and the Arial-metric font the windows are laid out for.
PACKAGES      := g++ make cmake qt6-base-dev qt6-base-dev-tools libqt6gui6 fonts-liberation2
# The end-to-end test drives the real program on a virtual X server.
TEST_PACKAGES := xvfb xauth xdotool

.PHONY: all deps test-deps configure build run test clean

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
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bytesnip

test: test-deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
