.PHONY: all packages run test dist format clean

# A real controller for `make run`, taken from the command line only.
ADDRESS =
PORT =

all: packages
	@test -f build/build.ninja || cmake --preset default
	@cmake --build --preset default

packages:
	@scripts/install-packages

run: all
	$(if $(PORT),$(if $(ADDRESS),,$(error PORT needs an ADDRESS)))
	@scripts/with-wine build scripts/run-installed build/bin VarnelDemo.exe $(ADDRESS) $(PORT)

test: all
	@scripts/format --check
	@scripts/with-wine build ctest --preset default --parallel $$(nproc)

dist: all
	@echo "The archive is" build/*.zip

format: packages
	@scripts/format

clean:
	rm -rf build
