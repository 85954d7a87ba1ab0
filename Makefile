.PHONY: all packages run view test bench dist format clean

# A real controller for `make run`, taken from the command line only.
ADDRESS =
PORT =
# One measure for `make bench`, in place of all.
MEASURE =

all: packages
	@test -f build/build.ninja || cmake --preset default
	@cmake --build --preset default

packages:
	@scripts/install-packages

run: all
	$(if $(PORT),$(if $(ADDRESS),,$(error PORT needs an ADDRESS)))
	@scripts/with-wine build scripts/run-installed build/bin VarnelDemo.exe $(ADDRESS) $(PORT)

view: all
ifeq ($(DISPLAY),)
	@scripts/with-wine build scripts/run-installed build/bin VarnelView.exe ../parameter-view.png
	@echo "There is no display, so a picture of the view is in build/parameter-view.png"
else
	@scripts/with-wine --user-display build scripts/run-installed build/bin VarnelView.exe
endif

test: all
	@scripts/format --check
	@scripts/with-wine build ctest --preset default --parallel $$(nproc)

bench: all
	@scripts/with-wine build scripts/run-installed build/bin VarnelBench.exe $(MEASURE)
	$(if $(MEASURE),,@scripts/with-wine build scripts/run-installed build/bin VarnelFuzz.exe 100000)

dist: all
	@echo "The archive is" build/*.zip

format: packages
	@scripts/format

clean:
	rm -rf build
